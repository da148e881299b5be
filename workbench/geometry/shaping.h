// Cutting, joining and offsetting paths. What is cut comes back as straight segments, within 0.005 mm.
#pragma once

#include <span>

#include "geometry/path.h"

namespace workbench {

// Closed subpaths count as the area that they fill. The target's other subpaths are cut as lines; edges that
// lie within 0.001 mm of each other are one edge. A target that loses nothing comes back as it is.
Path Trimmed(const Path& target, const Path& cutter);
Path Intersected(const Path& target, const Path& cutter);
// Lines are taken along as they are.
Path Welded(std::span<const Path> paths);
// The outline at a distance around the path, with round corners and ends; inside it for a negative one.
Path ContourAround(const Path& path, double distance);

}  // namespace workbench
