// Where pieces go on a sheet. No host is needed for any of it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "host/codes.h"

namespace brisel {

struct PieceGrid {
    int64_t Pieces() const { return int64_t(across) * down; }

    int across = 0, down = 0;
    double gapAcross = 0, gapDown = 0;
};

// More than this in one run is a slip of the finger, and would keep the host busy for hours.
inline constexpr int kMostPieces = 1'000'000;

struct PageFill {
    PieceGrid grid;
    // The counts are those of the page turned by 90 degrees.
    bool turned = false;
};

// As many pieces as fit with the gaps of `gaps`. The page is turned only when that gives more. A size
// plus gap of 0 gives no count.
std::optional<PageFill> FillPage(const Bounds& page, const Bounds& piece, PieceGrid gaps, bool keepDirection);

// How the sheet is turned over for its second pass through the press, and where that puts the back.
struct BackSide {
    // From the face to a back that shares its sheet.
    Point StepFromFace(const Bounds& face) const;

    bool ownPage = true;
    // Work-and-turn; else work-and-tumble.
    bool leftRight = true;
    // The back lies above or to the right of the face; else below or to the left.
    bool headToHead = true;
    double gap = 0;
};

// One sheet of like pieces, whose bleeds overlap where the gap is narrower than two of them. Pieces count
// from 0, in reading order. Places are measured from the sheet's lower-left corner.
class PressSheet {
public:
    // The piece's size includes its bleed.
    PressSheet(const Bounds& piece, const PieceGrid& grid, double bleed, const BackSide& back);

    double Width() const { return width_; }
    double Height() const { return height_; }
    // A face with all of its bleed.
    Bounds Cell(int piece) const;
    // What is left of a face when the bleed that neighbours share is cut in the middle of the gap.
    Bounds ClipFrame(int piece) const;
    // What lies behind a place once the sheet is turned over.
    Bounds Behind(const Bounds& face) const;

private:
    PieceGrid grid_;
    double bleed_;
    bool leftRight_;
    Bounds firstCell_;
    Point pitch_;
    double width_, height_;
};

// Of at least one box.
Bounds EnclosingBox(std::span<const Bounds> boxes);

}  // namespace brisel
