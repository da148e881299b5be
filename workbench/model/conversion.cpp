/*
 * Rewrites shapes as curves or groups, mostly by swapping the body and keeping the shape itself.
 * Text is first cut into pieces by paint, and several pieces become members of the shape, which
 * then turns into a group. Combine goes the other way: it gathers the leaves below the outermost
 * shapes, joins their outlines in one new curve, and removes the originals last.
 */
#include "model/conversion.h"

#include "geometry/error.h"
#include "model/editing.h"
#include "model/text.h"

namespace workbench {
namespace {

// The path is in the body's coordinates.
void MakeCurve(Shape& shape, Path path) {
    // A negative determinant means that the matrix mirrors the body, which flips the turning
    // direction of its outlines.
    if (shape.State().matrix.Determinant() < 0) path.ReverseClosed();
    // Installs a new body rather than altering the old one, which duplicates may share.
    shape.Edit().body = std::make_shared<Body>(ShapeType::Curve, std::move(path));
}

// Neighbouring runs that are painted alike make one piece.
std::vector<std::pair<Style, Path>> PaintedPieces(const TextBody& text, const Style& look) {
    // Only neighbours are merged: runs in red, blue and red make three pieces. Runs without an
    // outline are passed over, so they do not part two that are alike.
    std::vector<std::pair<Style, Path>> pieces;
    for (const TextBody::RunOutline& run : text.Outlines()) {
        if (run.outline.subpaths.empty()) continue;
        if (const Style style = run.format.Over(look); pieces.empty() || pieces.back().first != style)
            pieces.emplace_back(style, run.outline);
        else
            pieces.back().second.Append(run.outline);
    }
    // A blank text keeps its place as a single node.
    if (pieces.empty()) pieces.emplace_back(look, Path()).second.MoveTo(text.Bounds({}).Centre());
    return pieces;
}

void ConvertText(Shape& shape) {
    // The pieces are copies, so they outlive the text body that is replaced below.
    auto pieces = PaintedPieces(*shape.As<TextBody>(), shape.Look());
    if (pieces.size() == 1) {
        shape.EditStyle() = pieces[0].first;
        return MakeCurve(shape, std::move(pieces[0].second));
    }
    // The glyphs of a container go on clipping its contents, from on top of the painted ones.
    if (!shape.contents.empty()) {
        const Path all = shape.State().body->Contours();
        pieces.emplace_back(Style{.transparency = shape.Look().transparency}, all);
    }
    // This is a reference into the shape, so the shape's own style and body are changed only after
    // the loop. The matrix must be in each piece before MakeCurve, which reads its determinant.
    const ShapeState& state = shape.State();
    for (auto& [style, path] : pieces) {
        const auto piece = std::make_shared<Shape>(ShapeState{.body = state.body,
                                                              .style = std::make_shared<Style>(style),
                                                              .matrix = state.matrix,
                                                              .overprintFill = state.overprintFill,
                                                              .overprintOutline = state.overprintOutline,
                                                              .contentsLocked = state.contentsLocked});
        MakeCurve(*piece, std::move(path));
        shape.members.Add(piece);
    }
    // If there are contents, the last member is the clipping piece added above.
    for (const ShapePtr& content : shape.contents.Items())
        shape.members[pieces.size() - 1]->contents.Add(content);
    // Each member now carries its own style.
    shape.EditStyle() = {};
    ConvertToGroup(shape);
}

void SplitSubpaths(Shape& shape) {
    // A copy, because the shape is cut down to its first subpath before the others are handed out.
    const Path path = shape.State().body->path;
    if (path.subpaths.size() < 2) return;
    shape.EditBody().path.subpaths.resize(1);
    for (size_t i = 1; i < path.subpaths.size(); ++i) {
        const ShapePtr part = shape.Clone();
        part->EditBody().path.subpaths = {path.subpaths[i]};
        // Keeps the subpaths in stacking order: for a shape at index 4, subpaths 1 and 2 go to 5
        // and 6.
        part->Place(shape.List(), shape.List()->IndexOf(shape) + i);
    }
}

// Walks depth first, so leaves keep the order of their members; an empty group adds nothing.
void AddLeaves(const ShapePtr& shape, Shapes& leaves) {
    if (!HasMembers(shape->Type())) leaves.push_back(shape);
    for (const ShapePtr& member : shape->members) AddLeaves(member, leaves);
}

}  // namespace

void ConvertToCurves(Shape& shape) {
    const ShapeType type = shape.Type();
    if (type == ShapeType::Text) {
        ConvertText(shape);
    } else if (HasMembers(type)) {
        ConvertToGroup(shape);
        for (const ShapePtr& member : shape.members) ConvertToCurves(*member);
    } else if (type != ShapeType::Curve && type != ShapeType::Bitmap && type != ShapeType::Guide) {
        MakeCurve(shape, shape.State().body->path);
    }
}

void ConvertToGroup(Shape& shape) {
    // The old body goes, path and all, while the members stay.
    if (shape.Type() != ShapeType::Group) shape.Edit().body = std::make_shared<Body>(ShapeType::Group);
}

void BreakApart(Shape& shape) {
    // Tested before HasMembers, which is true of a group too. An effect therefore takes two calls
    // to open fully.
    if (shape.Type() == ShapeType::Group)
        Ungroup({shape.shared_from_this()});
    else if (HasMembers(shape.Type()))
        ConvertToGroup(shape);
    else if (shape.Type() == ShapeType::Curve)
        SplitSubpaths(shape);
}

ShapePtr Combine(const Shapes& shapes) {
    // Leaves does not remove duplicates, so a member given along with its group must be dropped by
    // Outermost first.
    const Shapes parts = Outermost(shapes), leaves = Leaves(parts);
    if (leaves.empty()) return nullptr;
    const ShapePtr combined = std::make_shared<Shape>(leaves.back()->State());
    Path path{.nonZero = true};
    for (const ShapePtr& leaf : leaves) {
        // Up to here only the new curve has changed, so an error leaves the given shapes as they
        // were.
        if (leaf->Type() == ShapeType::Bitmap) throw Error("a bitmap cannot be combined");
        const Path contours = leaf->Contours();
        // One part with the even-odd rule makes the whole path even-odd.
        path.nonZero &= contours.nonZero;
        path.Append(contours);
        for (const ShapePtr& content : leaf->contents) combined->contents.Add(content->Clone());
    }
    // The outlines were gathered as placed, so the inverse matrix brings them back to the body's
    // coordinates.
    combined->Edit().body =
        std::make_shared<Body>(ShapeType::Curve, path.Transformed(combined->State().matrix.Inverse()));
    // Must come before Delete, while the last part still has a place to take.
    PlaceInFrontOf(*combined, *parts.back());
    Delete(parts);
    return combined;
}

Shapes Leaves(const Shapes& shapes) {
    Shapes leaves;
    for (const ShapePtr& shape : shapes) AddLeaves(shape, leaves);
    return leaves;
}

}  // namespace workbench
