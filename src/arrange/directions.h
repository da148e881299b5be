#pragma once

#include <cmath>
#include <numbers>

#include "host/codes.h"

namespace brisel {

// The vector of that length in a direction given in degrees.
inline Point Towards(double degrees, double length) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians) * length, std::sin(radians) * length};
}

}  // namespace brisel
