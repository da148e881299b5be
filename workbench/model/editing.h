// The host's operations on sets of shapes. Deleted shapes are passed over, and a shape that lies inside
// another of the set is dealt with once, as part of that one.
#pragma once

#include "model/document.h"

namespace workbench {

// Those that are not deleted, in the same order.
Shapes Living(const Shapes& shapes);
// The living ones that do not lie inside another of them, in the same order.
Shapes Outermost(const Shapes& shapes);
// The outermost ones, back to front through pages, layers and groups.
Shapes InStackingOrder(const Shapes& shapes);
Box BoundsOf(const Shapes& shapes);

void Transform(const Shapes& shapes, const Matrix& matrix);
void Move(const Shapes& shapes, Point by);
// About the document's reference point. A side of no length keeps none.
void Stretch(const Shapes& shapes, double factorX, double factorY);
void Resize(const Shapes& shapes, double width, double height);
// As one object. The host's code: 1 left, 2 right, 3 centre, plus 4 top, 8 bottom, 12 middle.
void Align(const Shapes& shapes, int code, const Box& reference);

// The copies go on top of their originals' lists, and are returned in the originals' order.
Shapes Duplicate(const Shapes& shapes, Point offset);
// A group that loses its last member goes too, here and below.
void Delete(const Shapes& shapes);
// On top, keeping their order among themselves.
void MoveInto(const Shapes& shapes, ShapeList& list);
enum class Side { Behind, InFront };
void PlaceBeside(const Shapes& shapes, Side side, const Shape& reference);
// For a shape that is nowhere yet.
void PlaceInFrontOf(Shape& shape, const Shape& reference);
// Each within its own list.
void SendToEnd(const Shapes& shapes, Side side);

// The group stands where its frontmost member stood, and takes the members' place in the selection.
// None for no shapes.
ShapePtr Group(const Shapes& shapes);
// Opens one level and returns what is there afterwards, each group's members front first.
Shapes Ungroup(const Shapes& shapes);
// Puts a container's contents just in front of it and returns them, front first.
Shapes ExtractContents(Shape& container);

}  // namespace workbench
