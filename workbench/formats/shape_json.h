// Shapes in a document. Written by hand, a shape is placed from the page's lower-left corner. Saved, it has
// its body in its own coordinates and a "matrix" from those to the page's centre, which loses nothing.
#pragma once

#include "formats/json_fields.h"
#include "model/shape.h"

namespace workbench {

struct ShapeReading {
    // Where the files that shapes name are looked for.
    std::string folder;
    Point lowerLeft;
    int depth = 0;
};

void ReadShapes(const Field& field, ShapeList& list, ShapeReading reading);
Json WriteShapes(const ShapeList& list);

}  // namespace workbench
