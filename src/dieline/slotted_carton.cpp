// The slotted carton: a flap on every edge of every panel, or at the top a cover.
#include "dieline/lids.h"

namespace brisel {

void DrawSlottedCarton(const DieLineDrawing& drawing) {
    const Carton& box = drawing.box;
    const bool full = box.structure == Structure::FullFlaps;
    const double depth = full ? box.width : box.width / 2;
    const auto [panel4, glueFlap] = drawing.DrawWalls();

    // Draws the flaps of panels 2 and 4 at one end, and returns the second, which is narrower by a caliper
    // when the drawing allows for the board.
    const auto drawSideFlaps = [&](Fold (*edgeOf)(const Bounds&), bool fullDepth) {
        const auto outline = fullDepth ? FullFlap : HalfFlap;
        const double narrowed = box.width - (box.Corrected() ? box.caliper : 0);
        drawing.ShapedFlap(edgeOf(box.panel2), depth, outline(box, box.width), From::Left);
        return drawing.ShapedFlap(edgeOf(box.panel4), depth, outline(box, narrowed), From::Right);
    };
    const IVGShape above4 = drawSideFlaps(TopOf, full || box.cover), below4 = drawSideFlaps(BottomOf, full);
    for (const IVGShape& piece : {above4, below4, panel4}) piece.put_Name(kPanel4Name);

    for (const Bounds& panel : {box.panel1, box.panel3}) {
        if (!box.cover) drawing.Flap(TopOf(panel), depth);
        drawing.Flap(BottomOf(panel), depth);
    }
    if (!box.cover) return;
    DrawCover(drawing);
    glueFlap.put_Name(kGlueFlapName);
}

}  // namespace brisel
