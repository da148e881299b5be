// Converts bitmaps to another image mode, and vector colours to CMYK or to grey.
#pragma once

#include <string>

#include "colour/colour.h"

namespace brisel {

inline constexpr wchar_t kCmykMode[] = L"CMYK颜色";
inline constexpr wchar_t kRgbMode[] = L"RGB颜色";
inline constexpr wchar_t kGreyMode[] = L"灰度";

struct Conversion {
    ImageMode targetMode;
    int dpi;
    // kEveryBitmap, kCmykMode or kRgbMode; any other text takes no bitmap.
    std::wstring sourceFilter;
    ConversionKind kind;
    bool keepResolution;
};

// With its members and contents. A shape that the host fails on is passed over.
void ConvertShape(const IVGShape& shape, const Conversion& how);

void RunColourConversion(const Conversion& how, bool allPages);

}  // namespace brisel
