/*
 * Checks the helpers for numbers, text, colour descriptions and swatches against fixed results.
 * Several tests walk a table and stream the input into the failure message, so a new case there is
 * one more row. No state passes between the tests. The swatch test alone needs Windows drawing: it
 * paints into a bitmap in memory and reads the pixels back.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>

#include "core/colour_text.h"
#include "core/list_view.h"
#include "core/numbers.h"
#include "core/strings.h"

namespace brisel {
namespace {

using testing::ElementsAre;

TEST(Numbers, RoundHalfAwayFromZero) {
    // A row is the input, the number of decimals and the result. -2.5 at 0 decimals must give -3,
    // where rounding halves to even would give -2. EXPECT_DOUBLE_EQ takes -0 and 0 as equal, so
    // the sign of the zero that comes from -0.0004 is left open.
    const std::tuple<double, int, double> cases[] = {{2.345, 2, 2.35}, {-1.2, 1, -1.2},    {-2.5, 0, -3},
                                                     {1.0004, 3, 1},   {0.0005, 3, 0.001}, {-0.0004, 3, 0},
                                                     {-1.25, 1, -1.3}};
    for (const auto& [x, decimals, rounded] : cases) EXPECT_DOUBLE_EQ(RoundTo(x, decimals), rounded) << x;
}

TEST(Numbers, ParseWhatLeadsAndSaturate) {
    // The integer is read on its own, not cut from the number: "2e3" is 2000 as a number but 2 as
    // an integer, which stops at the "e". For the same reason "1e-999" gives 0 and 1.
    const std::tuple<const wchar_t*, double, int> cases[] = {{L" +5.5mm", 5.5, 5},
                                                             {L"-.5", -0.5, 0},
                                                             {L"abc", 0, 0},
                                                             {L"", 0, 0},
                                                             {L"nan", 0, 0},
                                                             {L"2e3", 2000, 2},
                                                             {L"99999999999", 99999999999, INT_MAX},
                                                             {L"1e999", DBL_MAX, 1},
                                                             {L"-1e999", -DBL_MAX, -1},
                                                             {L"1e-999", 0, 1}};
    for (const auto& [text, number, integer] : cases) {
        // The comparison is exact, so an infinity for "1e999" would fail against DBL_MAX.
        EXPECT_EQ(ParseNumber(text), number) << text;
        EXPECT_EQ(ParseInteger(text), integer) << text;
    }
    // C++ leaves the cast of an out-of-range double or a NaN to int undefined, so ToInt has to
    // settle both cases itself.
    EXPECT_EQ(ToInt(-1e300), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

// What a field holds reads as its leading number, unless more of a number follows it.
TEST(Numbers, ATypedNumberFollowedByMoreOfOneIsNone) {
    // No number at all reads as 0, while nullopt marks an ambiguous one. A space alone does not
    // make it so: " 3 mm" is 3, but "1 200" has digits after the space. The full-width comma
    // counts like the plain one.
    const std::pair<const wchar_t*, std::optional<double>> cases[] = {{L" 3 mm", 3},
                                                                      {L"abc", 0},
                                                                      {L"", 0},
                                                                      {L"1e999", DBL_MAX},
                                                                      {L"1,5", std::nullopt},
                                                                      {L"1，5", std::nullopt},
                                                                      {L"1 200", std::nullopt},
                                                                      {L"1.5.2", std::nullopt}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseTypedNumber(text), number) << text;
}

TEST(Numbers, PrintSixSignificantDigits) {
    // Six digits are counted from the first significant one, not from the point: 1234.568 keeps
    // two decimals, and 20000000, with eight digits, turns to an exponent.
    EXPECT_EQ(DoubleToString(0.1 + 0.2), L"0.3");
    EXPECT_EQ(DoubleToString(1234.568), L"1234.57");
    EXPECT_EQ(DoubleToString(2e7), L"2e+07");
}

TEST(Strings, SplitKeepsEmptyPiecesButTheLast) {
    // The last comma ends "b" and opens no fifth piece. By the same rule empty text gives no
    // piece, not one empty piece.
    EXPECT_THAT(SplitString(L",a,,b,", L","), ElementsAre(L"", L"a", L"", L"b"));
    // The separator matches as a whole; taken bar by bar, there would be an empty piece between
    // the two.
    EXPECT_THAT(SplitString(L"a||b", L"||"), ElementsAre(L"a", L"b"));
    EXPECT_THAT(SplitString(L"", L","), ElementsAre());
}

TEST(Strings, NarrowTextIsGbk) {
    // The literals are split before "a" because a hex escape takes in every hex digit that
    // follows, so "\xA1a" would be one escape.
    EXPECT_EQ(NarrowFromWide(L"印a"),
              "\xD3\xA1"
              "a");
    EXPECT_EQ(WideFromNarrow("\xD3\xA1"
                             "a"),
              L"印a");
}

TEST(ColourText, GivesModelValuesAndWhite) {
    using V = std::array<int, 4>;
    // White depends on the model: all zero for CMYK, 255 throughout for RGB and grey. Values left
    // out of the braces are zero, so the spot and registration rows also expect zeros, yet are not
    // white. CMYK with too few values gives no model.
    const std::tuple<const wchar_t*, ColourModel, V, bool> cases[] = {
        {L"CMYK,USER,100,90,80,70,0", ColourModel::Cmyk, {100, 90, 80, 70}, false},
        {L"CMYK,USER,0,0,0,0,0", ColourModel::Cmyk, {}, true},
        {L"RGB,USER,255,255,255", ColourModel::Rgb, {255, 255, 255, 0}, true},
        {L"RGB,USER,255,255,254", ColourModel::Rgb, {255, 255, 254, 0}, false},
        {L"GRAY,USER,255", ColourModel::Grey, {255}, true},
        // An ink whose name holds commas, and which looks white at no tint, is still an ink.
        {L"SPOT,0/0/0/0,White, opaque,0", ColourModel::Spot, {}, false},
        {L"REGISTRATION,USER,All,100", ColourModel::Registration, {}, false},
        {L"CMYK,USER,0,0", ColourModel::None, {}, false},
        {L"", ColourModel::None, {}, false},
    };
    for (const auto& [text, model, values, white] : cases) {
        const ColourFacts facts = ParseColourText(text);
        EXPECT_EQ(facts.model, model) << text;
        EXPECT_EQ(facts.values, values) << text;
        EXPECT_EQ(facts.IsWhite(), white) << text;
    }
}

TEST(Swatch, LeavesAMarginOfTwoPixels) {
    const HDC context = CreateCompatibleDC(nullptr);
    // A new memory context holds a bitmap of one pixel, so a larger one has to be selected before
    // drawing.
    const HBITMAP bitmap = CreateBitmap(20, 16, 1, 32, nullptr);
    SelectObject(context, bitmap);
    DrawColourSwatch(context, {0, 0, 20, 16}, RGB(255, 0, 0));
    // The equality works both ways: columns 2 to 17 of rows 2 to 13 must be red, and the pixels
    // around them must not be.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(GetPixel(context, x, y) == RGB(255, 0, 0), x >= 2 && x < 18 && y >= 2 && y < 14);
    // The context goes first, since a bitmap should not be deleted while it is selected into one.
    DeleteDC(context);
    DeleteObject(bitmap);
}

}  // namespace
}  // namespace brisel
