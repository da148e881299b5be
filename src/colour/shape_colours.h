// The walks that the colour tools share: over the shapes of pages, and over a shape's colours.
#pragma once

#include <functional>

#include "core/collector.h"
#include "core/shapes.h"

namespace brisel {

// The collected shapes that have colours of their own, on every page or only on the active one.
void ForEachColouredShape(bool allPages, const std::function<void(const IVGShape&)>& work);

struct ColourSources {
    bool fill = true;
    bool outline = true;
    // The colour that an outline keeps while it has no width.
    bool absentOutline = false;
    bool stops = true;
    bool pattern = false;
    // Of a text: each character's uniform fill and, with `outline`, its outline.
    bool characters = false;
};

using ColourVisitor = std::function<void(const IVGColor&)>;

// The colours are live: changing one changes the shape.
void ForEachColour(const IVGShape& shape, const ColourSources& sources, const ColourVisitor& visit);

}  // namespace brisel
