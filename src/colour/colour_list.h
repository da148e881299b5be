// The scans that list a document's inks and colours. Each window keeps the list that it shows, so another
// tool's scan never changes what a row stands for. A scan that fails says so, and gives what it had found.
#pragma once

#include <string>
#include <vector>

namespace brisel {

struct ListedColour {
    std::wstring name;
    // From which the host rebuilds the colour.
    std::wstring text;
};

// In the order in which they were found.
using ColourList = std::vector<ListedColour>;

// Stands before the name of a spot colour that is from none of the host's ink libraries.
inline constexpr wchar_t kCustomInkMark[] = L"@";

// The process plates, then the spot colours of every page. It writes the separation preview's summary. With
// `tagBlack`, which is the preview's alone, it gives black its overprint on the way.
ColourList ScanPlateColours(bool tagBlack);

// Of the active page, or of every page while the find-document-colours window asks for that.
ColourList ScanAllColours();

}  // namespace brisel
