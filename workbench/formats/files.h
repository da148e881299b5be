// Whole files, by UTF-8 paths.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "geometry/error.h"

namespace workbench {

std::filesystem::path ToPath(std::string_view text);
std::string FromPath(const std::filesystem::path& path);

std::string ReadWholeFile(const std::string& path);
// Writes beside the target and renames into place, so a failure leaves the old file whole and no partial one.
void WriteWholeFile(const std::string& path, const std::function<void(std::ostream&)>& write);

// Runs `parse` on a file's bytes, and names the file in its errors.
template <class Parse>
auto ParseFile(const std::string& path, Parse parse) {
    const std::string bytes = ReadWholeFile(path);
    try {
        if (bytes.empty()) throw Error("the file is empty");
        return parse(bytes);
    } catch (const Error& error) {
        throw Error(path + ": " + error.what());
    }
}

}  // namespace workbench
