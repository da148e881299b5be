/*
 * Lays out pieces on the active page by duplicating one selection into a grid or by moving
 * selected shapes into rows. AutomaticCounts picks the counts and records in LayoutRotation
 * whether they hold for the turned page; SingleImposition reads that later, so the two calls share
 * state beyond their arguments. Bad counts are refused before anything is moved or copied.
 */
#include "impose/step_and_repeat.h"

#include <algorithm>

#include "core/shapes.h"
#include "impose/refusal.h"

namespace brisel {
namespace {

// Makes `count` of the selection, a step apart, and selects them all.
void RepeatSelection(int count, Point step) {
    // The originals stay the same while the selection grows, so each offset is measured from them:
    // with a step of 52, four across stand at 0, 52, 104 and 156.
    const IVGShapeRange originals = HostApp.get_SelectionRange();
    for (int i = 1; i < count; ++i) originals.Duplicate(i * step.x, i * step.y).AddToSelection();
}

}  // namespace

std::optional<PieceGrid> AutomaticCounts(const PieceGrid& gaps, bool keepDirection) {
    const std::optional<PageFill> fill = FillPage(
        ActivePage().GetBoundingBox(), HostApp.get_ActiveShape().GetBoundingBox(), gaps, keepDirection);
    // LayoutRotation keeps its earlier value here.
    if (!fill) return {};
    LayoutRotation = fill->turned ? 90 : 0;
    return fill->grid;
}

bool SingleImposition(const PieceGrid& grid, bool centred) {
    if (grid.across < 1 || grid.down < 1 || grid.Pieces() == 1 || grid.Pieces() > kMostPieces)
        return RefuseImposition(kSetTheCounts);
    const Bounds piece = HostApp.get_ActiveShape().GetBoundingBox();
    RepeatSelection(grid.across, {piece.width + grid.gapAcross, 0});
    // Repeats the whole row, which the call above left selected: 4 across and 3 down make 4, then
    // 12. The step is negative because y runs upwards.
    RepeatSelection(grid.down, {0, -(piece.height + grid.gapDown)});
    if (LayoutRotation == 90) {
        const IVGPage page = ActivePage();
        SizePage(page, page.get_Height(), page.get_Width());
    }
    // Comes after the page is turned, so the new page's centre counts.
    if (centred) HostApp.get_SelectionRange().AlignToPageCenter(Align::Centre);
    return true;
}

bool MixedImposition(const PieceGrid& grid) {
    const IVGShapeRange pieces = HostApp.get_SelectionRange();
    const int count = pieces.get_Count();
    if (count < 2) return RefuseImposition(L"请选择2个以上物件!");
    if (grid.across == 0 && grid.down == 0) return RefuseImposition(kSetTheCounts);
    // A count that is left at 0 means one row, or one column.
    const int across = std::max(grid.across, 1), down = std::max(grid.down, 1);
    // Multiplied in 64 bits, since 65536 by 65536 would overflow an int. Five pieces with 0 and 5
    // pass as 1 by 5.
    if (grid.across < 0 || grid.down < 0 || int64_t(across) * down != count)
        return RefuseImposition(L"请设定的拼版数跟选择物件个数一致!");

    const Bounds first = pieces.get_Item(1).GetBoundingBox();
    double top = first.Top();
    for (int row = 0; row < down; ++row) {
        double left = first.left, tallest = 0;
        for (int column = 0; column < across; ++column) {
            // Items count from 1: with 4 across, the second row starts at item 5.
            const IVGShape piece = pieces.get_Item(row * across + column + 1);
            const Bounds box = piece.GetBoundingBox();
            piece.Move(left - box.left, top - box.Top());
            left += box.width + grid.gapAcross;
            tallest = std::max(tallest, box.height);
        }
        top -= tallest + grid.gapDown;
    }
    return true;
}

}  // namespace brisel
