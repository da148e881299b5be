/*
 * Turns typed text into numbers and numbers into text, without regard to the locale. The parsers
 * share ParseLeading, which reads a number at the start and reports what follows; they differ in
 * how they treat that remainder. Text without a leading number reads as 0, except in
 * ParseWholeText, which returns nothing.
 */
#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "core/strings.h"

namespace brisel {
namespace {

struct Parsed {
    double value = 0;
    bool whole = false;
    // What follows the number.
    std::wstring_view rest;
};

Parsed ParseLeading(std::wstring_view text, std::wstring_view allowed) {
    text = Trim(text);
    // from_chars does not accept a plus sign.
    if (text.starts_with(L'+')) text.remove_prefix(1);
    // Cutting at the first other character keeps words such as "inf" from being read as numbers,
    // and leaves only ASCII to narrow.
    const std::wstring_view lead = text.substr(0, text.find_first_not_of(allowed));
    const std::string digits(lead.begin(), lead.end());
    Parsed parsed;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed.value);
    if (error == std::errc::result_out_of_range) {
        // Beyond what a double holds is as far as a double goes, so that a check of the range refuses it.
        const size_t exponent = digits.find_first_of("eE"), point = digits.find('.');
        // The error does not tell too large from too small. 1e-999 has a minus after the exponent
        // sign and becomes 0; 1e999 becomes the largest double.
        const bool tiny = exponent != digits.npos
                              ? digits[exponent + 1] == '-'
                              : point != digits.npos && digits.find_first_of("123456789") > point;
        const double most = std::numeric_limits<double>::max();
        parsed.value = tiny ? 0 : digits.starts_with('-') ? -most : most;
    }
    const bool read = error == std::errc() || error == std::errc::result_out_of_range;
    // "12 mm" gives 12 with `whole` false and "mm" as the rest.
    parsed.whole = read && size_t(end - digits.data()) == text.size();
    if (read) parsed.rest = Trim(text.substr(size_t(end - digits.data())));
    return parsed;
}

constexpr std::wstring_view kNumberCharacters = L"0123456789.eE+-";

}  // namespace

// Converting a double outside the range of int is undefined, so it is clamped first.
int ToInt(double x) { return std::isnan(x) ? 0 : int(std::clamp<double>(x, INT_MIN, INT_MAX)); }

double RoundTo(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Makes up for binary fractions just below a half: 1.005 to two places gives 1.01. The
    // negative nudge sends -2.5 to -3, so halves move away from zero on both sides.
    const double nudge = x >= 0 ? 1e-7 : -1e-7;
    return std::floor((x + 5 / (scale * 10)) * scale + nudge) / scale;
}

double ParseNumber(std::wstring_view text) { return ParseLeading(text, kNumberCharacters).value; }

// Point and exponent are not allowed here, so "3.7" gives 3 and "1e3" gives 1.
int ParseInteger(std::wstring_view text) { return ToInt(ParseLeading(text, L"0123456789-").value); }

std::optional<double> ParseWholeText(std::wstring_view text) {
    const Parsed parsed = ParseLeading(text, kNumberCharacters);
    return parsed.whole ? std::optional(parsed.value) : std::nullopt;
}

std::optional<double> ParseTypedNumber(std::wstring_view text) {
    const Parsed parsed = ParseLeading(text, kNumberCharacters);
    // "1,5" leaves ",5" and is refused, while "12 mm" passes as 12.
    if (!parsed.rest.empty() &&
        std::wstring_view(L"0123456789.,，．").find(parsed.rest[0]) != std::wstring_view::npos)
        return std::nullopt;
    return parsed.value;
}

std::wstring DoubleToString(double x) {
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), x, std::chars_format::general, 6).ptr};
}

std::wstring IntToString(int value) {
    char digits[16];
    return {digits, std::to_chars(digits, std::end(digits), value).ptr};
}

}  // namespace brisel
