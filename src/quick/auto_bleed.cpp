// Auto bleed: surrounds an object with mirror images of itself, cut to the bleed's edge.
#include <algorithm>
#include <cmath>

#include "core/collector.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/shapes.h"
#include "quick/bleed_settings.h"
#include "quick/quick.h"

namespace brisel {
namespace {

struct BleedOptions {
    double width;
    // Off a bitmap's width and height, whose outermost pixels are often blended with the paper.
    double trim;
    // How far a bitmap's mirror images are drawn out.
    double stretch;
    // A plain object with an outline up to this is simply enlarged.
    double thickestOutline;
    bool mergeBitmaps, enlargeFountains, enlargeSolids;
};

BleedOptions ReadBleedOptions() {
    const Settings section = BleedSection();
    const double stretch = section.Integer(L"Rd1", 1) == 1 ? 1 : section.Number(L"LS", 10, kOffset);
    return {.width = section.Number(L"Out_L", 5, kOffset),
            .trim = section.Number(L"Bmt_X", 0.2, kOffset),
            .stretch = stretch > 0 ? stretch : 1,
            .thickestOutline = section.Number(L"Br_W", 0.5, kOffset),
            .mergeBitmaps = section.Integer(L"Rd3", 1) == 0,
            .enlargeFountains = section.Integer(L"CK1", section.Usable()) == 1,
            .enlargeSolids = section.Integer(L"CK2", section.Usable()) == 1};
}

bool HoldEffects(const IVGShapes& shapes) {
    for (const IVGShape& shape : shapes) {
        const ShapeType type = shape.get_Type();
        if (type == ShapeType::Group ? HoldEffects(shape.get_Shapes()) : !HasOwnOutline(type)) return true;
        if (const IVGPowerClip container = shape.get_PowerClip();
            container && HoldEffects(container.get_Shapes()))
            return true;
    }
    return false;
}

// Upright, with square corners: its outline runs round the four corners of its box and nowhere else.
bool IsPlainRectangle(const IVGShape& shape) {
    constexpr double kTolerance = 0.001;
    if (shape.get_Type() != ShapeType::Rectangle) return false;
    const double angle = shape.get_RotationAngle();
    if (std::min(angle, 360 - angle) > kTolerance) return false;
    const IVGCurve outline = shape.get_DisplayCurve();
    const IVGNodes nodes = outline.get_Nodes();
    if (outline.get_SubPaths().get_Count() != 1 || nodes.get_Count() != 4) return false;
    const Bounds box = BoundsOf(shape);
    const auto at = [&](double value, double edge) { return std::abs(value - edge) <= kTolerance; };
    unsigned corners = 0;
    for (const IVGNode& node : nodes) {
        const Point point = node.GetPosition();
        const bool left = at(point.x, box.left), bottom = at(point.y, box.bottom);
        if (!(left || at(point.x, box.Right())) || !(bottom || at(point.y, box.Top()))) return false;
        corners |= 1u << (2 * left + bottom);
    }
    return corners == 0b1111;
}

// Only a plain rectangle is the same as its frame grown by the bleed. Any other shape, what a container shows
// and a transparency would be lost under a rectangle of its fill.
bool CanBeEnlarged(const IVGShape& shape, const BleedOptions& options) {
    if (!IsPlainRectangle(shape) || shape.get_PowerClip()) return false;
    if (shape.get_Transparency().get_Type() != TransparencyType::None) return false;
    const FillType fill = shape.get_Fill().get_Type();
    if (fill != FillType::Uniform && fill != FillType::Fountain) return false;
    // No outline moves out with the edge when there is none.
    const bool thinOutline = !HasOutline(shape) || shape.get_Outline().get_Width() <= options.thickestOutline;
    return (fill == FillType::Fountain ? options.enlargeFountains : options.enlargeSolids) && thinOutline;
}

// What stands in for the artwork carries its name, by which other tools and the customer find it.
IVGShape Named(const IVGShape& result, const std::wstring& name) {
    if (!name.empty()) result.put_Name(name);
    return result;
}

IVGShape Enlarged(const IVGShape& shape, const Bounds& bleed) {
    const IVGShape frame = Named(CreateRectangle(bleed), shape.get_Name());
    frame.OrderFrontOf(shape);
    frame.get_Fill().CopyFrom(shape.get_Fill());
    frame.get_Outline().CopyFrom(shape.get_Outline());
    frame.put_OverprintFill(shape.get_OverprintFill());
    frame.put_OverprintOutline(shape.get_OverprintOutline());
    shape.Delete();
    return frame;
}

IVGShape MirroredAt(ReferencePoint edge, const IVGShape& shape, double stretch) {
    const bool sideways = edge == ReferencePoint::Left || edge == ReferencePoint::Right;
    ActiveDocument().put_ReferencePoint(edge);
    shape.Stretch(sideways ? -stretch : 1, sideways ? 1 : -stretch);
    return shape;
}

// The object and, in front of it, its ring of bleed.
IVGShapeRange WithRing(const IVGShape& shape, const Bounds& bleed, double stretch) {
    const TemporaryShape frame(CreateRectangle(bleed));
    const IVGShape left = MirroredAt(ReferencePoint::Left, shape.Duplicate(), stretch);
    const IVGShape right = MirroredAt(ReferencePoint::Right, shape.Duplicate(), stretch);
    // Mirroring the whole row fills the corners too.
    const IVGShape row = RangeOf({left, right, shape}).Duplicate().Group();
    const IVGShape top = MirroredAt(ReferencePoint::Top, row.Duplicate(), stretch);
    const IVGShape bottom = MirroredAt(ReferencePoint::Bottom, row, stretch);

    const IVGShape ring = frame.Intersect(RangeOf({left, right, top, bottom}).Group(), true, false);
    if (!ring) return RangeOf({shape});
    ring.OrderFrontOf(shape);
    return RangeOf({shape, ring});
}

IVGShape Trimmed(const IVGShape& bitmap, double trim) {
    const Bounds box = BoundsOf(bitmap).Grown(-trim / 2);
    if (trim <= 0 || box.width <= 0 || box.height <= 0) return bitmap;
    const std::wstring name = bitmap.get_Name();
    const TemporaryShape window(CreateRectangle(box));
    window.OrderFrontOf(bitmap);
    const IVGShape trimmed = Named(window.Intersect(bitmap, true, false), name);
    trimmed.OrderFrontOf(window);
    return trimmed;
}

IVGShape BledBitmap(const IVGShape& shape, const Bounds& bleed, const BleedOptions& options) {
    const IVGShape trimmed = Trimmed(shape, options.trim);
    const IVGShapeRange whole = WithRing(trimmed, bleed, options.stretch);
    const IVGBitmap bitmap = trimmed.get_Bitmap();
    // A duotone cannot be rendered anew without losing its inks.
    if (!options.mergeBitmaps || bitmap.get_Mode() == ImageMode::Duotone) return whole.Group();
    return Named(
        whole.ConvertToBitmap(bitmap.get_Mode(), (bitmap.get_ResolutionX() + bitmap.get_ResolutionY()) / 2),
        trimmed.get_Name());
}

}  // namespace

void AutoBleed() {
    const BleedOptions options = ReadBleedOptions();
    if (HoldEffects(HostApp.get_SelectionShape().get_Shapes()))
        return ShowMessage(L"本功能暂不支持,出血对象含有CDR特殊效果！", kHintCaption, Icon::Information);
    if (options.width <= 0) return ShowMessage(L"四边出血必须大于0！", kHintCaption, Icon::Information);
    const Bounds outer = BoundsOf(HostApp.get_ActiveShape()).Grown(options.width);
    CheckFitsLargestPage(outer.width, outer.height, L"四边出血");
    // Collecting locks a container's contents to it, so that they are mirrored with it.
    CollectShapes(Collect::Selection);

    const IVGShape shape = HostApp.get_ActiveShape();
    const Bounds bleed = BoundsOf(shape).Grown(options.width);
    if (shape.get_Type() == ShapeType::Bitmap)
        BledBitmap(shape, bleed, options).Select();
    else if (CanBeEnlarged(shape, options))
        Enlarged(shape, bleed).Select();
    else
        WithRing(shape, bleed, 1).Group().Select();
}

}  // namespace brisel
