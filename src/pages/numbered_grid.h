#pragma once

#include <vector>

#include "arrange/arrange.h"
#include "host/shape.h"

namespace brisel {

// When the N shapes are named vqo1 to vqoN, lays them out in rows of the sizes that vqo1's data value gives
// ("3/3/2") and returns them by number. Otherwise it changes and returns nothing.
std::vector<IVGShape> LayOutNumberedGrid(const IVGShapeRange& shapes, const DistributionValues& values);

}  // namespace brisel
