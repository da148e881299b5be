// The actions that draw or size something around the selection, each by its stored offset.
#include <cmath>

#include "core/frame.h"
#include "core/limits.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "quick/bleed_settings.h"
#include "quick/quick.h"

namespace brisel {
namespace {

IVGShape RectangleFrame(const Bounds& framed) {
    const IVGShape frame = CreateRectangle(framed);
    frame.get_Fill().ApplyNoFill();
    return frame;
}

// None for a shape without an outline to follow.
IVGShape ContourFrame(double offset) {
    constexpr int kInwards = 0, kOutwards = 1, kRoundCorners = 2, kRoundCaps = 4,
                  kFirstVersionWithCorners = 16;
    const IVGShape shape = HostApp.get_ActiveShape();
    if (!HasOwnOutline(shape.get_Type())) return {};
    const IVGEffect effect = shape.CreateContour(offset > 0 ? kOutwards : kInwards);
    const IVGContourEffect contour = effect.get_Contour();
    contour.put_Direction(kOutwards);
    contour.put_Offset(std::abs(offset));
    if (HostApp.get_MajorVersion() >= kFirstVersionWithCorners) {
        contour.put_CornerType(kRoundCorners);
        contour.put_EndCapType(kRoundCaps);
    }
    return effect.Separate().get_LeadShape();
}

}  // namespace

void BleedFrame() {
    const double offset = BleedSection().Number(kFrameOffsetKey, 0, kOffset);
    const bool contour = FrameChoice == FrameKind::Contour;
    // A contour always goes outwards. A rectangle inset by more than half the selection would come out
    // turned inside out, larger than what it frames or round the wrong place.
    const Bounds framed = BoundsOf(HostApp.get_SelectionRange()).Grown(contour ? std::abs(offset) : offset);
    if (!contour && (framed.width < kSide.least || framed.height < kSide.least))
        throw Refused(L"偏移值太小，框的宽和高必须大于0！");
    CheckFitsLargestPage(framed.width, framed.height, L"偏移值");
    const IVGShape frame = contour ? ContourFrame(offset) : RectangleFrame(framed);
    if (!frame) return;
    frame.get_Outline().put_Width(0.1);
    OutlineColour(frame).SetCMYK(0, 100, 100, 0);
    frame.Select();
}

void GuidesAroundSelection() {
    const Bounds box =
        BoundsOf(HostApp.get_SelectionRange()).Grown(BleedSection().Number(kGuideOffsetKey, 0, kOffset));
    // Inset past the middle, each guide would land on the far side.
    if (box.width < 0 || box.height < 0) throw Refused(L"偏移值太小，辅助线不能越过所选对象的中心！");
    for (const double x : {box.left, box.Right()}) CreateVerticalGuide(x);
    for (const double y : {box.bottom, box.Top()}) CreateHorizontalGuide(y);
}

void FitPage() {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    if (selection.get_Count() == 0) return;
    const double margin = ToInt(BleedSection().Number(kPageMarginKey, 0, kOffset));
    const double width = selection.get_Width() + 2 * margin, height = selection.get_Height() + 2 * margin;
    // A line alone, without a margin, makes no page; nor does the largest margin round a large selection.
    if (width < kSide.least || height < kSide.least) throw Refused(L"白位值太小，页面的宽和高必须大于0！");
    CheckFitsLargestPage(width, height, L"白位值");
    const FrozenDisplay frozen;
    const IVGPage page = ActivePage();
    SizePage(page, width, height);
    PutTopLeftAt(selection, {page.get_Left() + margin, page.get_Top() - margin});
}

}  // namespace brisel
