// Personalised paste: pastes the clipboard onto a target, and fits it there.
#include "arrange/alignment_radios.h"
#include "arrange/arrange.h"
#include "core/frame.h"
#include "core/messages.h"
#include "core/pick.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/arrange.h"

namespace brisel {
namespace {

struct PasteOptions {
    bool inFront, keepTarget, takeSize, takeAngle, insideGroups;
    Align alignment;
};

void PasteOntoTarget(const IVGShape& target, const PasteOptions& options) {
    ActiveLayer().Paste();
    const IVGShape pasted = HostApp.get_SelectionRange().Group();
    if (!pasted) return ShowMessage(L"没有粘贴对象！", kHintCaption, Icon::Information);
    if (options.inFront)
        pasted.OrderFrontOf(target);
    else
        pasted.OrderBackOf(target);
    if (options.takeSize) {
        // A target that is a straight line leaves the other dimension as it is.
        const Bounds size = UprightBounds(target);
        pasted.SetSize(size.width > 0 ? size.width : pasted.get_Width(),
                       size.height > 0 ? size.height : pasted.get_Height());
    }
    if (options.takeAngle) pasted.Rotate(target.get_RotationAngle() - pasted.get_RotationAngle());
    if (options.alignment != Align::None) pasted.AlignToShape(options.alignment, target);
    if (!options.keepTarget) target.Delete();
}

// A placeholder is often an empty frame, which counts as filled here. In a group it is the frontmost member
// there, at any depth; none when the point meets no member.
IVGShape PlaceholderAt(const IVGShape& shape, Point point) {
    constexpr double kReach = 1.0;
    if (shape.get_Type() != ShapeType::Group) {
        const bool hit = shape.IsOnShape(point, kReach) != PointPlace::Outside ||
                         shape.get_DisplayCurve().ClassifyPoint(point, 0) == PointPlace::Inside;
        return hit ? shape : IVGShape();
    }
    for (const IVGShape& member : shape.get_Shapes())
        if (!member.get_Locked())
            if (const IVGShape found = PlaceholderAt(member, point)) return found;
    return {};
}

void PasteOntoClickedTarget(const PasteOptions& options) {
    if (!CheckPrecondition(Needs::Document)) return;
    const std::optional<Point> click = ActiveDocument().GetUserClick(Cursor::Pick);
    if (!click) return;
    // A pick finds an empty frame only at its outline.
    const IVGShape top = TopShapeAround(*click);
    if (!top) return;
    const IVGShape frame = options.insideGroups ? PlaceholderAt(top, *click) : top;
    // Looking into a group takes an undo, so the paste's own undo group opens only after it.
    const bool picked = options.insideGroups ? PickInnerShapeAt(*click) : PickTopShapeAt(*click);
    RunFramed({L"粘贴在指定对象", Needs::Document, Batch::On}, [&] {
        PasteOntoTarget(picked ? PickedShape : frame ? frame : top, options);
    });
}

constexpr AlignmentRadios kVerticalRadios{{{kPasteTopRadio, Align::Top},
                                           {kPasteMiddleRadio, Align::VerticalCentre},
                                           {kPasteBottomRadio, Align::Bottom}}};
constexpr AlignmentRadios kHorizontalRadios{{{kPasteLeftRadio, Align::Left},
                                             {kPasteCentreRadio, Align::HorizontalCentre},
                                             {kPasteRightRadio, Align::Right}}};

class CustomPaste : public ToolWindow {
public:
    CustomPaste() : ToolWindow({kPasteDialog, L"CopyDg", OnClose::Hide, Drain::No}) {}

private:
    void OnCreate() override {
        kVerticalRadios.ShowPictures(*this);
        kHorizontalRadios.ShowPictures(*this);
        for (const int id : {kPasteNoVerticalRadio, kPasteNoHorizontalRadio, kPasteInFrontBox, kPasteKeepBox,
                             kPasteInsideGroupsBox})
            Tick(id);
    }

    PasteOptions ReadOptions() const {
        return {.inFront = Ticked(kPasteInFrontBox),
                .keepTarget = Ticked(kPasteKeepBox),
                .takeSize = Ticked(kPasteSizeBox),
                .takeAngle = Ticked(kPasteAngleBox),
                .insideGroups = Ticked(kPasteInsideGroupsBox),
                .alignment = kVerticalRadios.Chosen(*this) | kHorizontalRadios.Chosen(*this)};
    }

    void OnClick(int id) override {
        if (id == kPasteSelectedButton)
            RunFramed({L"粘贴在当前选择", Needs::OneObject},
                      [&] { PasteOntoTarget(HostApp.get_ActiveShape(), ReadOptions()); });
        if (id == kPasteClickedButton) PasteOntoClickedTarget(ReadOptions());
    }
} CustomPasteWindow;

}  // namespace

void OpenCustomPaste() { CustomPasteWindow.Open(); }

}  // namespace brisel
