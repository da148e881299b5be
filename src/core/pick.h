// Finds the shape under a point that the operator clicked.
#pragma once

#include "host/application.h"

namespace brisel {

// The last shape that a pick found.
inline IVGShape PickedShape;

// The topmost shape at the point, counting unfilled ones as filled; it does not become PickedShape.
IVGShape TopShapeAround(Point point);

// The topmost shape that a click at the point hits, or none; it does not become PickedShape.
IVGShape ShapeClickedAt(Point point);

// Both are false, and leave PickedShape as it was, on empty paper.
bool PickTopShapeAt(Point point);
// Descends one level into a group, into a container, and one level into a group inside that.
bool PickInnerShapeAt(Point point);

// Waits for a click and picks the topmost shape there. False when the operator gives up, too.
bool PickClickedShape();

}  // namespace brisel
