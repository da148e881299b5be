// Whole files, by UTF-8 paths.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace workbench {

std::filesystem::path ToPath(std::string_view text);
std::string FromPath(const std::filesystem::path& path);

std::string ReadWholeFile(const std::string& path);
// Writes beside the target and renames into place, so a failure leaves the old file whole and no partial one.
void WriteWholeFile(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace workbench
