/*
 * Runs a command's worker between a check beforehand and a clean-up afterwards. RunFramed tests
 * the document and the selection, sets units and origin, then opens scopes whose destructors close
 * them again, also when the worker throws. BatchMode is itself built from SavedSettings and
 * FrozenDisplay. Two depth counters, shared by all scopes, let a worker open further ones without
 * an inner scope ending the outer.
 */
#include "core/frame.h"

#include <climits>

#include "core/limits.h"
#include "core/messages.h"
#include "core/module.h"
#include "core/shapes.h"

namespace brisel {
namespace {

// A null `accepts` lets every type pass. Otherwise it judges the active shape alone, however many
// objects are selected.
struct Precondition {
    bool needsActiveShape;
    int fewest, most;
    bool (*accepts)(ShapeType);
    const wchar_t* refusal;
};

constexpr wchar_t kSelectSomething[] = L"请选择对象！";

template <ShapeType wanted>
bool Is(ShapeType type) {
    return type == wanted;
}

// In the order of Needs.
constexpr Precondition kPreconditions[] = {
    {false, 0, INT_MAX, nullptr, L""},
    {true, 0, INT_MAX, nullptr, kSelectSomething},
    {false, 2, INT_MAX, nullptr, L"选择2个以上对象！"},
    {true, 0, INT_MAX, Is<ShapeType::Text>, L"请选择文字对象！"},
    {true, 0, INT_MAX, [](ShapeType type) { return type != ShapeType::Group; }, L"请选择单个非群组对象！"},
    {true, 0, INT_MAX, Is<ShapeType::Ole>, L"请选择单个OLE条码对象！"},
    {false, 1, 1, nullptr, L"请选择一个对象！"},
    {true, 2, 2, nullptr, L"只选择2个对象（其中底线纹为2个以上线条群组，并保证在底层）！"},
    {false, 1, 1, Is<ShapeType::Bitmap>, L"请选择一个图片对象！"},
};

// Both are raised only once opening has succeeded, so a constructor that throws leaves them as
// they were.
int frozenDepth = 0;
int batchDepth = 0;

void Thaw() {
    Insist([] { HostApp.put_LiveUpdates(true); });
    Insist([] { HostApp.put_BatchMode(false); });
    Insist([] { ActiveDocument().put_LiveUpdates(true); });
}

// What is left of the finish step once batch mode and the undo group have ended.
void FinishCommand() {
    Insist(ResetOrigin);
    SetForegroundWindow(HostWindow);
}

}  // namespace

bool CheckPrecondition(Needs needs) {
    if (!DocumentIsOpen()) {
        ShowMessage(L"请至少打开文档！", needs > Needs::Shape ? L"Brisel->温馨提示" : kHintCaption,
                    needs == Needs::Document ? Icon::Information : Icon::None);
        return false;
    }
    if (needs == Needs::Document) return true;

    const Precondition& wanted = kPreconditions[int(needs)];
    const IVGShape active = HostApp.get_ActiveShape();
    // Without an active shape the general text of Needs::Shape is shown, not the row's own. For
    // TwoObjects, three selected objects exceed the most of 2 and do get the row's text.
    if (wanted.needsActiveShape && !active) {
        ShowRefusal(Needs::Shape);
        return false;
    }
    const int count = SelectionCount();
    if (count >= wanted.fewest && count <= wanted.most &&
        (!wanted.accepts || wanted.accepts(active.get_Type())))
        return true;
    ShowRefusal(needs);
    return false;
}

void ShowRefusal(Needs needs) { ShowMessage(kPreconditions[int(needs)].refusal); }

bool RunFramed(const Frame& frame, const std::function<void()>& worker) {
    bool met = false;
    std::optional<Refused> refused;
    const bool ended = Attempt([&] {
        met = CheckPrecondition(frame.needs);
        if (!met) return;
        // Declared before the undo group and batch mode, so it is destroyed after both. An unmet
        // precondition has returned by now and runs no finish step.
        const Finally finish(FinishCommand);
        SetMillimetres();
        // A document that no command has run in yet may have its origin anywhere.
        ResetOrigin();
        std::optional<UndoGroup> undoGroup;
        std::optional<BatchMode> batchMode;
        // Batch mode opens second and so closes first, while the undo group is still open.
        if (*frame.name) undoGroup.emplace(frame.name);
        if (*frame.name && frame.batch == Batch::On) batchMode.emplace();
        // Caught here, a refusal does not count as a failure, so no failure box follows. It is
        // copied out because its own box waits until the scopes have closed.
        try {
            worker();
        } catch (const Refused& refusal) {
            refused = refusal;
        }
    });
    if (refused) Attempt([&] { ShowRefused(*refused); });
    if (!ended && frame.failureTag) ShowFailure(frame.failureTag);
    return met && ended && !refused;
}

void SetMillimetres() {
    const IVGDocument document = ActiveDocument();
    const IVGUnitSettings rulers = document.get_UnitSettings();
    rulers.put_VerticalUnit(Unit::Millimetre);
    rulers.put_HorizontalUnit(Unit::Millimetre);
    document.put_Unit(Unit::Millimetre);
}

void ResetOrigin() { ResetOriginOn(ActivePage()); }

void ResetOriginOn(const IVGPage& page) { ResetOriginOn(page.get_Width(), page.get_Height()); }

void ResetOriginOn(double pageWidth, double pageHeight) {
    const IVGDocument document = ActiveDocument();
    // For a page of 210 by 297 the origin goes to -105, -148.5.
    document.put_OriginX(-0.5 * pageWidth);
    document.put_OriginY(-0.5 * pageHeight);
}

UndoGroup::UndoGroup(std::wstring_view name) { ActiveDocument().BeginUndoGroup(name); }

UndoGroup::~UndoGroup() {
    Insist([] { ActiveDocument().EndUndoGroup(); });
}

FrozenDisplay::FrozenDisplay() {
    if (frozenDepth == 0) {
        // No destructor runs for an object whose constructor throws, so whatever was already
        // switched has to be put back here.
        try {
            HostApp.put_BatchMode(true);
            HostApp.put_LiveUpdates(false);
            ActiveDocument().put_LiveUpdates(false);
        } catch (...) {
            Thaw();
            throw;
        }
    }
    ++frozenDepth;
}

FrozenDisplay::~FrozenDisplay() {
    if (--frozenDepth == 0) Thaw();
}

SavedSettings::SavedSettings(const wchar_t* tag) : tag_(tag) { ActiveDocument().SaveSettings(tag_); }

SavedSettings::~SavedSettings() {
    Insist([this] { ActiveDocument().RestoreSettings(tag_); });
}

BatchMode::BatchMode(const wchar_t* settingsTag) {
    // A nested scope ignores its tag and saves no settings of its own.
    if (batchDepth == 0) BeginBatch(settingsTag);
    ++batchDepth;
}

BatchMode::~BatchMode() {
    if (--batchDepth == 0) EndBatch();
}

void BatchMode::BeginBatch(const wchar_t* settingsTag) {
    SetMillimetres();
    outerSettings_.emplace(settingsTag);
    frozen_.emplace();
    innerSettings_.emplace(L"");
}

void BatchMode::EndBatch() {
    // The reverse of the order of opening. Left to the members' destructors, frozen_ would go
    // before innerSettings_, because it is declared after it.
    innerSettings_.reset();
    frozen_.reset();
    Insist([] { HostApp.Refresh(); });
    Insist([] { ActiveDocument().ClearSelection(); });
    outerSettings_.reset();
}

}  // namespace brisel
