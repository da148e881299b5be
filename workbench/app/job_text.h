#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace workbench {

// A job line's words, without its comment.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace workbench
