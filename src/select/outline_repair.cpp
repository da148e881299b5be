// Changes the outlines whose width lies in a range, and takes the spikes off their corners.
#include <algorithm>

#include "core/collector.h"
#include "core/frame.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/select.h"
#include "select/common.h"
#include "select/query.h"
#include "select/select.h"

#include <commctrl.h>

namespace brisel {
namespace {

using OutlineChange = std::function<void(const IVGOutline&)>;

// In the order of their names.
enum class WidthOperation { Set, Add, Subtract };
constexpr const wchar_t* kWidthOperations[] = {L"改", L"+", L"-"};

void ChangeWidth(const IVGOutline& outline, WidthOperation operation, double value) {
    switch (operation) {
        case WidthOperation::Set: return outline.put_Width(value);
        case WidthOperation::Add: return outline.put_Width(outline.get_Width() + value);
        case WidthOperation::Subtract:
            // A width of 0 is no outline at all: a line too thin to narrow further keeps its width.
            if (const double width = outline.get_Width() - value; width > 0) outline.put_Width(width);
    }
}

struct CornerOptions {
    bool mitred, rounded, behindFill, scaleWithShape;
};

void ChangeCorners(const IVGOutline& outline, const CornerOptions& options) {
    if (options.mitred) outline.put_MiterLimit(45);
    if (options.mitred || options.rounded) {
        outline.put_LineJoin(options.rounded ? LineJoin::Round : LineJoin::Mitre);
        outline.put_LineCaps(options.rounded ? LineCaps::Round : LineCaps::Butt);
    }
    outline.put_BehindFill(options.behindFill);
    outline.put_ScaleWithShape(options.scaleWithShape);
}

void OutlineRepairRun(Reach reach, const std::wstring& query, const OutlineChange& change) {
    // The collection holds every member that the operator can reach, and no locked one: it is searched
    // without opening groups again.
    const auto repair = [&](const IVGShapeRange& among, bool openGroups) {
        // Changing a group would change all its members, which are found each by its own width. A shape
        // without an outline reads as width 0, and must not be given one.
        for (const IVGShape& shape : among.get_Shapes().FindShapes(L"", ShapeType::Any, openGroups, query))
            if (shape.get_Type() != ShapeType::Group && HasOutline(shape)) change(shape.get_Outline());
    };
    if (reach != Reach::Selection)
        return ForEachCollection(
            reach, [&] { repair(WorkShapes.Range(), false); }, Collect::Reach);
    if (SelectionCount() == 0) return ShowMessage(L"请选择对象！", kHintCaption, Icon::Information);
    repair(HostApp.get_SelectionRange(), true);
}

// A character that reaches the box itself, and not its edit, moves on to the next control.
LRESULT CALLBACK ComboTabProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR) {
    if (message == WM_CHAR) {
        SetFocus(GetNextDlgTabItem(GetParent(combo), combo, FALSE));
        return 1;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(combo, ComboTabProc, id);
    return DefSubclassProc(combo, message, wParam, lParam);
}

class OutlineRepair : public ToolWindow {
public:
    OutlineRepair() : ToolWindow({kOutlineRepairDialog, L"BrDg"}) {}

private:
    void OnCreate() override {
        SetChoices(kRepairFirstSignCombo, kFirstSigns);
        SetText(kRepairFirstLimitEdit, L"0.001");
        SetChoices(kRepairSecondSignCombo, kSecondSigns);
        SetText(kRepairSecondLimitEdit, L"0.2");
        SetChoices(kRepairOperationCombo, kWidthOperations);
        SetText(kRepairWidthEdit, L"0.1");
        SetChoices(kRepairReachCombo, kReachNames);
        for (const int id : {kRepairFirstSignCombo, kRepairSecondSignCombo, kRepairReachCombo})
            SetWindowSubclass(Control(id), ComboTabProc, id, 0);
    }

    void OnNotification(int id, int code) override {
        // The box's text has not changed yet.
        if (id == kRepairFirstSignCombo && code == CBN_SELCHANGE && Choice(id) >= 0)
            Enable({kRepairSecondSignCombo, kRepairSecondLimitEdit},
                   WidthLimit{kFirstSigns[Choice(id)]}.IsLower());
    }

    void OnClick(int id) override {
        if (id == kRepairWidthButton) RepairWidths();
        if (id == kRepairCornersButton) RepairCorners();
    }

    void RepairWidths() const {
        const std::optional<std::wstring> query =
            WidthQuery({Text(kRepairFirstSignCombo), Text(kRepairFirstLimitEdit)},
                       {Text(kRepairSecondSignCombo), Text(kRepairSecondLimitEdit)});
        // A width typed with a comma would read as 0, and take every outline found away.
        const std::optional<double> typed = ParseWholeText(Text(kRepairWidthEdit));
        if (!query || !typed)
            return ShowMessage(L"请选择列表中的比较符，并输入正确的轮廊宽度！", kHintCaption,
                               Icon::Information);
        const auto operation = WidthOperation(Choice(kRepairOperationCombo));
        const double value = Checked(*typed, kOutlineWidth, L"轮廊宽度");
        Run(L"替换轮廊", *query, [=](const IVGOutline& outline) { ChangeWidth(outline, operation, value); });
    }

    void RepairCorners() const {
        const CornerOptions options{Ticked(kRepairMitreRadio), Ticked(kRepairRoundRadio),
                                    Ticked(kRepairBehindBox), Ticked(kRepairScaleBox)};
        Run(L"去除尖角", L"@outline.width > {0 mm}",
            [&](const IVGOutline& outline) { ChangeCorners(outline, options); });
    }

    void Run(const wchar_t* name, const std::wstring& query, const OutlineChange& change) const {
        // Any other text that was typed means the page.
        Reach reach = Reach::Page;
        for (const Reach named : {Reach::Document, Reach::Selection})
            if (Text(kRepairReachCombo) == kReachNames[int(named)]) reach = named;
        RunFramed({name, Needs::Document, Batch::On}, [&] { OutlineRepairRun(reach, query, change); });
    }
} OutlineRepairWindow;

}  // namespace

void OpenOutlineRepair() { OutlineRepairWindow.Open(); }

}  // namespace brisel
