/*
 * Turns two comma-separated strings from the settings file into a CheckSettings, and writes edited
 * lists back. Reading goes through ReadStoredLists, where Entries lays the stored values over the
 * defaults, and ReadCheckSettings then parses them by position. A typed threshold has to pass
 * through StoredThreshold before WriteStoredLists, because Joined cuts an entry at a comma left in
 * it. An entry is known by its position alone, so the default lists, Threshold and Option must
 * keep the same order.
 */
#include "preflight/check_settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <regex>

#include "core/limits.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/strings.h"

namespace brisel::preflight {
namespace {

constexpr wchar_t kThresholdsKey[] = L"CF_Set";
constexpr wchar_t kOptionsKey[] = L"Check_Op";
constexpr wchar_t kDefaultThresholds[] = L"10000,72,0.001,2400,75,67,68,90,0.1,300,1200";
// There is one entry for each of the kOptionCount places, since ReadCheckSettings indexes the list
// that far without looking at its size. Counting from 0, entry 14 is 0, so Option::Curves is off
// by default.
constexpr wchar_t kDefaultOptions[] =
    L"1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1,1,0,1,1,1,0,1,0,1,0,1,0,1,1,1,1,1";

enum Threshold { kNodeLimit, kLowResolution, kHairline, kHighResolution, kFirstInk, kWidenedHairline = 8 };

bool IsList(std::wstring_view text) { return Contains(text, L","); }

// The result has as many entries as the defaults: three stored values replace the first three, and
// values beyond the end are dropped. Text without a comma, the empty string included, counts as no
// list and gives the defaults.
std::vector<std::wstring> Entries(std::wstring_view stored, std::wstring_view defaults) {
    std::vector<std::wstring> entries = SplitString(defaults, L",");
    if (!IsList(stored)) return entries;
    const std::vector<std::wstring> given = SplitString(stored, L",");
    std::copy_n(given.begin(), std::min(given.size(), entries.size()), entries.begin());
    return entries;
}

// An entry ends at a comma that was typed into it, which would move every later entry to another's place.
std::wstring Joined(const std::vector<std::wstring>& entries) {
    std::wstring list;
    for (const std::wstring& entry : entries) list += entry.substr(0, entry.find(L',')) + L',';
    // Takes off the last comma, so there must be at least one entry.
    list.pop_back();
    return list;
}

bool IsWidth(size_t index) { return index == kHairline || index == kWidenedHairline; }

// The thresholds that are read as whole numbers: nodes, resolutions and the inks of rich black.
bool IsCount(size_t index) {
    return index == kNodeLimit || index == kLowResolution || index == kHighResolution ||
           (index >= kFirstInk && index < kFirstInk + 4);
}

std::optional<std::wstring> WithoutCommas(size_t index, std::wstring_view typed) {
    if (!Contains(typed, L",")) return std::wstring(typed);
    static const std::wregex thousands(LR"([+-]?\d{1,3}(,\d{3})+(\.\d*)?)"), decimal(LR"([+-]?\d*,\d+)");
    std::wstring stored(Trim(typed));
    const bool withPoint = Contains(stored, L".");
    // A width of "0,1" becomes "0.1", and "1,000" becomes "1.000", which is one and not a
    // thousand. Where there is a point as well, the comma can only group, so "1,000.5" goes on to
    // the next test and becomes "1000.5".
    if (IsWidth(index) && !withPoint && std::regex_match(stored, decimal)) {
        std::ranges::replace(stored, L',', L'.');
        return stored;
    }
    // A count of "10,000" becomes "10000", while "1,5" fits neither pattern and is refused by the
    // caller.
    if ((withPoint || !IsWidth(index)) && std::regex_match(stored, thousands)) {
        std::erase(stored, L',');
        return stored;
    }
    return std::nullopt;
}

}  // namespace

std::wstring StoredThreshold(size_t index, std::wstring_view typed, const std::wstring& field) {
    // What is no number would be read as 0, which turns its check off.
    const std::optional<std::wstring> stored = WithoutCommas(index, typed);
    const std::optional<double> value = stored ? ParseWholeText(*stored) : std::nullopt;
    // A count is read as a whole number, so "5e3" would count as 5 and "75.5" as 75: store it as it is read.
    const bool whole =
        !value || !IsCount(index) || (*value == std::floor(*value) && std::abs(*value) <= INT_MAX);
    if (!value || !whole)
        throw Refused(L"“" + field + L"”的值“" + std::wstring(typed) + L"”无法识别，请输入一个数字。");
    if (IsCount(index)) return IntToString(ToInt(*value));
    // The other thresholds are only compared with.
    if (index == kWidenedHairline) Checked(*value, kOutlineWidth, field);
    return *stored;
}

StoredLists ReadStoredLists() {
    const Settings section(kSection);
    return {Entries(section.Text(kThresholdsKey), kDefaultThresholds),
            Entries(section.Text(kOptionsKey), kDefaultOptions)};
}

void WriteStoredLists(const std::vector<std::wstring>& thresholds, const std::vector<std::wstring>& options) {
    const Settings section(kSection);
    section.Write(kThresholdsKey, Joined(thresholds));
    section.Write(kOptionsKey, Joined(options));
}

CheckSettings ReadCheckSettings(CornerFix corners) {
    const auto [CheckThresholds, CheckOptions] = ReadStoredLists();
    CheckSettings settings{.nodeLimit = ParseInteger(CheckThresholds[kNodeLimit]),
                           .lowResolution = ParseInteger(CheckThresholds[kLowResolution]),
                           .highResolution = ParseInteger(CheckThresholds[kHighResolution]),
                           .hairline = ParseNumber(CheckThresholds[kHairline]),
                           .widenedHairline = ParseNumber(CheckThresholds[kWidenedHairline]),
                           .corners = corners};
    for (size_t ink = 0; ink < settings.richBlack.size(); ++ink)
        settings.richBlack[ink] = ParseInteger(CheckThresholds[kFirstInk + ink]);
    // Only an entry that parses to 1 switches its option on; 0 and 2 both leave it off.
    for (size_t i = 0; i < kOptionCount; ++i) settings.options[i] = ParseInteger(CheckOptions[i]) == 1;
    return settings;
}

}  // namespace brisel::preflight
