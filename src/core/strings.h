#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisel {

// Empty pieces are kept, except the one after the last delimiter.
std::vector<std::wstring> SplitString(std::wstring_view text, std::wstring_view delimiter);

// Without the white space around it.
std::wstring_view Trim(std::wstring_view text);

// Only the Latin capitals change.
std::wstring LowerCase(std::wstring text);

// A value in the host's search, between single quotes: font, ink and shape names come from the customer's
// file, and may hold anything.
std::wstring Quoted(std::wstring_view text);

inline bool Contains(std::wstring_view text, std::wstring_view part) { return text.find(part) != text.npos; }

// The local date, as in "2024-3-5".
std::wstring Today();

// Narrow text is in the machine's ANSI code page (GBK).
std::wstring WideFromNarrow(std::string_view text);
std::string NarrowFromWide(std::wstring_view text);

}  // namespace brisel
