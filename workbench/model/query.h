#pragma once

#include <functional>

#include "model/shape.h"

namespace workbench {

using Query = std::function<bool(const Shape&)>;

// The empty text matches every shape; one that does not parse is an error.
Query ParseQuery(std::string_view text);

}  // namespace workbench
