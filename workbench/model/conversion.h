// Turning shapes into plainer ones.
#pragma once

#include "model/shape.h"

namespace workbench {

// In place. What needs more than one curve becomes a group of them; a bitmap or a guide stays what it is.
void ConvertToCurves(Shape& shape);
// In place, a symbol or an effect becomes a group of the shapes that draw it.
void ConvertToGroup(Shape& shape);
// An effect becomes a group, a group is opened, and a curve becomes one curve for each subpath.
void BreakApart(Shape& shape);
// One curve of all their subpaths, which looks like the last and takes its place. None for no shapes.
ShapePtr Combine(const Shapes& shapes);

// The shapes that draw these, back to front within each: members stand for what has members.
Shapes Leaves(const Shapes& shapes);

}  // namespace workbench
