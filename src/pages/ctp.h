// Computer-to-plate output: pages laid out on the plate, and the files for the plate-setter.
#pragma once

#include "pages/output.h"

namespace brisel {

// The side of the plate that the press clamps.
enum class GripperEdge { Top, Right, Bottom, Left };

struct PlateLayout {
    // Length, width and gripper, e.g. "1030*790 48".
    std::wstring plate;
    GripperEdge edge;
    // From the gripper edge to the artwork, from the artwork to its mark, and off centre along the edge.
    double gripper, sideLay, shift;
    bool sideLayMark, layOnLeft, colourBlock;
    // With something selected, only that is placed on its page.
    bool selectionOnly;
};

void PositionOnPlates(const PlateLayout& layout, PageRange pages);

struct Publication {
    bool jpeg, pdf, openFolder;
    std::wstring jpegFolder, pdfFolder;
    GripperEdge edge;
    // The host's codes.
    int pdfVersion, pdfColourMode;
};

// A JPEG of each of the pages, and a PDF of the whole document.
void PublishPlates(const Publication& job, PageRange pages);

inline constexpr wchar_t kCtpSection[] = L"CtpDg", kCtpFailureTag[] = L"CTP";

}  // namespace brisel
