// The walks that the colour tools share: over pages, over their shapes, and over a shape's colours.
#pragma once

#include <functional>

#include "core/collector.h"
#include "core/shapes.h"

namespace brisel {

// On every page, or only on the active one.
void OnPages(bool allPages, const std::function<void()>& work);

// The collected shapes of those pages, except effects and symbols, whose colours belong to their parts.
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

// None unless the shape is a duotone bitmap.
std::vector<IVGColor> DuotoneInks(const IVGShape& shape);

}  // namespace brisel
