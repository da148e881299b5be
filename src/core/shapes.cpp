#include "core/shapes.h"

#include <algorithm>

namespace brisel {

bool HasOwnOutline(ShapeType type) {
    using enum ShapeType;
    constexpr ShapeType kWithout[] = {Group,    Blend,         Ole,       Contour, Bevel,        DropShadow,
                                      Object3D, ArtisticMedia, Connector, Mesh,    CustomEffect, Symbol,
                                      Eps};
    return std::ranges::count(kWithout, type) == 0;
}

IVGShapeRange ShapesOffPage() {
    const IVGPage page = ActivePage();
    const Bounds paper = BoundsOf(page);
    IVGShapeRange outside = HostApp.CreateShapeRange();
    for (const IVGShape& shape : page.get_Shapes().All()) {
        const Bounds box = shape.GetBoundingBox();
        const bool off = box.Right() <= paper.left || box.left >= paper.Right() ||
                         box.Top() <= paper.bottom || box.bottom >= paper.Top();
        if (off && shape.get_Type() != ShapeType::Guide) outside.Add(shape);
    }
    return outside;
}

}  // namespace brisel
