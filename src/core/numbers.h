// Numbers to and from text, independent of the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisel {

// Cuts toward zero. A number too large for an integer saturates, and NaN gives 0.
int ToInt(double x);

// Rounds half away from zero.
double RoundTo(double x, int decimals);

// The number that the text starts with, or 0. Always finite.
double ParseNumber(std::wstring_view text);
// The whole number that the text starts with, or 0: "5.5" and "5e3" give 5.
int ParseInteger(std::wstring_view text);
// As ParseNumber, but nothing where more of a number follows the one that the text starts with, as in "1,5"
// or "1,200", which would read as another number; a unit after it, as in "3mm", is no part of it.
std::optional<double> ParseTypedNumber(std::wstring_view text);
// Nothing unless the text, but for blanks around it, is one number.
std::optional<double> ParseWholeText(std::wstring_view text);

// Six significant digits: 3.0 gives "3", 1234.568 gives "1234.57".
std::wstring DoubleToString(double x);
std::wstring IntToString(int value);

}  // namespace brisel
