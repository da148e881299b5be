/*
 * Works out by plain arithmetic how many pieces fit a page and where each lies on a press sheet.
 * The constructor fixes the sheet's size, the first cell and the pitch; the other places are
 * derived from these on demand. Faces are placed first, and a back's place is the mirror image of
 * its face's.
 */
#include "impose/layout.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace brisel {
namespace {

// Room for the marks on every side.
constexpr double kSheetMargin = 6;

// Three pieces of 99 mm fill 297 mm, also when the host measures one a hair wider.
constexpr double kHair = 1e-6;

// A row of n pieces has only n - 1 gaps, so one gap is added to the room: 303 with pieces of 99
// and gaps of 3 gives 306 / 102 = 3. A negative room gives 0.
int HowManyFit(double room, double piece, double gap) {
    return piece + gap > 0 ? std::max(0, ToInt((room + gap + kHair) / (piece + gap))) : 0;
}

}  // namespace

std::optional<PageFill> FillPage(const Bounds& page, const Bounds& piece, PieceGrid gaps,
                                 bool keepDirection) {
    if (std::abs(piece.width + gaps.gapAcross) < kHair || std::abs(piece.height + gaps.gapDown) < kHair)
        return {};
    const auto fill = [&](double width, double height) {
        gaps.across = HowManyFit(width, piece.width, gaps.gapAcross);
        gaps.down = HowManyFit(height, piece.height, gaps.gapDown);
        return gaps;
    };
    const PieceGrid upright = fill(page.width, page.height), turned = fill(page.height, page.width);
    // On a tie the page stays as it is.
    if (keepDirection || upright.Pieces() >= turned.Pieces()) return PageFill{upright, false};
    return PageFill{turned, true};
}

Point BackSide::StepFromFace(const Bounds& face) const {
    const double direction = headToHead ? 1 : -1;
    return leftRight ? Point{direction * (face.width + gap), 0} : Point{0, direction * (face.height + gap)};
}

// The pitch runs from trim to trim: a piece of 96 with a bleed of 3 and no gap repeats every 90,
// so neighbours overlap by 6.
PressSheet::PressSheet(const Bounds& piece, const PieceGrid& grid, double bleed, const BackSide& back)
    : grid_(grid),
      bleed_(bleed),
      leftRight_(back.leftRight),
      pitch_{piece.width - 2 * bleed + grid.gapAcross, piece.height - 2 * bleed + grid.gapDown} {
    const Bounds face{.width = (grid.across - 1) * pitch_.x + piece.width,
                      .height = (grid.down - 1) * pitch_.y + piece.height};
    width_ = face.width + 2 * kSheetMargin;
    height_ = face.height + 2 * kSheetMargin;
    if (back.ownPage)
        width_ += 2 * bleed;
    else if (back.leftRight)
        width_ += face.width + back.gap;
    else
        height_ += face.height + back.gap;

    // Face and back are centred together, which makes the sheet's middle the line that it is turned about.
    const Point step = back.ownPage ? Point{} : back.StepFromFace(face);
    // With a face 100 wide, a gap of 10 and the back to the right, the sheet is 222 wide and the
    // step 110, so the face starts at 6. With the back to the left the step is -110 and the face
    // starts at 116.
    const double left = (width_ - step.x - face.width) / 2, top = (height_ - step.y + face.height) / 2;
    firstCell_ = {left, top - piece.height, piece.width, piece.height};
}

Bounds PressSheet::Cell(int piece) const {
    Bounds cell = firstCell_;
    cell.left += piece % grid_.across * pitch_.x;
    // Rows go downwards while places are measured upwards, hence the minus. With 3 across, piece 4
    // is in column 1 of row 1.
    cell.bottom -= piece / grid_.across * pitch_.y;
    return cell;
}

// Outer edges keep the full bleed, inner ones reach half the gap beyond the trim, so neighbouring
// frames meet without overlapping.
Bounds PressSheet::ClipFrame(int piece) const {
    const int column = piece % grid_.across, row = piece / grid_.across;
    const double left = column == 0 ? bleed_ : grid_.gapAcross / 2;
    const double right = column == grid_.across - 1 ? bleed_ : grid_.gapAcross / 2;
    const double above = row == 0 ? bleed_ : grid_.gapDown / 2;
    const double below = row == grid_.down - 1 ? bleed_ : grid_.gapDown / 2;
    const Bounds trim = Cell(piece).Grown(-bleed_);
    return {trim.left - left, trim.bottom - below, trim.width + left + right, trim.height + above + below};
}

// On a sheet 222 wide, a face from 6 to 106 has its back from 116 to 216. Applied twice, it
// returns the first place.
Bounds PressSheet::Behind(const Bounds& face) const {
    Bounds back = face;
    if (leftRight_)
        back.left = width_ - face.Right();
    else
        back.bottom = height_ - face.Top();
    return back;
}

Bounds EnclosingBox(std::span<const Bounds> boxes) {
    // Starts from the first box, not from zero, which would pull the origin into the result; an
    // empty span is therefore not allowed.
    Point low{boxes[0].left, boxes[0].bottom}, high = low;
    for (const Bounds& box : boxes) {
        low = {std::min(low.x, box.left), std::min(low.y, box.bottom)};
        high = {std::max(high.x, box.Right()), std::max(high.y, box.Top())};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace brisel
