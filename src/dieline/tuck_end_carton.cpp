// The folding carton: a tuck lid at the top, and at the bottom another, or a lock bottom.
#include "dieline/lids.h"

namespace brisel {
namespace {

// The dust flaps at one end, with their shoulders towards the wall that takes the tuck. Returns panel 4's.
IVGShape DrawDustFlaps(const DieLineDrawing& drawing, Fold (*edgeOf)(const Bounds&)) {
    const Carton& box = drawing.box;
    const bool top = edgeOf == TopOf;
    const auto draw = [&](const Bounds& panel, double inset, From lidSide) {
        return drawing.ShapedFlap(edgeOf(panel), box.dustFlapDepth, DustFlap(box, panel.width, inset),
                                  lidSide);
    };
    // A narrowed panel 4 takes its shortfall off the foot of the flap, or under a cover off its whole side.
    const bool underCover = box.cover && box.structure != Structure::TuckBothEnds;
    draw(box.panel2, box.flapInset, top ? From::Left : From::Right);
    return draw(box.panel4, box.flapInset - (underCover ? 0 : box.Shortfall()),
                top ? From::Right : From::Left);
}

// The flaps under the long panels. The tab of one snaps into the slot of the other; a flat bottom has no
// slot.
void DrawLockBottom(const DieLineDrawing& drawing) {
    constexpr double kWidestSingleTab = 250;
    const Carton& box = drawing.box;
    const Fold slotFold = BottomOf(box.panel1), tabFold = BottomOf(box.panel3);
    const double depth = box.width / 2 + box.bottomTabDepth, centre = box.length / 2;
    // A wider tab would bow. It becomes two of a third each, with a tongue between their slots.
    const bool split = box.bottomTabWidth > kWidestSingleTab;
    const double tabWidth = split ? box.bottomTabWidth / 3 : box.bottomTabWidth;
    const auto addTab = [&](IVGShape& flap, const Fold& fold, double middle) {
        const Fold foot = fold.Beyond(box.width / 2).Around(middle, tabWidth);
        drawing.Weld(flap, drawing.BuildDieLineCurve(OnFold(BottomLockTab(box, tabWidth), foot)));
    };

    IVGShape tabFlap = drawing.ShapedFlap(tabFold, depth, BottomTabFlap(box), From::Left);
    const bool slotted = box.structure == Structure::LockBottom;
    IVGShape slotFlap = slotted ? drawing.ShapedFlap(slotFold, depth, BottomSlotFlap(box), From::Left)
                                : drawing.Flap(slotFold, depth);
    if (box.Simple()) return;
    if (!split) return addTab(tabFlap, tabFold, centre);
    addTab(tabFlap, tabFold, centre - tabWidth);
    addTab(tabFlap, tabFold, centre + tabWidth);
    if (slotted) addTab(slotFlap, slotFold, centre);
}

IVGShape DrawBottomSideFlap(const DieLineDrawing& drawing, const Bounds& panel, From tabSide) {
    const Carton& box = drawing.box;
    return drawing.ShapedFlap(BottomOf(panel), box.dustFlapDepth, BottomSideFlap(box, panel.width), tabSide);
}

}  // namespace

void DrawTuckEndCarton(const DieLineDrawing& drawing) {
    const Carton& box = drawing.box;
    const auto [panel4, glueFlap] = drawing.DrawWalls();
    const IVGShape above4 = DrawDustFlaps(drawing, TopOf);
    if (box.structure == Structure::TuckBothEnds) {
        DrawDustFlaps(drawing, BottomOf);
        DrawTuckLid(drawing, TopOf(box.panel1), TopOf(box.panel3));
        DrawTuckLid(drawing, BottomOf(box.panel3), BottomOf(box.panel1));
        return;
    }

    DrawBottomSideFlap(drawing, box.panel2, From::Right);
    const IVGShape below4 = DrawBottomSideFlap(drawing, box.panel4, From::Left);
    DrawLockBottom(drawing);
    if (box.cover)
        DrawCover(drawing);
    else
        DrawTuckLid(drawing, TopOf(box.panel1), TopOf(box.panel3));
    glueFlap.put_Name(kGlueFlapName);
    for (const IVGShape& piece : {above4, below4, panel4}) piece.put_Name(kPanel4Name);
}

}  // namespace brisel
