/*
 * Collects shapes by place or by property. ShapesAtPoint and ShapesInRectangle share one walk,
 * Reachable, and differ in the test they give it, which is asked of whole top-level shapes.
 * PositionOn asks the same point test of a single shape. FindShapes starts from a given list
 * instead and goes down into groups itself.
 */
#include "model/search.h"

#include <ranges>
#include <unordered_set>

#include "model/query.h"

namespace workbench {
namespace {

template <class Test>
Shapes Reachable(const Page& page, Test test) {
    Shapes found;
    const auto look = [&](const ShapeList& list) {
        for (const ShapePtr& shape : list)
            if (!shape->State().locked && test(*shape)) found.push_back(shape);
    };
    if (const ShapePtr container = page.EditedContainer()) {
        look(container->contents);
    } else {
        for (const LayerPtr& layer : page.Layers())
            if (layer->State().visible && layer->State().editable) look(layer->shapes);
    }
    return found;
}

PointPosition Position(const Shape& shape, Point point, bool treatAsFilled, double reach) {
    const double margin = reach + shape.Look().outline.width / 2;
    // The margin is half the outline's width plus the reach: a width of 2 and a reach of 0.5 give
    // 1.5. Points beyond the grown bounds are turned away before any contour is built.
    if (!shape.Bounds().Grown(margin).Contains(point)) return PointPosition::Outside;
    if (shape.State().body->Solid()) return PointPosition::Inside;
    for (const ShapePtr& member : shape.members)
        if (const PointPosition position = Position(*member, point, treatAsFilled, reach);
            position != PointPosition::Outside)
            return position;
    const Path contours = shape.Contours();
    // Contents count as a fill, so a container with something in it is met anywhere inside its
    // contour.
    const bool filled = treatAsFilled || shape.Look().fill.type != FillType::None || !shape.contents.empty();
    if (filled && contours.Encloses(point)) return PointPosition::Inside;
    return contours.DistanceTo(point) <= margin ? PointPosition::OnMargin : PointPosition::Outside;
}

class Finder {
public:
    explicit Finder(const Search& search) : search_(search), query_(ParseQuery(search.query)) {}

    void Look(const ShapePtr& shape) {
        const bool matches = (search_.name.empty() || shape->State().name == search_.name) &&
                             (search_.type == 0 || int(shape->Type()) == search_.type) && query_(*shape);
        // A group and its member may both be in the given list; the set keeps the member from
        // being found twice.
        if (matches && seen_.insert(shape.get()).second) found.push_back(shape);
        if (!search_.recursive || shape->Type() != ShapeType::Group) return;
        // Lists run back to front, so counting down visits the front member first.
        for (size_t i = shape->members.size(); i > 0; --i) Look(shape->members[i - 1]);
    }

    Shapes found;

private:
    const Search& search_;
    Query query_;
    std::unordered_set<const Shape*> seen_;
};

}  // namespace

Shapes ShapesAtPoint(const Page& page, Point point, bool treatAsFilled, double reach) {
    return Reachable(page, [&](const Shape& shape) {
        return Position(shape, point, treatAsFilled, reach) != PointPosition::Outside;
    });
}

PointPosition PositionOn(const Shape& shape, Point point, double reach) {
    return Position(shape, point, false, reach);
}

Shapes ShapesInRectangle(const Page& page, const Box& rectangle, bool touching) {
    // The slight growth keeps a shape whose edge lies on the rectangle's from being lost to
    // rounding.
    const Box within = rectangle.Grown(kEpsilon);
    return Reachable(page, [&](const Shape& shape) {
        const Box& box = shape.Bounds();
        return !box.Empty() && (within.Contains(box) || (touching && rectangle.Overlaps(box)));
    });
}

Shapes FindShapes(const Shapes& shapes, const Search& search) {
    Finder finder(search);
    for (const ShapePtr& shape : shapes)
        if (shape->InDocument()) finder.Look(shape);
    return std::move(finder.found);
}

}  // namespace workbench
