/*
 * Draws a die line's pieces on the layer that was active when the drawing was made, and collects
 * them in one range for grouping. Plain shapes come straight from the host; free outlines are
 * built as curves and put into a placeholder rectangle. Trimming and welding give new shapes,
 * which join the range in turn.
 */
#include "dieline/drawing.h"

namespace brisel {

IVGNode NodeOf(const IVGShape& curve, int number) {
    // Only the first subpath is looked at, and a rectangle has to be converted to curves
    // beforehand.
    return curve.get_Curve().get_SubPaths().get_Item(1).get_Nodes().get_Item(number);
}

IVGShape DieLineDrawing::Add(IVGShape piece) const {
    // Shaping may leave nothing of a piece.
    if (piece) DieLineRange.Add(piece);
    return piece;
}

IVGShape DieLineDrawing::Rectangle(const Bounds& place, Corners corners) const {
    return Add(layer_.CreateRectangle(place.left, place.bottom, place.Right(), place.Top(), corners));
}

IVGShape DieLineDrawing::Flap(const Fold& fold, double depth, Rounding freeCorners) const {
    const int value = CornerValue(freeCorners);
    // Only the two corners away from the fold are rounded: the upper ones of a flap that points
    // up, the lower ones of one that points down.
    return Rectangle(fold.Flap(depth),
                     fold.outward == Fold::kUp ? Corners{value, value, 0, 0} : Corners{0, 0, value, value});
}

IVGShape DieLineDrawing::Slot(const Bounds& place) const {
    const int value = CornerValue(Rounding::Full);
    return Rectangle(place, {value, value, value, value});
}

IVGShape DieLineDrawing::HalfDisc(const Fold& diameter) const {
    const double radius = diameter.Width() / 2;
    // The host's pie from 0 to 180 is the lower half.
    const double start = diameter.outward == Fold::kDown ? 0 : 180;
    return Add(layer_.CreateEllipse(diameter.Centre(), diameter.y, radius, radius, start, start + 180, true));
}

IVGShape DieLineDrawing::BuildDieLineCurve(const FlapOutline& outline) const {
    const IVGCurve curve = ActiveDocument().CreateCurve();
    // The outline must have at least one node. The first is only the starting point, so control
    // points on it would be ignored.
    const IVGSubPath path = curve.CreateSubPath(outline.front().at);
    for (auto node = outline.begin() + 1; node != outline.end(); ++node) {
        if (node->controls)
            path.AppendCurveSegment(node->at, node->controls->first, node->controls->second);
        else
            path.AppendLineSegment(node->at);
    }
    // Closing draws the side from the last node back to the first, so outlines do not repeat their
    // starting point.
    path.put_Closed(true);

    // A curve gets into the document by replacing that of a shape.
    const IVGShape piece = Rectangle({0, 0, 100, 100});
    piece.ConvertToCurves();
    // The placeholder is already in the range and stays the same shape, so the outline is not
    // added again.
    piece.get_Curve().CopyFrom(curve);
    return piece;
}

IVGShape DieLineDrawing::ShapedFlap(const Fold& fold, double simpleDepth, const FlapOutline& outline,
                                    From end) const {
    // The rectangle spans the whole fold, so `end` matters only for a real outline.
    return box.Simple() ? Flap(fold, simpleDepth) : BuildDieLineCurve(OnFold(outline, fold, end));
}

// The caller's variable is null afterwards if the cutter leaves nothing, so test it before further
// use.
void DieLineDrawing::Trim(IVGShape& piece, const IVGShape& cutter) const { piece = Add(cutter.Trim(piece)); }

void DieLineDrawing::Weld(IVGShape& piece, const IVGShape& addition, Addition use) const {
    piece = Add(addition.Weld(piece, use == Addition::Keep, false));
}

DieLineDrawing::Walls DieLineDrawing::DrawWalls() const {
    for (const Bounds& panel : {box.panel1, box.panel2, box.panel3}) Rectangle(panel);
    // Panel 4 and the glue flap are handed back for callers to work on; the other three walls are
    // reached only through the range.
    const Walls walls{Rectangle(box.panel4), Rectangle(box.glueFlap)};
    if (!box.Simple()) {
        constexpr double kTaper = 5;
        walls.glueFlap.ConvertToCurves();
        // Nodes 1 and 4 are the lower and upper left corners, at the flap's free edge. On a flap
        // 100 high that edge shrinks to run from 5 to 95, while the side on the fold keeps its
        // height.
        NodeOf(walls.glueFlap, 1).Move(0, kTaper);
        NodeOf(walls.glueFlap, 4).Move(0, -kTaper);
    }
    return walls;
}

}  // namespace brisel
