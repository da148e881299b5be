#include "dieline/lids.h"

#include <algorithm>
#include <array>
#include <optional>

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
constexpr double kHandleLength = 110, kHandleWidth = 20, kBar = 8;

std::array<double, 2> BarCentres(const Carton& box) {
    const double centre = box.length / 2, apart = (kHandleLength - kBar) / 2;
    return {centre - apart, centre + apart};
}

void DrawHandle(const DieLineDrawing& drawing, const Fold& coverMiddle, const Fold& innerMiddle) {
    constexpr int kCorner = 5;
    const auto across = [](const Fold& middle) {
        return middle.Beyond(-kHandleWidth / 2).Flap(kHandleWidth);
    };
    drawing.Rectangle(across(coverMiddle.Around(drawing.box.length / 2, kHandleLength)),
                      {kCorner, kCorner, kCorner, kCorner});
    for (const double centre : BarCentres(drawing.box))
        drawing.Rectangle(across(innerMiddle.Around(centre, kBar)));
}

bool DrawsCover(const Carton& box) { return box.cover && box.structure != Structure::TuckBothEnds; }

// The lid under the cover. A slotted carton's keeps its full depth unless a tuck has to clear the wall.
double InnerLidDepth(const Carton& box) {
    return box.Slotted() && !box.secondTuck ? box.width : box.innerLidDepth;
}

// How far beyond the inner lid's fold a cover's lock tab has its middle. A slotted carton's is centred on its
// slot.
double TabRise(const Carton& box) { return box.Slotted() ? box.slitHeight / 2 : 0; }

// A stretch across a panel, from its left side.
struct Span {
    bool Within(const Span& other) const { return left > other.left && right < other.right; }
    bool Meets(const Span& other) const { return left <= other.right && other.left <= right; }
    double left, right;
};

Span Around(double centre, double width) { return {centre - width / 2, centre + width / 2}; }

// Each slit leaves board of its tuck on both sides, and two slits do not run into each other.
bool SlitsFit(const Carton& box) {
    const bool cover = DrawsCover(box);
    const std::vector<double> centres = box.LockCentres(cover ? box.narrowTuckWidth : box.lockWidth);
    std::optional<Span> before;
    for (const double centre : centres) {
        const Span slit = Around(centre, box.lockWidth + 2 * kPlay);
        const Span tuck =
            cover ? Around(centre, box.narrowTuckWidth) : Span{box.caliper, box.length - box.caliper};
        if (!slit.Within(tuck) || (before && before->Meets(slit))) return false;
        before = slit;
    }
    return true;
}

// The hole and the strap slots stay on their lids and clear of the locks: of the finger notches under the
// slits at the cover's fold, and of the tabs and slots at the inner lid's.
const wchar_t* WhyNoHandle(const Carton& box) {
    const double notch = box.fingerNotch && !box.Simple() ? kNotchRadius : 0;
    const double innerDepth = InnerLidDepth(box), barsFrom = (innerDepth - kHandleWidth) / 2;
    const Span hole = Around(box.length / 2, kHandleLength);
    if (!hole.Within({0, box.length}) || box.width <= kHandleWidth || innerDepth <= kHandleWidth)
        return L"盒盖放不下提手（110 x 20mm），请取消提手！";
    // Whether a strap slot comes within `reach` of the inner lid's fold over that stretch.
    const auto reaches = [&](double centre, double width, double reach) {
        return barsFrom <= reach && std::ranges::any_of(BarCentres(box), [&](double bar) {
                   return Around(bar, kBar).Meets(Around(centre, width));
               });
    };
    for (const double centre : box.LockCentres(box.narrowTuckWidth)) {
        const bool onNotch =
            hole.Meets(Around(centre, 2 * notch)) && (box.width + kHandleWidth) / 2 >= box.width - notch;
        if (onNotch || reaches(centre, box.lockWidth, TabRise(box) + box.lockDepth) ||
            reaches(centre, box.narrowTuckWidth + 2 * kPlay, box.slitHeight))
            return L"提手会切到锁扣或手指位，请取消提手或减小锁扣 H！";
    }
    return nullptr;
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
    const double innerDepth = InnerLidDepth(box);
    const Fold tabMiddle = mouth.Beyond(TabRise(box));

    IVGShape lid = drawing.Flap(hinge, box.width);
    drawing.Flap(mouth, innerDepth);
    if (box.secondTuck) drawing.Flap(mouth.Beyond(innerDepth), box.tuckDepth, Rounding::Tuck);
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

const wchar_t* WhyLocksDoNotFit(const Carton& box) {
    if ((box.safetyLock || DrawsCover(box)) && !SlitsFit(box))
        return L"锁扣放不进插舌，请检查锁扣 W、位置和插口大小！";
    return DrawsCover(box) && box.handle ? WhyNoHandle(box) : nullptr;
}

}  // namespace brisel
