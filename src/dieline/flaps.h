// The outlines of the flaps that are not rectangles. Each is drawn on its fold: x runs along the fold from
// one of its ends, and y away from the panel.
#pragma once

#include <optional>

#include "dieline/carton.h"

namespace brisel {

// A node of a closed outline. With control points the segment that arrives at it is a Bézier curve.
struct FlapNode {
    struct Controls {
        Point first, second;
    };
    Point at;
    std::optional<Controls> controls;
};
using FlapOutline = std::vector<FlapNode>;

// Starts at the lid's side, where it stands back by `inset`, and ends with the shoulder that catches the
// tuck.
FlapOutline DustFlap(const Carton& box, double panelWidth, double inset);

// The lock bottom. A side flap starts at the side of the tab; the tab stands on the free edge of its flap.
FlapOutline BottomSideFlap(const Carton& box, double panelWidth);
FlapOutline BottomTabFlap(const Carton& box);
FlapOutline BottomLockTab(const Carton& box, double tabWidth);
FlapOutline BottomSlotFlap(const Carton& box);

// On a narrow panel of a slotted carton.
FlapOutline FullFlap(const Carton& box, double foldWidth);
FlapOutline HalfFlap(const Carton& box, double foldWidth);

enum class From { Left, Right };
// In the die line's coordinates, starting from that end of the fold.
FlapOutline OnFold(FlapOutline outline, const Fold& fold, From end = From::Left);

}  // namespace brisel
