// Finding shapes by place, name, type and query.
#pragma once

#include "model/page.h"

namespace workbench {

// These two see what the operator could click: the top-level shapes of the page's visible, editable layers,
// or the edited container's contents; and no locked shape. They answer back first.
Shapes ShapesAtPoint(const Page& page, Point point, bool treatAsFilled, double reach);
Shapes ShapesInRectangle(const Page& page, const Box& rectangle, bool touching);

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
