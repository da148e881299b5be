/*
 * Opens, reads and replaces whole files, converting paths from UTF-8, and turns failures into
 * Errors that name the path.
 */
#include "formats/files.h"

#include <fstream>

namespace workbench {
namespace fs = std::filesystem;

// Text given as char8_t is taken as UTF-8 on every platform, where plain char would follow the
// system's encoding on Windows.
fs::path ToPath(std::string_view text) { return std::u8string(text.begin(), text.end()); }

std::string FromPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::ifstream OpenWholeFile(const std::string& path, uintmax_t& size) {
    constexpr uintmax_t kLargest = uintmax_t(2) << 30;
    std::error_code failure;
    size = fs::file_size(ToPath(path), failure);
    std::ifstream file(ToPath(path), std::ios::binary);
    // file_size reports a failure as the largest value, so this test must come before that of the
    // size.
    if (failure || !file) throw Error("cannot read " + path);
    if (size >= kLargest) throw Error(path + " is too large");
    return file;
}

std::string ReadWholeFile(const std::string& path) {
    uintmax_t size = 0;
    std::ifstream file = OpenWholeFile(path, size);
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), std::streamsize(size))) throw Error("cannot read " + path);
    return bytes;
}

void WriteWholeFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    const fs::path partial = ToPath(path + ".partial");
    std::error_code failure;
    try {
        std::ofstream file(partial, std::ios::binary);
        if (file) write(file);
        // Closing writes out what is buffered and may fail, so the stream is tested after it and
        // before the rename.
        file.close();
        if (file) fs::rename(partial, ToPath(path), failure);
        if (!file || failure) throw Error("cannot write " + path);
    } catch (...) {
        fs::remove(partial, failure);
        throw;
    }
}

}  // namespace workbench
