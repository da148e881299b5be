// Where the cuts through a layout come out at its edges. No host is needed for any of it.
#pragma once

#include <span>
#include <vector>

#include "host/codes.h"

namespace brisel {

enum class LayoutEdge { Top, Right, Bottom, Left };
inline constexpr LayoutEdge kLayoutEdges[] = {LayoutEdge::Top, LayoutEdge::Right, LayoutEdge::Bottom,
                                              LayoutEdge::Left};

inline bool RunsAcross(LayoutEdge edge) { return edge == LayoutEdge::Top || edge == LayoutEdge::Bottom; }
inline double EdgeLength(const Bounds& layout, LayoutEdge edge) {
    return RunsAcross(edge) ? layout.width : layout.height;
}

struct MarkPosition {
    // The point that lies `distance` outside the layout.
    Point Outside(const Bounds& layout, double distance) const;

    LayoutEdge edge;
    // From the edge's left or upper end.
    double along;
};

// A piece is marked on all four edges of the layout, or only on those that it touches.
enum class MarkedEdges { All, Touched };

// The sides of the pieces and, with a bleed, the trim lines inside them; each place once. The layout's
// corners are left out, as they have marks of their own.
std::vector<MarkPosition> MarkPositions(const Bounds& layout, std::span<const Bounds> pieces,
                                        MarkedEdges marked, double bleed);

}  // namespace brisel
