// Numbered and personalised copies of one design.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brisel {

// The names that mark the design's shapes. A field's shape has the prefix and then its column's title.
inline constexpr wchar_t kSerialTag[] = L"@Nob", kContainerTag[] = L"@aP", kFieldTagPrefix[] = L"@";

struct DataTable {
    std::vector<std::wstring> titles;
    // Each has a cell for every title.
    std::vector<std::vector<std::wstring>> records;
};

struct SerialFormat {
    std::wstring prefix, suffix;
    int start;
    // Shorter numbers get leading zeros.
    size_t digits;
};

struct DataRun {
    int across, down;
    double columnGap, rowGap, margin;
    int copies;
    SerialFormat serial;
    bool intoContainer;
};

// Replaces the selected design with its copies, from its page on. `progress` is told how many have been made.
void GenerateVariableData(const DataRun& run, const DataTable& data,
                          const std::function<void(int)>& progress);

}  // namespace brisel
