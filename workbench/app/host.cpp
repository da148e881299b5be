#include "app/host.h"

#include <utility>

#include "automation/unicode.h"
#include "formats/document_file.h"
#include "formats/files.h"
#include "geometry/error.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;

class TextArgument : public VARIANT {
public:
    explicit TextArgument(const std::string& text) : VARIANT() {
        vt = VT_BSTR, bstrVal = SysAllocString(Wide(text).c_str());
    }
    TextArgument(const TextArgument&) = delete;
    ~TextArgument() { VariantClear(this); }
};

VARIANT OutArgument(VARIANT_BOOL& flag) {
    VARIANT argument{};
    argument.vt = VT_BYREF | VT_BOOL, argument.pboolVal = &flag;
    return argument;
}

}  // namespace

Host::~Host() { UnloadPlugin(); }

std::string Host::ProgramFolder() {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return FromPath(fs::path(path).parent_path());
}

void Host::LoadPlugin(const std::string& path) {
    plugin_.emplace(path, Desk::Hooks());
    IDispatch* object = server.NewApplicationObject();
    Plugin().Load(object);
    object->Release();
    Plugin().Start();
    refreshed_ = {};
    RefreshIfChanged();
}

void Host::UnloadPlugin() {
    if (!plugin_) return;
    hands.CancelModalDialogs();
    Plugin().Stop();
    if (listener_) std::exchange(listener_, nullptr)->Release();
    Plugin().Unload();
    plugin_.reset();
    application.commands.clear();
}

HWND Host::Act(const std::function<void()>& action) {
    // A person answers modal dialogs, so nothing has to be set aside.
    if (desk.attended) return action(), RefreshIfChanged(), nullptr;
    const std::vector<HWND> before = OpenDialogs();
    desk.raised = nullptr;
    hands.Do([this, action] {
        action();
        RefreshIfChanged();
    });
    if (hands.ModalDialog()) return hands.ModalDialog();
    for (const HWND dialog : OpenDialogs())
        if (!std::ranges::count(before, dialog)) return dialog;
    return desk.raised;
}

void Host::RefreshIfChanged() {
    const DocumentPtr document = application.ActiveDocumentOrNone();
    if (!document) return;
    document->history.EndStep();
    if (refreshed_ == std::pair<const Document*, uint64_t>(document.get(), document->Revision())) return;
    Send(HostEvent::Refresh);
    refreshed_ = {document.get(), document->Revision()};
    Repaint();
}

void Host::Repaint() {
    if (person) person->Repaint();
}

HWND Host::RunCommand(const std::string& id) {
    if (!std::ranges::count(application.commands, id, &PluginCommand::id))
        throw Error("there is no command \"" + id + "\"");
    if (hands.ModalDialog()) throw Error("a modal dialog is open");
    return Act([this, id] { Send(HostEvent::RunCommand, {TextArgument(id)}); });
}

bool Host::CommandEnabled(const std::string& id) {
    VARIANT_BOOL enabled = VARIANT_FALSE, checked = VARIANT_FALSE;
    Send(HostEvent::QueryCommand, {OutArgument(checked), OutArgument(enabled), TextArgument(id)});
    return enabled;
}

void Host::AddDocument(DocumentPtr document) {
    Act([&] {
        if (application.ActiveDocumentOrNone()) Send(HostEvent::DocumentLeaving);
        application.documents.push_back(document);
    });
}

void Host::CloseDocument() {
    if (!application.ActiveDocumentOrNone()) return;
    Send(HostEvent::DocumentLeaving);
    application.documents.pop_back();
    refreshed_ = {};
    Repaint();
}

void Host::Save(const std::string& path) {
    Act([&] {
        Send(HostEvent::DocumentLeaving);
        SaveDocument(application.ActiveDocument(), path);
    });
}

void Host::Send(HostEvent event, std::vector<VARIANT> lastFirst) {
    DISPPARAMS parameters{lastFirst.data(), nullptr, UINT(lastFirst.size()), 0};
    if (listener_)
        listener_->Invoke(DISPID(event), IID_NULL, LOCALE_INVARIANT, DISPATCH_METHOD, &parameters, nullptr,
                          nullptr, nullptr);
}

std::string Host::LeftFrozen() const {
    // An action that waits in a modal dialog has not ended yet.
    const std::string frozen = hands.ModalDialog() ? "" : application.Frozen();
    return frozen.empty() ? "" : "the plug-in left the host frozen: " + frozen;
}

std::optional<Point> Host::WaitForClick() {
    const std::optional<Point> click = Desk::Take(desk.clicks);
    if (!click) return desk.attended && person ? person->Click() : std::nullopt;
    return *click + application.ActiveDocument().ActivePage().LowerLeft();
}

bool Host::ShiftIsHeld() const { return desk.attended ? GetKeyState(VK_SHIFT) < 0 : desk.shiftHeld; }

std::optional<Colour> Host::PickColour(const Colour& current) {
    return desk.colours.empty() && desk.attended && person ? person->PickColour(current)
                                                           : Desk::Take(desk.colours);
}

void Host::Advise(IDispatch& listener) {
    listener.AddRef();
    if (listener_) listener_->Release();
    listener_ = &listener;
}

std::string Host::AppDataPath() const {
    const wchar_t* roaming = _wgetenv(L"APPDATA");
    const fs::path data = desk.systemFolder.empty() && roaming ? fs::path(roaming).parent_path()
                                                               : ToPath(desk.systemFolder) / "App Data";
    // The plug-in expects the temporary folder beside the roaming one.
    fs::create_directories(data / "Local" / "Temp");
    return FromPath(data / "Roaming" / "Workbench" / "");
}

std::string Host::Locate(const std::string& path) const {
    // What an installation would put into c:\Windows may also lie beside the program.
    const fs::path named = desk.Redirected(Wide(path)), beside = ToPath(ProgramFolder()) / named.filename();
    return FromPath(path.starts_with("c:\\Windows\\") && !fs::exists(named) && fs::exists(beside) ? beside
                                                                                                  : named);
}

}  // namespace workbench
