// Ranges and collections of shapes.
#include <ranges>

#include "automation/objects.h"
#include "model/editing.h"
#include "model/search.h"

namespace workbench {

void Range::Add(const ShapePtr& shape) {
    // An empty members_ means that it has not been filled yet or that Remove has emptied it.
    // Either way it is filled from shapes_ before it is asked, so that a shape already in the
    // range is not added twice.
    if (members_.empty())
        for (const ShapePtr& member : shapes_) members_.insert(member.get());
    if (members_.insert(shape.get()).second) shapes_.push_back(shape);
}

// The pointers are gathered first and shapes_ is then swept once, which keeps the order of the
// rest. members_ has to lose the same shapes, or Add would refuse to take them back.
void Range::Remove(const Shapes& shapes) {
    std::unordered_set<const Shape*> leaving;
    for (const ShapePtr& shape : shapes) {
        leaving.insert(shape.get());
        members_.erase(shape.get());
    }
    std::erase_if(shapes_, [&](const ShapePtr& shape) { return leaving.contains(shape.get()); });
}

// A live view, front first: in a list of three, place 0 is element 2. Only the size function holds
// the owner, which serves both functions as long as they stay together in one collection.
ShapeCollection ShapeCollection::Of(const ShapeList& list, std::shared_ptr<void> owner) {
    return {[&list, owner] { return list.size(); },
            [&list](size_t place) { return list[list.size() - 1 - place]; }};
}

ShapeCollection ShapeCollection::Of(std::shared_ptr<Page> page) {
    // Guides are not among a page's shapes.
    const auto size = [](const LayerPtr& layer) {
        return layer->kind == LayerKind::Guides ? 0 : layer->shapes.size();
    };
    return {[page, size] {
                size_t count = 0;
                for (const LayerPtr& layer : page->Layers()) count += size(layer);
                return count;
            },
            [&layers = page->Layers(), size](size_t place) {
                auto layer = layers.rbegin();
                // Takes each layer's size off place until the rest falls inside a layer. With
                // sizes 3, 0 for guides and 2 from the front, place 3 passes the first two and
                // becomes 0, the front shape of the last. The walk does not test for the end, so
                // place must be below the count.
                for (; place >= size(*layer); ++layer) place -= size(*layer);
                return (*layer)->shapes[size(*layer) - 1 - place];
            }};
}

// Nothing is reversed here, unlike in the two above: place 0 is the range's first shape.
ShapeCollection ShapeCollection::Of(std::shared_ptr<Range> range) {
    return {[range] { return range->Items().size(); },
            [&items = range->Items()](size_t place) { return items[place]; }};
}

ShapeCollection ShapeCollection::SelectionOf(DocumentPtr document) {
    return {[document] { return document->Selection().size(); },
            [&selection = document->Selection()](size_t place) { return selection[place]; }};
}

// Makes a list that no longer follows the source, for work that changes the very lists the
// collection reads.
Shapes ShapeCollection::Items() const {
    Shapes shapes(count());
    for (size_t i = 0; i < shapes.size(); ++i) shapes[i] = at(i);
    return shapes;
}

// Lets one method take a range, a selection or a single shape. A value that is neither of the
// first two is read as a shape.
Artwork Parameter<Artwork>::From(Value value) {
    if (const auto range = value.Find<Range>()) return {range->Items()};
    if (const auto set = value.Find<ShapeSet>()) return {set->shapes.Items()};
    return {{Parameter<Shape&>::From(value).shared_from_this()}};
}

namespace {

ShapePtr FirstOf(const Shapes& shapes) { return shapes.empty() ? nullptr : shapes[0]; }

// Makes one Align call per shape, so each is placed by itself and not as part of a whole. The
// reference is passed by value and stays put even if the shape it came from is moved.
void AlignEach(const Range& range, int code, Box reference, int text) {
    RequireTextByBounds(text);
    for (const ShapePtr& shape : Outermost(range.Items())) Align({shape}, code, reference);
}

// clang-format off
const Table<ShapeCollection> collectionTable("Shapes", {
    Get("Count", [](ShapeCollection& shapes) { return shapes.count(); }),
    Get("Item", [](ShapeCollection& shapes, int index) { return shapes.at(PlaceOf(index, shapes.count())); }),
    Method("All", [](ShapeCollection& shapes) { return Range(shapes.Items()); }),
    Method("FindShapes", [](ShapeCollection& shapes, std::string name, int type, bool recursive, std::string query) {
        return Range(FindShapes(shapes.Items(), {name, type, recursive, query}));
    }),
    Method("FindShape", [](ShapeCollection& shapes, std::string name, int type, bool recursive, std::string query) {
        return FirstOf(FindShapes(shapes.Items(), {name, type, recursive, query}));
    }),
});

const Table<ShapeSet> setTable("Selection", {
    Get("Shapes", [](ShapeSet& set) { return set.shapes; }),
});

const Table<Range> rangeTable("ShapeRange", {
    Get("Count", [](Range& range) { return range.Items().size(); }),
    Get("Item", [](Range& range, int index) { return range.Items()[PlaceOf(index, range.Items().size())]; }),
    Get("Shapes", [](std::shared_ptr<Range> range) { return ShapeCollection::Of(range); }),
    Get("LeadShape", [](Range& range) { return FirstOf(range.Items()); }),
    Method("Add", [](Range& range, Shape& shape) { range.Add(shape.shared_from_this()); }),
    Method("AddRange", [](Range& range, Artwork other) {
        for (const ShapePtr& shape : other) range.Add(shape);
    }),
    Method("RemoveRange", [](Range& range, Artwork other) { range.Remove(other); }),
    Method("RemoveAll", [](Range& range) { range = Range(); }),

    Method("AlignToPoint", [](Range& range, int code, double x, double y, int text) {
        // The box has no width or height, so its edges and its centre all fall on the one point.
        AlignEach(range, code, Box::Between(FromCaller(x, y), FromCaller(x, y)), text);
    }),
    Method("AlignToShapeEx", [](Range& range, int code, Shape& reference, int text) {
        AlignEach(range, code, reference.Bounds(), text);
    }),
    Method("OrderToFront", [](Range& range) { SendToEnd(range.Items(), Side::InFront); }),
    Method("OrderToBack", [](Range& range) { SendToEnd(range.Items(), Side::Behind); }),
    Method("Duplicate", [](Range& range, double dx, double dy) {
        return Range(Duplicate(range.Items(), {dx, dy}));
    }),
    Method("Group", [](Range& range) { return Group(range.Items()); }),
});
// clang-format on

}  // namespace
}  // namespace workbench
