#pragma once

#include <string>
#include <string_view>

namespace workbench {

// Group 4 fax compression, in which line art comes. Gives a bit a pixel, set where it is black, with each row
// starting on a byte; with `aligned` the coded rows do too.
std::string DecodeFax(std::string_view bytes, int width, int height, bool aligned);

}  // namespace workbench
