// What the plate and proof exports share.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "host/files.h"

namespace brisel {

struct PageRange {
    int first, last;
};

// An entry of a combo box that can also be typed into.
template <class Value>
struct Option {
    const wchar_t* text;
    Value value;
};

template <class Value, size_t count>
std::vector<const wchar_t*> TextsOf(const Option<Value> (&options)[count]) {
    std::vector<const wchar_t*> texts;
    for (const Option<Value>& option : options) texts.push_back(option.text);
    return texts;
}

// A text that is no entry means the default one.
template <class Value, size_t count>
Value ValueOf(const Option<Value> (&options)[count], std::wstring_view text, int defaultEntry) {
    const auto found = std::ranges::find_if(options, [&](const auto& option) { return text == option.text; });
    return (found == std::end(options) ? options[defaultEntry] : *found).value;
}

IVGExportExtras JpegExtras();

}  // namespace brisel
