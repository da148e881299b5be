#include "core/plugin/plugin.h"

#include "colour/colour.h"
#include "core/collector.h"
#include "core/messages.h"
#include "core/module.h"
#include "core/pick.h"
#include "core/plugin/commands.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "impose/impose.h"
#include "select/select.h"

namespace brisel {
namespace {

const wchar_t* WorkspaceFile(int hostVersion) {
    if (hostVersion < 17) return L"c:\\Windows\\Velmora.xslt";
    return hostVersion == 17 ? L"c:\\Windows\\Velmora-X7.cdws" : L"c:\\Windows\\Velmora-X8.cdws";
}

// A bar that is there stays as the operator has it, also when hidden.
void InstallCommandBar() {
    bool commandBarFound = false;
    for (const ICommandBar& bar : HostApp.get_CommandBars())
        commandBarFound |= bar.get_Name() == kProductCaption;
    if (commandBarFound) return;
    HostApp.ImportWorkspace(WorkspaceFile(HostApp.get_MajorVersion()));
    if (const ICommandBar bar = HostApp.get_CommandBars().get_Item(kProductCaption)) bar.put_Visible(true);
}

void ReleaseHostObjects() {
    ReleaseColourObjects();
    ReleaseEditorTargets();
    WorkShapes.Clear();
    PickedShape = {};
}

const Command* CommandNamedBy(const VARIANT& id) {
    return id.vt == VT_BSTR && id.bstrVal ? FindCommand(id.bstrVal) : nullptr;
}

}  // namespace

HRESULT CVGAppPlugin::QueryInterface(REFIID id, void** object) {
    const bool known = id == IID_IUnknown || id == IID_IDispatch || id == IID_IVGAppPlugin;
    *object = known ? this : nullptr;
    if (!known) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CVGAppPlugin::Release() {
    const LONG left = --refCount;
    if (left == 0) delete this;
    return left;
}

HRESULT CVGAppPlugin::Load(IDispatch* application) {
    HostApp = IVGApplication(application);
    Attempt(CreateColourObjects);
    return S_OK;
}

HRESULT CVGAppPlugin::Start() {
    Attempt([this] {
        HostWindow = HWND(INT_PTR(HostApp.get_AppWindow().get_Handle()));
        RegisterCommands();
        InstallCommandBar();
        HostApp.AdviseEvents(this);
    });
    return S_OK;
}

HRESULT CVGAppPlugin::Stop() {
    CloseSeparationPreview();
    ReleaseHostObjects();
    return S_OK;
}

HRESULT CVGAppPlugin::Unload() {
    ToolWindow::DestroyAll();
    ReleaseHostObjects();
    HostApp = {};
    return S_OK;
}

HRESULT CVGAppPlugin::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                             UINT*) {
    Attempt([&] { HandleEvent(HostEvent(event), parameters ? *parameters : DISPPARAMS{}); });
    return S_OK;
}

void CVGAppPlugin::HandleEvent(HostEvent event, const DISPPARAMS& parameters) {
    // The arguments stand last first.
    const VARIANT* arguments = parameters.rgvarg;
    switch (event) {
        case HostEvent::RunCommand:
            if (parameters.cArgs != 1) return;
            if (const Command* command = CommandNamedBy(arguments[0])) command->Run();
            return;
        case HostEvent::QueryCommand:
            if (parameters.cArgs != 3 || arguments[1].vt != (VT_BYREF | VT_BOOL)) return;
            if (const Command* command = CommandNamedBy(arguments[2]))
                *arguments[1].pboolVal = command->id == kAboutCommand ? VARIANT_TRUE : documentOpen;
            return;
        case HostEvent::Refresh:
            selectionPresent = ProbeState();
            if (!documentOpen) return;
            Attempt([&] { UpdateAutoLayoutCounts(selectionPresent); });
            FollowDocumentChange();
            return;
        case HostEvent::DocumentLeaving:
            CloseSeparationPreview();
            RemovePreviewLeftovers();
            return;
    }
}

bool CVGAppPlugin::ProbeState() {
    documentOpen = HostApp.get_Documents().get_Count() > 0;
    return documentOpen && SelectionCount() > 0;
}

}  // namespace brisel
