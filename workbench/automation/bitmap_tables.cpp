// Bitmaps and their inks.
#include "automation/live.h"
#include "automation/objects.h"
#include "model/bitmap.h"

namespace workbench {
namespace {

// Keeps the shape, not its pixels, so each call sees the present picture and throws if the shape
// is no longer a bitmap. InDocument lets the binding refuse an object whose shape has been
// deleted.
struct BitmapObject {
    Document* InDocument() const { return shape->InDocument(); }
    const BitmapBody& Body() const {
        const BitmapBody* body = shape->As<BitmapBody>();
        if (!body) throw Error("the shape is not a bitmap");
        return *body;
    }
    const Pixels& Picture() const { return *Body().pixels; }
    // Puts a new Pixels in place instead of changing the shared one, so whoever else holds the old
    // picture keeps it unchanged.
    void SetPicture(Pixels pixels) const {
        shape->EditBody<BitmapBody>().pixels = std::make_shared<Pixels>(std::move(pixels));
    }
    int Resolution(double Point::*axis) const {
        // Rounded, so 299.7 gives 300, and capped before the cast because a double too large for
        // int has no defined result.
        return int(std::min(std::round(Body().Resolution(shape->State().matrix).*axis), 1e9));
    }

    ShapePtr shape;
};

struct Duotone : BitmapObject {};

// The index counts from 1 and is checked when the colour is read or edited, not when the ink is
// made.
struct DuotoneInk : BitmapObject {
    int index;
};

Live<Colour> ColourOf(const DuotoneInk& ink) {
    return {[ink]() -> const Colour& {
                return ink.Picture().inks[PlaceOf(ink.index, ink.Picture().inks.size())];
            },
            [ink](const auto& edit) {
                // The edit works on a copy of the whole picture, which then replaces the old one.
                Pixels pixels = ink.Picture();
                edit(pixels.inks[PlaceOf(ink.index, pixels.inks.size())]);
                ink.SetPicture(std::move(pixels));
            }};
}

// clang-format off
const Table<Shape> shapeTable({
    Get("Bitmap", [](ShapePtr shape) { return BitmapObject{shape}; }),
});

const Table<BitmapObject> bitmapTable("Bitmap", {
    Get("Mode", [](BitmapObject& bitmap) { return bitmap.Picture().mode; }),
    Get("PixelWidth", [](BitmapObject& bitmap) { return bitmap.Picture().width; }),
    Get("PixelHeight", [](BitmapObject& bitmap) { return bitmap.Picture().height; }),
    Get("ResolutionX", [](BitmapObject& bitmap) { return bitmap.Resolution(&Point::x); }),
    Get("ResolutionY", [](BitmapObject& bitmap) { return bitmap.Resolution(&Point::y); }),
    Get("Cropped", [](BitmapObject& bitmap) { return bitmap.Body().Cropped(); }),
    Get("Duotone", [](BitmapObject& bitmap) { return Duotone{bitmap}; }),
    Method("ApplyCutOutMode", [](BitmapObject& bitmap) { bitmap.SetPicture(bitmap.Picture().CutOut()); }),
    Method("ConvertTo", [](BitmapObject& bitmap, ImageMode mode) {
        // The present mode is skipped, so the body is not edited for nothing.
        if (mode != bitmap.Picture().mode) bitmap.SetPicture(bitmap.Picture().Converted(mode));
    }),
});

const Table<Duotone> duotoneTable("Duotone", {
    Get("InkCount", [](Duotone& duotone) { return duotone.Picture().inks.size(); }),
    Get("Ink", [](Duotone& duotone, int index) { return DuotoneInk{duotone, index}; }),
});

const Table<DuotoneInk> inkTable("DuotoneInk", {
    Get("Color", [](DuotoneInk& ink) { return ColourOf(ink); }),
});
// clang-format on

}  // namespace
}  // namespace workbench
