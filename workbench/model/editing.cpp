/*
 * Rearranges, transforms, copies and groups sets of shapes. Most operations first reduce their
 * input to the outermost living shapes, often sorted back to front, and then move them one at a
 * time with Shape::Place or ShapeList::Add. Moves that can empty a group go through Rehouse, which
 * deletes such groups afterwards. List indexes grow towards the front, and the order in which
 * shapes are placed is what preserves their stacking.
 */
#include "model/editing.h"

#include <ranges>
#include <unordered_set>

#include "geometry/error.h"

namespace workbench {
namespace {

// Beyond this, doubles no longer hold a thousandth of a millimetre safely.
constexpr double kFarthest = 1e9;

// Compares as the shapes are stacked.
std::vector<size_t> StackingKey(const Shape& innermost) {
    // Built from the innermost shape outwards and then reversed, so that the page compares first,
    // then the layer, then each level of nesting. Member 2 of a group at index 4 on layer 0 of
    // page 1 gets 1, 0, 1, 4, 0, 2. The shape must be in a document.
    std::vector<size_t> key;
    for (const Shape* shape = &innermost; shape; shape = shape->Parent()) {
        key.push_back(shape->List()->IndexOf(*shape));
        // Under one parent, members get 0 and contents 1, so members count as lying behind
        // contents.
        key.push_back(!shape->IsMember());
    }
    const Layer* layer = innermost.List()->OnLayer();
    const Page& page = *layer->OnPage();
    key.push_back(std::ranges::find(page.Layers(), layer, &LayerPtr::get) - page.Layers().begin());
    key.push_back(page.InDocument()->NumberOf(page));
    std::ranges::reverse(key);
    return key;
}

// Moves each shape, and then removes the groups that this has emptied.
template <class Place>
void Rehouse(const Shapes& shapes, Place place) {
    Shapes groups;
    for (const ShapePtr& shape : shapes) {
        // The group has to be noted before the move, since afterwards the shape has another parent
        // or none.
        if (shape->IsMember()) groups.push_back(shape->Parent()->shared_from_this());
        place(*shape);
    }
    std::erase_if(groups, [](const ShapePtr& group) {
        return group->Type() != ShapeType::Group || !group->members.empty() || !group->contents.empty();
    });
    // Delete comes back through Rehouse, so an outer group emptied by losing this one goes as
    // well.
    if (!groups.empty()) Delete(groups);
}

void PlaceOneBeside(Shape& shape, Side side, const Shape& reference) {
    ShapeList& list = *reference.List();
    size_t index = list.IndexOf(reference);
    // Place counts positions with the shape already taken out, so a reference further forward
    // slides down one. In A B C, putting A in front of C gives 2 - 1 + 1 = 2, hence B C A.
    if (shape.List() == &list && list.IndexOf(shape) < index) --index;
    shape.Place(&list, index + (side == Side::InFront));
}

void RefuseNesting(const Shapes& shapes, const ShapeList& list) {
    // Callers run this before moving anything, so a refusal leaves every shape where it was.
    for (const Shape* above = list.Owner(); above; above = above->Parent())
        if (std::ranges::count(shapes, above, &ShapePtr::get))
            throw Error("a shape cannot be put inside itself");
}

// Moves a list's shapes just in front of `reference` and returns them, front first.
Shapes Release(const ShapeList& list, const Shape& reference) {
    // A copy, because placing the shapes elsewhere empties the list itself.
    Shapes shapes = list.Items();
    std::ranges::reverse(shapes);
    // All go to this one index, each pushing the earlier ones forward. Members A B of G are placed
    // as B, then A, which gives G A B and keeps their order.
    const size_t index = reference.List()->IndexOf(reference) + 1;
    for (const ShapePtr& shape : shapes) shape->Place(reference.List(), index);
    return shapes;
}

}  // namespace

Shapes Living(const Shapes& shapes) {
    Shapes living;
    living.reserve(shapes.size());
    std::ranges::copy_if(shapes, std::back_inserter(living), &Shape::InDocument);
    return living;
}

Shapes Outermost(const Shapes& shapes) {
    Shapes outermost = Living(shapes);
    // Without a parent among them, no shape can lie inside another, and the set is not needed.
    if (outermost.size() < 2 || std::ranges::none_of(outermost, &Shape::Parent)) return outermost;
    std::unordered_set<const Shape*> all;
    for (const ShapePtr& shape : outermost) all.insert(shape.get());
    std::erase_if(outermost, [&](const ShapePtr& shape) {
        const Shape* above = shape->Parent();
        while (above && !all.contains(above)) above = above->Parent();
        return above != nullptr;
    });
    return outermost;
}

namespace {

// In the order of their keys.
template <class Key>
Shapes Sorted(Shapes ordered, Key key) {
    // Each key is worked out once rather than at every comparison. The input must not be empty, as
    // the first and last entries are read below.
    std::vector<std::pair<decltype(key(*ordered[0])), ShapePtr>> keyed;
    keyed.reserve(ordered.size());
    for (const ShapePtr& shape : ordered) keyed.emplace_back(key(*shape), shape);
    // They mostly come in order, or in its reverse.
    if (keyed.back() < keyed.front()) std::ranges::reverse(keyed);
    if (!std::ranges::is_sorted(keyed)) std::ranges::sort(keyed);
    for (size_t i = 0; i < keyed.size(); ++i) ordered[i] = std::move(keyed[i].second);
    return ordered;
}

}  // namespace

Shapes InStackingOrder(const Shapes& shapes) {
    Shapes ordered = Outermost(shapes);
    if (ordered.size() < 2) return ordered;
    const ShapeList* list = ordered[0]->List();
    // Shapes of one list, as a selection mostly is, need no key of their own for their place.
    if (std::ranges::all_of(ordered, [&](const ShapePtr& shape) { return shape->List() == list; }))
        return Sorted(std::move(ordered), [&](const Shape& shape) { return list->IndexOf(shape); });
    return Sorted(std::move(ordered), StackingKey);
}

Box BoundsOf(const Shapes& shapes) {
    Box box;
    for (const ShapePtr& shape : shapes)
        if (shape->InDocument()) box.Add(shape->Bounds());
    return box;
}

void Transform(const Shapes& shapes, const Matrix& matrix) {
    if (matrix == Matrix{}) return;
    // Refuses zero, infinite and NaN determinants alike, before any shape is touched.
    if (!std::isnormal(matrix.Determinant())) throw Error("a shape cannot be given no size");
    const Box box = BoundsOf(shapes);
    if (box.Empty()) return;
    // Written as a negated comparison so that a NaN distance is refused too.
    for (const Point corner : {box.At({0, 0}), box.At({1, 1})})
        if (!(Distance(matrix(corner), {}) < kFarthest))
            throw Error("the shape would lie too far from the page");
    // A nested shape is left to its container; transforming it separately as well would apply the
    // matrix twice.
    for (const ShapePtr& shape : Outermost(shapes)) shape->Transform(matrix);
}

void Move(const Shapes& shapes, Point by) { Transform(shapes, Matrix::Translation(by)); }

void Stretch(const Shapes& shapes, double factorX, double factorY) {
    const Shapes living = Living(shapes);
    if (!living.empty())
        Transform(living,
                  Matrix::Scaling(factorX, factorY, living[0]->InDocument()->Anchor(BoundsOf(living))));
}

void Resize(const Shapes& shapes, double width, double height) {
    if (width < 0 || height < 0) throw Error("a size cannot be negative");
    const Box box = BoundsOf(shapes);
    // A box 40 wide resized to 60 is stretched by 1.5. A side no longer than kEpsilon gets factor
    // 1 instead of a division by almost nothing, while a requested size of 0 for a longer side is
    // refused in Transform.
    Stretch(shapes, box.Width() > kEpsilon ? width / box.Width() : 1,
            box.Height() > kEpsilon ? height / box.Height() : 1);
}

void Align(const Shapes& shapes, int code, const Box& reference) {
    if (code < 0 || code > 15) throw Error("there is no alignment " + std::to_string(code));
    if (reference.Empty()) throw Error("there is nothing to align to");
    // The remainder by 4 picks the horizontal edge and the quotient the vertical one; 0 in either
    // leaves that direction alone. Code 6 gives 2 and 1, the right and top edges.
    constexpr double kAcross[] = {0, 0, 1, 0.5}, kUp[] = {0, 1, 0, 0.5};
    const Point edge{kAcross[code % 4], kUp[code / 4]};
    const Point gap = reference.At(edge) - BoundsOf(shapes).At(edge);
    Move(shapes, {code % 4 ? gap.x : 0, code / 4 ? gap.y : 0});
}

Shapes Duplicate(const Shapes& shapes, Point offset) {
    const Shapes originals = Outermost(shapes);
    // By the original, in one block: a map would take one for each.
    std::vector<std::pair<const Shape*, ShapePtr>> copyOf;
    copyOf.reserve(originals.size());
    Shapes copies;
    for (const ShapePtr& original : originals)
        copies.push_back(copyOf.emplace_back(original.get(), original->Clone()).second);
    if (offset != Point{})
        for (const ShapePtr& copy : copies) copy->Transform(Matrix::Translation(offset));
    // Sorted by address for the binary search below. Copies are added in stacking order, so they
    // keep their originals' relative order, while the returned list follows the input.
    std::ranges::sort(copyOf, {}, &std::pair<const Shape*, ShapePtr>::first);
    for (const ShapePtr& original : InStackingOrder(originals))
        original->List()->Add(
            std::ranges::lower_bound(copyOf, original.get(), {}, &std::pair<const Shape*, ShapePtr>::first)
                ->second);
    return copies;
}

void Delete(const Shapes& shapes) {
    Rehouse(Outermost(shapes), [](Shape& shape) { shape.Place(nullptr); });
}

void MoveInto(const Shapes& shapes, ShapeList& list) {
    RefuseNesting(shapes, list);
    Rehouse(InStackingOrder(shapes), [&](Shape& shape) { list.Add(shape.shared_from_this()); });
}

void PlaceBeside(const Shapes& shapes, Side side, const Shape& reference) {
    RefuseNesting(shapes, *reference.List());
    Shapes ordered = InStackingOrder(shapes);
    // Each shape lands directly beside the reference, pushing earlier ones away, so the one that
    // belongs nearest must come last. In front of R, B goes before A to give R A B.
    if (side == Side::InFront) std::ranges::reverse(ordered);
    std::erase_if(ordered, [&](const ShapePtr& shape) { return shape.get() == &reference; });
    Rehouse(ordered, [&](Shape& shape) { PlaceOneBeside(shape, side, reference); });
}

void PlaceInFrontOf(Shape& shape, const Shape& reference) { PlaceOneBeside(shape, Side::InFront, reference); }

void SendToEnd(const Shapes& shapes, Side side) {
    Shapes ordered = InStackingOrder(shapes);
    if (side == Side::Behind) std::ranges::reverse(ordered);
    for (const ShapePtr& shape : ordered)
        shape->Place(shape->List(), side == Side::Behind ? 0 : shape->List()->size() - 1);
}

ShapePtr Group(const Shapes& shapes) {
    const Shapes members = InStackingOrder(shapes);
    if (members.empty()) return nullptr;
    const Shape& frontmost = *members.back();
    Document& document = *frontmost.InDocument();
    const ShapePtr group = Shape::Make(ShapeType::Group);
    // The group goes in while the frontmost member still marks the spot, and before it can be
    // selected, since AddToSelection ignores shapes outside the document.
    PlaceInFrontOf(*group, frontmost);
    Rehouse(members, [&](Shape& member) { group->members.Add(member.shared_from_this()); });
    for (const ShapePtr& member : members) {
        if (!document.Selection().Contains(*member)) continue;
        document.Deselect(*member);
        document.AddToSelection({group});
    }
    return group;
}

Shapes Ungroup(const Shapes& shapes) {
    Shapes loose;
    for (const ShapePtr& shape : Outermost(shapes)) {
        // A group that clips something is that artwork's container, and stays.
        if (shape->Type() != ShapeType::Group || !shape->contents.empty()) {
            loose.push_back(shape);
            continue;
        }
        std::ranges::copy(Release(shape->members, *shape), std::back_inserter(loose));
        // The group had to stay until now as the reference that Release places its members beside.
        Delete({shape});
    }
    return loose;
}

Shapes ExtractContents(Shape& container) { return Release(container.contents, container); }

}  // namespace workbench
