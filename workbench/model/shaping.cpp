/*
 * Shapes a curve copy of the target, and changes the document only once the new path is ready.
 * Trim and Intersect differ in the path operation they hand to CutWith, which cuts the copy with
 * the source's silhouette. Weld joins the target's leaves and the source into the first leaf
 * instead. All three end in Finish, which places the result and then deletes what is not kept.
 */
#include "model/shaping.h"

#include <ranges>

#include "geometry/error.h"
#include "geometry/shaping.h"
#include "model/conversion.h"
#include "model/editing.h"

namespace workbench {
namespace {

using Cutting = Path (*)(const Path& target, const Path& cutter);

// One outline for all that draws the shapes.
Path Silhouette(const Shapes& shapes) {
    std::vector<Path> paths;
    for (const ShapePtr& leaf : Leaves(shapes)) paths.push_back(leaf->Contours());
    return Welded(paths);
}

// The path is in the page's coordinates.
void Reshape(Shape& shape, const Path& path) {
    shape.EditBody().path = path.Transformed(shape.State().matrix.Inverse());
}

// A fountain spans its shape and would shrink with it, so the whole shape goes on painting from inside the
// cut.
void HoldFountain(Shape& shape) {
    if (shape.Look().fill.type != FillType::Fountain || shape.Type() == ShapeType::Bitmap) return;
    // The paint shape shares the body as it is now, so this must run before Reshape; EditBody then
    // copies the shared body and leaves the paint its full extent.
    const ShapePtr paint = Shape::Make(shape.State().body, {.fill = shape.Look().fill});
    paint->Edit().matrix = shape.State().matrix;
    paint->Edit().overprintFill = shape.State().overprintFill;
    paint->Place(&shape.contents, 0);
    shape.EditStyle().fill = {};
}

// The shape is in no document and has been converted to curves. Returns whether anything is left of it.
bool Cut(Shape& shape, Cutting cutting, const Path& cutter) {
    if (shape.Type() == ShapeType::Group) {
        // Items gives a separate list, since taking a member out changes the group's own. A group
        // left empty counts as nothing left, and is taken out of its own group in turn.
        for (const ShapePtr& member : shape.members.Items())
            if (!Cut(*member, cutting, cutter)) member->Place(nullptr);
        return !shape.members.empty();
    }
    const Path whole = shape.Contours(), rest = cutting(whole, cutter);
    if (rest.subpaths.empty()) return false;
    // A shape that the cutter does not change keeps its path and its fountain as they are.
    if (rest != whole) {
        HoldFountain(shape);
        Reshape(shape, rest);
    }
    return true;
}

ShapePtr CurvesOf(const Shape& shape) {
    const ShapePtr copy = shape.Clone();
    ConvertToCurves(*copy);
    return copy;
}

// Nothing in the document changes before the result is whole.
ShapePtr Finish(ShapePtr result, Shape& source, Shape& target, Keeping keeping) {
    // The target must still be in its place for the result to go in front of it, so deleting comes
    // last.
    if (result) PlaceInFrontOf(*result, target);
    Shapes consumed;
    if (!keeping.target) consumed.push_back(target.shared_from_this());
    // When source and target are one shape, the target's flag alone decides.
    if (!keeping.source && &source != &target) consumed.push_back(source.shared_from_this());
    Delete(consumed);
    return result;
}

ShapePtr CutWith(Shape& source, Shape& target, Cutting cutting, Keeping keeping) {
    const ShapePtr result = CurvesOf(target);
    const bool left = Cut(*result, cutting, Silhouette({source.shared_from_this()}));
    return Finish(left ? result : nullptr, source, target, keeping);
}

}  // namespace

ShapePtr Trim(Shape& source, Shape& target, Keeping keeping) {
    return CutWith(source, target, Trimmed, keeping);
}

ShapePtr Intersect(Shape& source, Shape& target, Keeping keeping) {
    return CutWith(source, target, Intersected, keeping);
}

ShapePtr Weld(Shape& source, Shape& target, Keeping keeping) {
    // A copied group is gone after this statement; its leaves live on in this list and belong to
    // no group.
    const Shapes leaves = Leaves({CurvesOf(target)});
    if (leaves.empty()) throw Error("there is nothing to weld to");
    if (std::ranges::count(leaves, ShapeType::Bitmap, &Shape::Type))
        throw Error("nothing can be welded to a bitmap");
    const Path both[] = {Silhouette(leaves), Silhouette({source.shared_from_this()})};
    const ShapePtr result = leaves[0];
    Reshape(*result, Welded(both));
    // The first leaf may have been a member with a name of its own.
    result->Edit().name = target.State().name;
    for (const ShapePtr& other : leaves | std::views::drop(1))
        for (const ShapePtr& content : other->contents.Items()) result->contents.Add(content);
    return Finish(result, source, target, keeping);
}

ShapePtr DrawContour(const Shape& shape, double distance) {
    // The clone is needed because the shape is const and Silhouette takes pointers to shapes that
    // can be changed.
    Path path = ContourAround(Silhouette({shape.Clone()}), distance);
    if (path.subpaths.empty()) throw Error("the shape has no contour at that distance");
    const ShapePtr contour = Shape::Make(ShapeType::Curve, std::move(path), Style::Drawn());
    PlaceInFrontOf(*contour, shape);
    return contour;
}

}  // namespace workbench
