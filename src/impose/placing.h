#pragma once

#include "core/shapes.h"

namespace brisel {

// Of a shape or a range, wherever the operator has put the document's reference point.
template <class Artwork>
void PutTopLeftAt(const Artwork& artwork, Point corner) {
    artwork.Move(corner.x - artwork.get_LeftX(), corner.y - artwork.get_TopY());
}

}  // namespace brisel
