// Finding shapes by place, name, type and query.
#pragma once

#include "model/page.h"

namespace workbench {

// These two see what the operator could click: the top-level shapes of the page's visible, editable layers,
// or the edited container's contents; and no locked shape. They answer back first.
Shapes ShapesAtPoint(const Page& page, Point point, bool treatAsFilled, double reach);
Shapes ShapesInRectangle(const Page& page, const Box& rectangle, bool touching);

// How near a click must come to an outline, beyond its width, when the caller leaves it to the host.
inline constexpr double kDefaultReach = 0.5;

enum class PointPosition { Outside = 0, OnMargin = 1, Inside = 2 };
// Where the point lies as a click there finds it; an unfilled shape is met only on its outline. Locks and
// layers are not asked.
PointPosition PositionOn(const Shape& shape, Point point, double reach);

struct Search {
    // The empty name, the type 0 and the empty query match anything.
    std::string name;
    int type = 0;
    // Also among the members of groups.
    bool recursive = true;
    std::string query;
};

// In the order given, a group before its members; each shape once.
Shapes FindShapes(const Shapes& shapes, const Search& search);

}  // namespace workbench
