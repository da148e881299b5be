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

// Of the shapes, those that hold a crop mark: the marks, grouped or not.
inline Shapes MarksAmong(const Shapes& shapes) {
    Shapes marks;
    for (const ShapePtr& shape : shapes)
        if (!ShapesWithin({shape}, IsCropMark).empty()) marks.push_back(shape);
    return marks;
}

inline std::string Describe(const Box& box) {
    return testing::PrintToString(std::vector{box.left, box.bottom, box.right, box.top});
}

// Every text, patch and wedge that is drawn with the marks lies clear of every line and cross, and no
// cross lies on a line, as the cutter and the press operator need them. Returns how many printed items
// there are.
inline size_t ExpectNothingPrintedOnTheMarks(const Shapes& marks) {
    const auto stroked = [](const Shape& shape) {
        return shape.Bounds().Grown(shape.Look().outline.Present() ? shape.Look().outline.width / 2 : 0);
    };
    std::vector<Box> cuts, crosses;
    std::vector<std::pair<Box, std::string>> printed;
    for (const ShapePtr& part :
         ShapesWithin(marks, [](const Shape& shape) { return shape.members.empty(); })) {
        if (IsCross(part->Parent()))
            crosses.push_back(stroked(*part->Parent()));
        else if (IsCropMark(*part))
            cuts.push_back(stroked(*part));
        else
            printed.emplace_back(part->Bounds(), part->Type() == ShapeType::Text
                                                     ? "text " + part->State().body->Text()
                                                     : "a patch");
    }
    for (const auto& [box, what] : printed) {
        for (const Box& cut : cuts)
            EXPECT_FALSE(box.Overlaps(cut))
                << what << Describe(box) << " lies on a cut mark" << Describe(cut);
        for (const Box& cross : crosses)
            EXPECT_FALSE(box.Overlaps(cross))
                << what << Describe(box) << " lies on a cross" << Describe(cross);
    }
    for (const Box& cross : crosses)
        for (const Box& cut : cuts)
            EXPECT_FALSE(cross.Overlaps(cut))
                << "a cross" << Describe(cross) << " lies on a cut mark" << Describe(cut);
    return printed.size();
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
