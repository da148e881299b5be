/*
 * Converts between UTF-8 and UTF-16 through Windows, each time into a string of the largest size
 * possible, which is then cut to the count that the call returns.
 */
#include "automation/unicode.h"

#include <windows.h>

namespace workbench {

std::wstring Wide(std::string_view text) {
    // One byte of UTF-8 gives at most one UTF-16 unit.
    std::wstring wide(text.size(), L'\0');
    // The Windows call treats a length of 0 as an error, so empty text skips it.
    if (!text.empty())
        wide.resize(
            MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
    return wide;
}

std::string Utf8(std::wstring_view text) {
    // A unit takes at most three bytes; a surrogate pair takes four for its two units.
    std::string narrow(text.size() * 3, '\0');
    if (!text.empty())
        narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(),
                                          int(narrow.size()), nullptr, nullptr));
    return narrow;
}

}  // namespace workbench
