// Between the workbench's UTF-8 and Windows' UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace workbench {

std::wstring Wide(std::string_view text);
std::string Utf8(std::wstring_view text);

}  // namespace workbench
