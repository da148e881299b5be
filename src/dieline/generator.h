#pragma once

#include <optional>

#include "dieline/imposition.h"

namespace brisel {

// Draws the die line at the page's lower-left corner, imposes it if there is a layout, and selects the
// result.
void GenerateDieLine(const DieLineParameters& parameters, const std::optional<DieLineLayout>& layout);

}  // namespace brisel
