// Closed outlines of straight edges, and making them fit for shaping.
#pragma once

#include <vector>

#include "geometry/plane.h"

namespace workbench {

// The last point is joined to the first.
using Ring = std::vector<Point>;

// Positive when it runs counter-clockwise.
double SignedArea(const Ring& ring);
// Without the points that lie on a straight edge.
Ring Corners(const Ring& ring);
// The outline of what the rings fill, as loops that cross neither themselves nor each other. Outer ones run
// clockwise, and holes the other way.
std::vector<Ring> Untangled(std::vector<Ring> rings, bool nonZero);
// Where the two run within reach of each other, gives them the very same points; only `moved` gives way.
void Fuse(std::vector<Ring>& fixed, std::vector<Ring>& moved, double reach);

}  // namespace workbench
