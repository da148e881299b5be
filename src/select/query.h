// Texts in the host's query language.
#pragma once

#include <optional>
#include <string>

#include "host/shape.h"

namespace brisel {

// In what the shapes to be found resemble the reference shape.
struct Likeness {
    bool Any() const {
        return font || fontSize || fill || outlineColour || outlineWidth || size || type || position;
    }

    bool font, fontSize, fill, outlineColour, outlineWidth, size, type, position;
};

// Type and font size are not in the query: the search takes care of them.
std::wstring ShapeQueryBuilder(const IVGShape& reference, const Likeness& likeness);

// One comparison of the outline's width, as the operator typed it.
struct WidthLimit {
    // A lower limit is followed by an upper one.
    bool IsLower() const { return sign == L">=" || sign == L">"; }

    std::wstring sign, millimetres;
};

inline constexpr const wchar_t* kFirstSigns[] = {L">=", L"==", L"<=", L">", L"<"};
inline constexpr const wchar_t* kSecondSigns[] = {L"<=", L"<"};

// Nothing unless the limits that count have a listed sign and a number.
std::optional<std::wstring> WidthQuery(const WidthLimit& first, const WidthLimit& second);

}  // namespace brisel
