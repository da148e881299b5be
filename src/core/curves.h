#pragma once

#include "host/shape.h"

namespace brisel {

// Converts the texts, ellipses, rectangles, polygons and dimension lines among the shapes, and leaves the
// others alone. It does not look into groups or containers.
void ConvertAllToCurves(const IVGShapeRange& shapes);

}  // namespace brisel
