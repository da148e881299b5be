// Printer's marks around the selection, and around an imposed sheet.
#pragma once

#include "impose/mark_drawing.h"

namespace brisel {

struct CropMarkOptions {
    // Its annotation is made of the three options below.
    MarkStyle style;
    bool withFileName = false, withDate = false;
    std::wstring note;
    MarkedEdges marked = MarkedEdges::Touched;
    bool ownLayer = false, grouped = false, fitPage = false;
};

// Around the selection. Reports its own failure.
void PlaceCropMarks(const CropMarkOptions& options);

// Around pieces on the active page, given with their bleed. Between the corners only the cuts are marked.
// The annotation names the document, as `DocumentName` gives it, and the sheet. The sheets of one run share
// a stock of patches. Returns the sheet that the marks need: the page, or one grown about its middle where
// the page had no room for them.
Bounds PlaceSheetMarks(std::span<const Bounds> pieces, double bleed, const std::wstring& documentName,
                       const std::wstring& pageName, PatchStock& stock);

}  // namespace brisel
