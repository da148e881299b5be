// A carton's measures, from what the operator typed to where its panels stand. Lengths are millimetres, from
// the lower-left corner of panel 1.
#pragma once

#include <string>
#include <vector>

#include "host/codes.h"

namespace brisel {

enum class BoxType { FoldingCarton, SlottedCarton };
// The first three close a tuck-end carton, the other two a slotted one.
enum class Structure { TuckBothEnds, LockBottom, FlatBottom, HalfFlaps, FullFlaps };
// The last two allow for the board's caliper, taking the dimensions as inside or as outside ones.
enum class DrawingMode { Simple, Normal, Corrected, CorrectedOutside };

struct DieLineParameters {
    bool Slotted() const { return structure >= Structure::HalfFlaps; }
    bool Simple() const { return mode == DrawingMode::Simple; }
    bool Corrected() const { return mode >= DrawingMode::Corrected; }

    Structure structure;
    DrawingMode mode;
    std::wstring material;
    double length, width, height;
    double dustFlapDepth, typedGlueWidth, tuckDepth;
    // The tab of the lock bottom, and that of the safety lock.
    double bottomTabDepth, bottomTabWidth, lockDepth, lockWidth;
    // The width of a cover's tuck, and how far each of two locks stands from the side of its panel.
    double narrowTuckWidth, lockMargin;
    bool safetyLock, fingerNotch, doubleLock, cover, handle, secondTuck;
};

// A level crease, and the way that a flap on it points.
struct Fold {
    static constexpr double kUp = 1, kDown = -1;

    double Width() const { return right - left; }
    double Centre() const { return (left + right) / 2; }
    // The parallel crease that far out; a negative distance goes back into the panel.
    Fold Beyond(double distance) const { return {left, right, y + outward * distance, outward}; }
    Fold Inset(double margin) const { return {left + margin, right - margin, y, outward}; }
    // The stretch of that width whose middle is `centre` from the left end.
    Fold Around(double centre, double width) const {
        return {left + centre - width / 2, left + centre + width / 2, y, outward};
    }
    Bounds Flap(double depth) const { return {left, outward == kUp ? y : y - depth, Width(), depth}; }

    double left, right, y, outward;
};

inline Fold TopOf(const Bounds& panel) { return {panel.left, panel.Right(), panel.Top(), Fold::kUp}; }
inline Fold BottomOf(const Bounds& panel) { return {panel.left, panel.Right(), panel.bottom, Fold::kDown}; }

struct Carton : DieLineParameters {
    explicit Carton(const DieLineParameters& parameters);

    // The middles of the one or two locks of that width, from the left of their panel.
    std::vector<double> LockCentres(double lock) const;
    // How much narrower panel 4 is than panel 2.
    double Shortfall() const { return width - panel4.width; }

    double caliper;
    // How far a flap's side stands back from the end of its fold.
    double flapInset;
    // The cut at each end of a tuck's fold, and the dust flap's shoulder that catches in it.
    double slitLockLength;
    // Of the slit that takes a safety lock's tab, and of the slot that takes a cover's tuck.
    double slitHeight;
    // The four walls from the left, length and width in turn. The glue flap hangs on the left of the first.
    Bounds panel1, panel2, panel3, panel4, glueFlap;
    // From the fold of the lid under a cover to that of its own tuck.
    double innerLidDepth;
};

}  // namespace brisel
