#pragma once

#include "geometry/path.h"
#include "model/style.h"

namespace workbench {

// How many half widths a mitre may reach out from its corner.
double MitreRatio(const Outline& outline);
// The area that an outline covers along a path, as polygons within `tolerance`.
Path StrokedArea(const Path& path, const Outline& outline, double tolerance);

}  // namespace workbench
