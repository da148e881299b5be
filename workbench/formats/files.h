// Whole files, by UTF-8 paths.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "geometry/error.h"

namespace workbench {

std::filesystem::path ToPath(std::string_view text);
std::string FromPath(const std::filesystem::path& path);

// Refuses a file too large to hold.
std::ifstream OpenWholeFile(const std::string& path, uintmax_t& size);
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

// The same for a reader that takes the open file a piece at a time.
template <class Parse>
auto ParseFileAsRead(const std::string& path, Parse parse) {
    uintmax_t size = 0;
    std::ifstream file = OpenWholeFile(path, size);
    try {
        if (size == 0) throw Error("the file is empty");
        return parse(file);
    } catch (const Error& error) {
        throw Error(path + ": " + error.what());
    }
}

}  // namespace workbench
