// What the preflight checker looks for, what it fixes, and its limits.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace brisel::preflight {

// Both preflight windows keep their one position here too.
inline constexpr wchar_t kSection[] = L"ChkDg";

// In the order in which they are stored.
enum class Option {
    TooManyNodes,
    Hairlines,
    LowResolution,
    HighResolution,
    RichBlack,
    RotatedBitmaps,
    CroppedBitmaps,
    SpotColours,
    FountainFills,
    WhiteOverprint,
    Transparencies,
    Meshes,
    DropShadows,
    Fonts,
    Curves,
    CmykBitmaps,
    RgbBitmaps,
    GreyBitmaps,
    DuotoneBitmaps,
    BlackAndWhiteBitmaps,
    RgbVectors,
    Containers,
    LooseContents,
    LockedShapes,

    WidenHairlines,
    RevertSymbols,
    BlackToK,
    RemoveWhiteOverprint,
    SpotToCmyk,
    BreakUpShadows,
    BreakUpTables,
    LockContents,
    Unlock,
    DimensionsToCurves,
};
inline constexpr size_t kOptionCount = 36;

// The two lists as the settings file holds them, each filled up with the defaults.
struct StoredLists {
    std::vector<std::wstring> thresholds, options;
};

StoredLists ReadStoredLists();
// A threshold as typed, in the form in which it is stored: a comma groups thousands in a whole number and is
// the decimal point in a width. Other text is kept as it is. Refused, naming the field, where a comma can be
// read neither way, or where the width that the hairline fix sets is beyond what the host takes.
std::wstring StoredThreshold(size_t index, std::wstring_view typed, const std::wstring& field);
void WriteStoredLists(const std::vector<std::wstring>& thresholds, const std::vector<std::wstring>& options);

enum class CornerFix { None, Mitre, Round };

struct CheckSettings {
    bool On(Option option) const { return options[size_t(option)]; }

    std::bitset<kOptionCount> options;
    int nodeLimit = 0;
    int lowResolution = 0, highResolution = 0;
    double hairline = 0, widenedHairline = 0;
    // The least cyan, magenta, yellow and black.
    std::array<int, 4> richBlack{};
    CornerFix corners = CornerFix::None;
};

CheckSettings ReadCheckSettings(CornerFix corners);

}  // namespace brisel::preflight
