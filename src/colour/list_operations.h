// What the find-document-colours window does with the colours of its list.
#pragma once

#include <optional>

#include "colour/colour_list.h"
#include "colour/overprint_tags.h"

namespace brisel {

struct ListOptions {
    bool allPages;
    // None leaves outlines as wide as they are.
    std::optional<double> outlineWidth;
    bool overprintFills, overprintOutlines;
};

// To the selection.
void ApplyChosenColour(const ListedColour& colour, Paint paint, const ListOptions& options);

void ConvertListedColours(const ColourList& colours, const ListOptions& options);
void OverprintListedColours(const ColourList& colours, const ListOptions& options);
void TakeListOverprintBack(const ListOptions& options);

// A row of labelled squares above the active page's artwork.
void MakeColourSwatches(const ColourList& colours, bool fitPage);

}  // namespace brisel
