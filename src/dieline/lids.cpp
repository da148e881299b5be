#include "dieline/lids.h"

namespace brisel {
namespace {

using Addition = DieLineDrawing::Addition;

// A slit or a slot is this much longer at each end than what goes through it.
constexpr double kPlay = 1;
constexpr double kNotchRadius = 7;

// The middle of the tuck's fold is set back by one caliper, which leaves a cut at each end for the dust flaps
// to catch in.
void CutSlitLock(const DieLineDrawing& drawing, const Fold& crease, IVGShape& lid, IVGShape& tuck) {
    const Carton& box = drawing.box;
    if (box.caliper == 0) return;
    const IVGShape strip = drawing.Flap(crease.Inset(box.slitLockLength).Beyond(-box.caliper), box.caliper);
    drawing.Trim(lid, strip);
    drawing.Weld(tuck, strip);
}

// The tab of a safety lock: half of it is cut out of the wall, and half stands out beyond `middle`.
IVGShape DrawLockTab(const DieLineDrawing& drawing, const Fold& middle, double centre) {
    const Carton& box = drawing.box;
    return drawing.Flap(middle.Around(centre, box.lockWidth).Beyond(-box.lockDepth), 2 * box.lockDepth,
                        Rounding::Tab);
}

// The board within a slit stays with the lid when the tuck is folded.
void GiveToLid(const DieLineDrawing& drawing, const IVGShape& slit, IVGShape& lid, IVGShape& tuck) {
    drawing.Trim(tuck, slit);
    drawing.Weld(lid, slit, Addition::Keep);
}

void CutNotchedSlit(const DieLineDrawing& drawing, const Fold& base, IVGShape& lid, IVGShape& tuck) {
    IVGShape slit = drawing.Slot(base.Flap(drawing.box.slitHeight));
    Fold diameter = base.Around(base.Width() / 2, 2 * kNotchRadius);
    diameter.outward = -base.outward;
    drawing.Weld(slit, drawing.HalfDisc(diameter));
    GiveToLid(drawing, slit, lid, tuck);
}

// A cut as long as the tab is wide, flaring at both ends, and open towards the tuck.
void CutPlainSlit(const DieLineDrawing& drawing, const Fold& base, IVGShape& lid, IVGShape& tuck) {
    struct Nodes {
        int baseLeft, baseRight, afterOpening;
    };
    constexpr Nodes kTop{1, 2, 4}, kBottom{4, 3, 2};
    constexpr int kLastOfBrokenPath = 5;
    const Nodes& nodes = base.outward == Fold::kUp ? kTop : kBottom;

    const IVGShape slit = drawing.Flap(base, drawing.box.slitHeight);
    slit.ConvertToCurves();
    NodeOf(slit, nodes.baseLeft).Move(kPlay, 0);
    NodeOf(slit, nodes.baseRight).Move(-kPlay, 0);
    GiveToLid(drawing, slit, lid, tuck);
    NodeOf(slit, nodes.afterOpening).BreakPathHere();
    NodeOf(slit, kLastOfBrokenPath).Delete();
}

// The slit that takes a safety lock's tab; `base` is the line of its edge on the lid's side.
void CutLockSlit(const DieLineDrawing& drawing, const Fold& base, double centre, IVGShape& lid,
                 IVGShape& tuck) {
    const Carton& box = drawing.box;
    const Fold edge = base.Around(centre, box.lockWidth + 2 * kPlay);
    if (box.Simple())
        drawing.Flap(edge, box.slitHeight);
    else if (box.fingerNotch)
        CutNotchedSlit(drawing, edge, lid, tuck);
    else
        CutPlainSlit(drawing, edge, lid, tuck);
}

// A hole in the cover, and in the lid under it two slots that hold the ends of a carrying strap.
void DrawHandle(const DieLineDrawing& drawing, const Fold& coverMiddle, const Fold& innerMiddle) {
    constexpr double kLength = 110, kWidth = 20, kBar = 8;
    constexpr int kCorner = 5;
    const double centre = drawing.box.length / 2;
    const auto across = [](const Fold& middle) { return middle.Beyond(-kWidth / 2).Flap(kWidth); };
    drawing.Rectangle(across(coverMiddle.Around(centre, kLength)), {kCorner, kCorner, kCorner, kCorner});
    for (const double side : {-1, 1})
        drawing.Rectangle(across(innerMiddle.Around(centre + side * (kLength - kBar) / 2, kBar)));
}

}  // namespace

void DrawTuckLid(const DieLineDrawing& drawing, const Fold& hinge, const Fold& mouth) {
    const Carton& box = drawing.box;
    const Fold crease = hinge.Beyond(box.width);
    IVGShape lid = drawing.Flap(hinge, box.width);
    IVGShape tuck = drawing.Flap(crease.Inset(box.caliper), box.tuckDepth, Rounding::Full);
    if (!box.cover) CutSlitLock(drawing, crease, lid, tuck);
    if (!box.safetyLock) return;
    for (const double centre : box.LockCentres(box.lockWidth)) {
        DrawLockTab(drawing, mouth, centre);
        CutLockSlit(drawing, box.Simple() ? crease : crease.Beyond(-box.slitHeight), centre, lid, tuck);
    }
}

void DrawCover(const DieLineDrawing& drawing) {
    const Carton& box = drawing.box;
    const Fold hinge = TopOf(box.panel1), crease = hinge.Beyond(box.width), mouth = TopOf(box.panel3);
    // A slotted carton's inner lid keeps its full depth unless a tuck has to clear the wall, and its tabs are
    // centred on their slots.
    const double innerDepth = box.Slotted() ? box.width : box.innerLidDepth;
    const Fold tabMiddle = mouth.Beyond(box.Slotted() ? box.slitHeight / 2 : 0);

    IVGShape lid = drawing.Flap(hinge, box.width);
    drawing.Flap(mouth, box.secondTuck ? box.innerLidDepth : innerDepth);
    if (box.secondTuck) drawing.Flap(mouth.Beyond(box.innerLidDepth), box.tuckDepth, Rounding::Tuck);
    if (box.handle) DrawHandle(drawing, hinge.Beyond(box.width / 2), mouth.Beyond(innerDepth / 2));

    for (const double centre : box.LockCentres(box.narrowTuckWidth)) {
        IVGShape tuck = drawing.Flap(crease.Around(centre, box.narrowTuckWidth), box.tuckDepth,
                                     box.doubleLock ? Rounding::Tuck : Rounding::Full);
        IVGShape slot =
            drawing.Slot(mouth.Around(centre, box.narrowTuckWidth + 2 * kPlay).Flap(box.slitHeight));
        drawing.Trim(slot, DrawLockTab(drawing, tabMiddle, centre));
        CutLockSlit(drawing, crease, centre, lid, tuck);
    }
}

}  // namespace brisel
