/*
 * Text helpers that work on their arguments alone: splitting, trimming, quoting, the date, and
 * conversion to and from the ANSI code page.
 */
#include "core/strings.h"

#include <windows.h>

namespace brisel {

std::vector<std::wstring> SplitString(std::wstring_view text, std::wstring_view delimiter) {
    std::vector<std::wstring> pieces;
    // An empty delimiter would match at 0 for ever, so it skips the loop and the text stays one
    // piece. With a comma, "a,,b" gives "a", "" and "b".
    for (size_t at; !delimiter.empty() && (at = text.find(delimiter)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    if (!text.empty()) pieces.emplace_back(text);
    return pieces;
}

std::wstring_view Trim(std::wstring_view text) {
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    // The result is a view into the caller's text, which must outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::wstring LowerCase(std::wstring text) {
    for (wchar_t& letter : text)
        if (letter >= L'A' && letter <= L'Z') letter += L'a' - L'A';
    return text;
}

std::wstring Quoted(std::wstring_view text) {
    std::wstring quoted = L"'";
    // A quote inside is doubled so that it does not end the value: it's becomes 'it''s'.
    for (const wchar_t c : text) quoted.append(c == L'\'' ? 2 : 1, c);
    return quoted + L"'";
}

std::wstring Today() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return std::to_wstring(now.wYear) + L"-" + std::to_wstring(now.wMonth) + L"-" + std::to_wstring(now.wDay);
}

std::wstring WideFromNarrow(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    // No byte yields more than one wide character, so the first size is enough; this cuts it to
    // the count written.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), wide.data(), int(wide.size())));
    return wide;
}

std::string NarrowFromWide(std::wstring_view text) {
    std::string narrow(text.size() * 3, '\0');
    narrow.resize(WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), narrow.data(),
                                      int(narrow.size()), nullptr, nullptr));
    return narrow;
}

}  // namespace brisel
