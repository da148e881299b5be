// The order in which a person reads the selected shapes. A shape that lies in no row or column is left out.
// After a message that says why, the order is empty.
#pragma once

#include <vector>

#include "host/shape.h"

namespace brisel {

// Rows from the top, each from the left. Shapes that distribute and align has turned get that window's angle
// first; shapes that are all numbered by name are laid out in their grid and come in the order of their
// numbers.
std::vector<IVGShape> OrderLeftToRight();
// Columns from the left, each from the top.
std::vector<IVGShape> OrderTopToBottom();

}  // namespace brisel
