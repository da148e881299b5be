#pragma once

#include <array>
#include <string>
#include <string_view>

namespace workbench {

enum class ColourModel { None = 0, Cmyk = 2, Rgb = 5, Grey = 9, Registration = 20, Spot = 25 };

// Conversions are plain formulas: there are no colour profiles.
struct Colour {
    // Percent.
    static Colour Cmyk(int cyan, int magenta, int yellow, int black);
    // 0 to 255.
    static Colour Rgb(int red, int green, int blue);
    static Colour Grey(int level);
    static Colour Spot(std::string name, const Colour& look, int tint);
    static Colour Registration();
    static Colour Black() { return Cmyk(0, 0, 0, 100); }
    // The host's colour text, e.g. "CMYK,USER,100,0,0,0,0"; the empty text is no colour.
    static Colour Parse(std::string_view text);

    std::string Text() const;
    // E.g. "C:0 M:100 Y:0 K:0".
    std::string ValueText() const;
    // An ink's name; the value text of any other colour.
    std::string Name() const;
    bool IsWhite() const;

    // No colour stays none.
    Colour ToCmyk() const;
    Colour ToRgb() const;
    Colour ToGrey() const;
    bool operator==(const Colour&) const = default;

    ColourModel model = ColourModel::None;
    // The model's channels. For an ink, how it looks at full strength, in CMYK.
    std::array<int, 4> channels = {};
    int tint = 100;
    std::string ink;
};

}  // namespace workbench
