// Shaping one shape with another. The result is a new shape that looks like the target and lies just in front
// of it; there is none when nothing is left.
#pragma once

#include "model/shape.h"

namespace workbench {

struct Keeping {
    bool source = false, target = false;
};

// A bitmap is cropped, and a group is cut member by member.
ShapePtr Trim(Shape& source, Shape& target, Keeping keeping);
ShapePtr Intersect(Shape& source, Shape& target, Keeping keeping);
// A group becomes one curve, which looks like its hindmost member.
ShapePtr Weld(Shape& source, Shape& target, Keeping keeping);

// A plain line at a distance around the shape, and just in front of it; inside it for a negative distance.
ShapePtr DrawContour(const Shape& shape, double distance);

}  // namespace workbench
