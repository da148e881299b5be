// Repeats a die line in columns and rows, nested so that as little board as possible is wasted.
#pragma once

#include "dieline/carton.h"
#include "host/shape.h"

namespace brisel {

// The last two turn every second row, so that its lids reach in between those of the row below. Staggering
// also moves that row's panel 4 to the other end of the blank, so that the columns keep straight sides.
enum class Arrangement { Straight, Interlocked, Staggered };

struct DieLineLayout {
    // None when either count is not positive.
    double Copies() const { return across > 0 && down > 0 ? double(across) * down : 0; }

    Arrangement arrangement;
    int across, down;
    double gapAcross, gapDown;
};

// The die line becomes the first copy. Returns the group of all of them.
IVGShape ImposeDieLine(const IVGShape& dieLine, const Carton& box, const DieLineLayout& layout);

}  // namespace brisel
