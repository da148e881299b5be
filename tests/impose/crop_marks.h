// Reads the crop marks off a sheet, as the cutter does.
#pragma once

#include "support/fixture.h"

namespace workbench {

// The shapes that match, at any depth, back to front.
template <class Matches>
Shapes ShapesWithin(const Shapes& shapes, Matches matches) {
    Shapes found;
    for (const ShapePtr& shape : shapes)
        ForEachWithin(*shape, [&](Shape& part) {
            if (matches(part)) found.push_back(part.shared_from_this());
        });
    return found;
}

inline bool IsCross(const Shape* shape) {
    return shape && shape->members.size() == 3 && shape->members[2]->Type() == ShapeType::Ellipse;
}

inline bool IsCropMark(const Shape& shape) {
    const Outline& outline = shape.Look().outline;
    return shape.Type() == ShapeType::Curve && outline.Present() &&
           outline.colour == Colour::Registration() && !IsCross(shape.Parent());
}

inline Shapes TextsWithin(const Shapes& shapes) {
    return ShapesWithin(shapes, [](const Shape& shape) { return shape.Type() == ShapeType::Text; });
}

// Where each edge of the layout is marked, ascending, from the page's lower-left corner.
struct MarkedCuts {
    explicit MarkedCuts(const Shapes& shapes) {
        const Shapes marks = ShapesWithin(shapes, IsCropMark);
        const Point middle = BoundsOf(marks).Centre();
        for (const ShapePtr& mark : marks) {
            const Box& box = mark->Bounds();
            if (box.Width() < kEpsilon)
                (box.bottom > middle.y ? top : bottom).push_back(Place(mark)[0]);
            else
                (box.left > middle.x ? right : left).push_back(Place(mark)[1]);
        }
        for (Measures* edge : {&top, &right, &bottom, &left}) std::ranges::sort(*edge);
    }

    Measures top, right, bottom, left;
};

}  // namespace workbench
