/*
 * Builds, reads, writes and converts colours as whole numbers. The factories check ranges, and
 * Parse hands its numbers to them, so text with a value out of range ends in an error too.
 * Conversions chain through one another: grey reaches CMYK through RGB, inks reach RGB through
 * CMYK, and ToGrey starts from RGB. Each step rounds to whole numbers, so a colour sent there and
 * back may shift a little.
 */
#include "model/colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "geometry/error.h"

namespace workbench {
namespace {

// Both ends are allowed.
int Checked(int value, int most) {
    if (value < 0 || value > most)
        throw Error("the colour value " + std::to_string(value) + " is not within 0 to " +
                    std::to_string(most));
    return value;
}

int Nearest(double value) { return int(std::lround(value)); }

// Nothing unless the text is whole numbers between separators.
std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    // Each round reads one number and must then stand at the separator or the end. Empty text,
    // "1,,2", a trailing separator, a space or a number too large for an int gives an empty list.
    // A minus sign is read, and left for Checked to refuse.
    for (const char *at = text.data(), *end = at + text.size();; ++at) {
        const auto result = std::from_chars(at, end, numbers.emplace_back());
        at = result.ptr;
        if (result.ec != std::errc() || (at != end && *at != separator)) return {};
        if (at == end) return numbers;
    }
}

// What follows `prefix`; empty when the text does not start with it.
std::string_view After(std::string_view prefix, std::string_view text) {
    // The empty result makes Numbers return nothing, which is how Parse falls through to its next
    // form.
    return text.starts_with(prefix) ? text.substr(prefix.size()) : std::string_view();
}

std::string Joined(std::span<const int> values, char separator) {
    std::string text;
    // The condition serves as a count of 0 or 1, so the separator goes before every value but the
    // first.
    for (const int value : values) text.append(!text.empty(), separator).append(std::to_string(value));
    return text;
}

std::string Labelled(std::string_view labels, const std::array<int, 4>& values) {
    std::string text;
    // The labels decide how many channels are shown; "RGB" leaves the unused fourth out.
    for (size_t i = 0; i < labels.size(); ++i)
        text.append(i > 0, ' ').append({labels[i], ':'}).append(std::to_string(values[i]));
    return text;
}

}  // namespace

Colour Colour::Cmyk(int cyan, int magenta, int yellow, int black) {
    return {ColourModel::Cmyk,
            {Checked(cyan, 100), Checked(magenta, 100), Checked(yellow, 100), Checked(black, 100)}};
}

Colour Colour::Rgb(int red, int green, int blue) {
    return {ColourModel::Rgb, {Checked(red, 255), Checked(green, 255), Checked(blue, 255)}};
}

Colour Colour::Grey(int level) { return {ColourModel::Grey, {Checked(level, 255)}}; }

Colour Colour::Spot(std::string name, const Colour& look, int tint) {
    // Only the look's CMYK is kept, so a look that is itself a tinted ink is flattened at that
    // tint first.
    return {ColourModel::Spot, look.ToCmyk().channels, Checked(tint, 100), std::move(name)};
}

Colour Colour::Registration() { return {ColourModel::Registration, {100, 100, 100, 100}, 100, "All"}; }

Colour Colour::Parse(std::string_view text) {
    if (text.empty()) return {};
    if (text == "red") return Cmyk(0, 100, 100, 0);
    if (text == "REGISTRATION,USER,All,100") return Registration();
    // A fifth number is accepted, since Text writes one, but its value is ignored.
    if (const auto v = Numbers(After("CMYK,USER,", text), ','); v.size() == 4 || v.size() == 5)
        return Cmyk(v[0], v[1], v[2], v[3]);
    if (const auto v = Numbers(After("RGB,USER,", text), ','); v.size() == 3) return Rgb(v[0], v[1], v[2]);
    if (const auto v = Numbers(After("GRAY,USER,", text), ','); v.size() == 1) return Grey(v[0]);

    // An ink's name may itself hold commas.
    const std::string_view spot = After("SPOT,", text);
    // The name lies between the first and the last comma: "SPOT,0/90/80/0,Red, warm,50" gives the
    // name "Red, warm" and the tint 50. An empty name is refused. Without a comma both searches
    // give npos and first + 1 wraps to 0, so the npos test is needed as well.
    if (const size_t first = spot.find(','), last = spot.rfind(','); last > first + 1 && first != spot.npos) {
        const auto look = Numbers(spot.substr(0, first), '/'), tint = Numbers(spot.substr(last + 1), ',');
        if (look.size() == 4 && tint.size() == 1)
            return Spot(std::string(spot.substr(first + 1, last - first - 1)),
                        Cmyk(look[0], look[1], look[2], look[3]), tint[0]);
    }
    throw Error("\"" + std::string(text) + "\" is not a colour");
}

std::string Colour::Text() const {
    switch (model) {
        case ColourModel::Cmyk: return "CMYK,USER," + Joined(channels, ',') + ",0";
        case ColourModel::Rgb: return "RGB,USER," + Joined(std::span(channels).first(3), ',');
        case ColourModel::Grey: return "GRAY,USER," + std::to_string(channels[0]);
        case ColourModel::Spot:
            return "SPOT," + Joined(channels, '/') + "," + ink + "," + std::to_string(tint);
        case ColourModel::Registration: return "REGISTRATION,USER,All,100";
        default: return "";
    }
}

std::string Colour::ValueText() const {
    switch (model) {
        case ColourModel::Cmyk: return Labelled("CMYK", channels);
        case ColourModel::Rgb: return Labelled("RGB", channels);
        case ColourModel::Grey: return Labelled("G", channels);
        case ColourModel::None: return "";
        default: return ink + " " + std::to_string(tint) + "%";
    }
}

std::string Colour::Name() const { return ink.empty() ? ValueText() : ink; }

bool Colour::IsWhite() const {
    // Compares whole colours, so an ink is not white even at tint 0, and neither is no colour.
    return *this == Cmyk(0, 0, 0, 0) || *this == Rgb(255, 255, 255) || *this == Grey(255);
}

Colour Colour::ToCmyk() const {
    if (model == ColourModel::None || model == ColourModel::Cmyk) return *this;
    if (model == ColourModel::Grey) return ToRgb().ToCmyk();
    if (model != ColourModel::Rgb) {
        // Inks and registration scale their full-strength look: 90 at tint 50 becomes 45.
        const auto tinted = [this](int i) { return Nearest(channels[i] * tint / 100.0); };
        return Cmyk(tinted(0), tinted(1), tinted(2), tinted(3));
    }
    const int brightest = std::max({channels[0], channels[1], channels[2]});
    const auto ink = [&](int i) {
        // Pure black has no brightest channel to divide by; it gets no coloured ink and 100 black.
        // Otherwise RGB 51, 102, 204 gives 100 * 153 / 204 = 75, then 50 and 0, with black 100 -
        // 80 = 20.
        return brightest ? Nearest(100.0 * (brightest - channels[i]) / brightest) : 0;
    };
    return Cmyk(ink(0), ink(1), ink(2), Nearest(100 - brightest / 2.55));
}

Colour Colour::ToRgb() const {
    if (model == ColourModel::None || model == ColourModel::Rgb) return *this;
    if (model == ColourModel::Grey) return Rgb(channels[0], channels[0], channels[0]);
    // Grey has returned above, so this cannot run in a circle with ToCmyk, which calls back here
    // for grey.
    const std::array inks = ToCmyk().channels;
    // Cyan 75 with black 20 lets through 255 * 25 * 80 / 10000 = 51.
    const auto light = [&](int i) { return Nearest(255 * (100 - inks[i]) * (100 - inks[3]) / 10000.0); };
    return Rgb(light(0), light(1), light(2));
}

Colour Colour::ToGrey() const {
    if (model == ColourModel::None) return *this;
    const std::array light = ToRgb().channels;
    // The weights add up to 1, so equal red, green and blue keep their level.
    return Grey(Nearest(0.299 * light[0] + 0.587 * light[1] + 0.114 * light[2]));
}

}  // namespace workbench
