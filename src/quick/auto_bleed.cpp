// Auto bleed: surrounds an object with mirror images of itself, cut to the bleed's edge.
#include "core/collector.h"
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
    const double stretch = section.Integer(L"Rd1", 1) == 1 ? 1 : section.Number(L"LS", 10);
    return {.width = section.Number(L"Out_L", 5),
            .trim = section.Number(L"Bmt_X", 0.2),
            .stretch = stretch > 0 ? stretch : 1,
            .thickestOutline = section.Number(L"Br_W", 0.5),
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

// A rectangle with its fill cannot stand for a text, nor for what a container shows.
bool CanBeEnlarged(const IVGShape& shape, const BleedOptions& options) {
    if (shape.get_Type() == ShapeType::Text || shape.get_PowerClip()) return false;
    const bool fountain = shape.get_Fill().get_Type() == FillType::Fountain;
    return (fountain ? options.enlargeFountains : options.enlargeSolids) &&
           shape.get_Outline().get_Width() <= options.thickestOutline;
}

IVGShape Enlarged(const IVGShape& shape, const Bounds& bleed) {
    const IVGShape frame = CreateRectangle(bleed);
    frame.OrderFrontOf(shape);
    frame.get_Fill().CopyFrom(shape.get_Fill());
    frame.get_Outline().CopyFrom(shape.get_Outline());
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
    const TemporaryShape window(CreateRectangle(box));
    window.OrderFrontOf(bitmap);
    const IVGShape trimmed = window.Intersect(bitmap, true, false);
    trimmed.OrderFrontOf(window);
    return trimmed;
}

IVGShape BledBitmap(const IVGShape& shape, const Bounds& bleed, const BleedOptions& options) {
    const IVGShape trimmed = Trimmed(shape, options.trim);
    const IVGShapeRange whole = WithRing(trimmed, bleed, options.stretch);
    const IVGBitmap bitmap = trimmed.get_Bitmap();
    // A duotone cannot be rendered anew without losing its inks.
    if (!options.mergeBitmaps || bitmap.get_Mode() == ImageMode::Duotone) return whole.Group();
    return whole.ConvertToBitmap(bitmap.get_Mode(),
                                 (bitmap.get_ResolutionX() + bitmap.get_ResolutionY()) / 2);
}

}  // namespace

void AutoBleed() {
    const BleedOptions options = ReadBleedOptions();
    if (HoldEffects(HostApp.get_SelectionShape().get_Shapes()))
        return ShowMessage(L"本功能暂不支持,出血对象含有CDR特殊效果！", kHintCaption, Icon::Information);
    if (options.width <= 0) return ShowMessage(L"四边出血必须大于0！", kHintCaption, Icon::Information);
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
