/*
 * Turns the sides of the pieces into places along the layout's edges, and such places into points
 * outside it. For each edge the cuts are gathered as distances from its left or upper end, sorted,
 * then thinned of near-duplicates.
 */
#include "impose/mark_positions.h"

#include <algorithm>

#include "core/numbers.h"

namespace brisel {
namespace {

// One cut, computed from two pieces, may be rounded to neighbouring thousandths.
constexpr double kSameCut = 0.0015;

bool Touches(const Bounds& piece, const Bounds& layout, LayoutEdge edge) {
    constexpr double kReach = 0.1;
    // In the order of LayoutEdge, whose value is the index. A piece that sticks out past the edge
    // gives a negative distance and counts as touching.
    const double distances[] = {layout.Top() - piece.Top(), layout.Right() - piece.Right(),
                                piece.bottom - layout.bottom, piece.left - layout.left};
    return distances[int(edge)] <= kReach;
}

std::vector<double> CutsThrough(LayoutEdge edge, const Bounds& layout, std::span<const Bounds> pieces,
                                MarkedEdges marked, double bleed) {
    std::vector<double> cuts;
    for (const Bounds& piece : pieces) {
        if (marked == MarkedEdges::Touched && !Touches(piece, layout, edge)) continue;
        const double start = RunsAcross(edge) ? piece.left - layout.left : layout.Top() - piece.Top();
        const double end = start + EdgeLength(piece, edge);
        cuts.insert(cuts.end(), {start, end});
        // A piece from 10 to 100 with a bleed of 3 adds 13 and 97.
        if (bleed > 0) cuts.insert(cuts.end(), {start + bleed, end - bleed});
    }
    // Cuts beyond the ends of the edge go too, not only those at its corners.
    std::erase_if(cuts,
                  [&](double cut) { return cut < kSameCut || cut > EdgeLength(layout, edge) - kSameCut; });
    for (double& cut : cuts) cut = RoundTo(cut, 3);
    std::ranges::sort(cuts);
    return cuts;
}

}  // namespace

Point MarkPosition::Outside(const Bounds& layout, double distance) const {
    if (RunsAcross(edge))
        return {layout.left + along,
                edge == LayoutEdge::Top ? layout.Top() + distance : layout.bottom - distance};
    return {edge == LayoutEdge::Right ? layout.Right() + distance : layout.left - distance,
            layout.Top() - along};
}

std::vector<MarkPosition> MarkPositions(const Bounds& layout, std::span<const Bounds> pieces,
                                        MarkedEdges marked, double bleed) {
    std::vector<MarkPosition> positions;
    for (const LayoutEdge edge : kLayoutEdges) {
        double last = -kSameCut;
        for (const double cut : CutsThrough(edge, layout, pieces, marked, bleed)) {
            // Measured from the last cut kept, which relies on the sorting: 50 and 50.001 give one
            // mark, and 50.002 after them a second.
            if (cut - last < kSameCut) continue;
            positions.push_back({edge, cut});
            last = cut;
        }
    }
    return positions;
}

}  // namespace brisel
