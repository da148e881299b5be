// Paths as text: "M 10 10 L 40 10 C 45 10 50 15 50 20 Z". A leading N asks for the non-zero winding rule.
#pragma once

#include <string>
#include <string_view>

#include "geometry/path.h"

namespace workbench {

Path ParsePath(std::string_view text);
// It parses to exactly the same path.
std::string PathText(const Path& path);

}  // namespace workbench
