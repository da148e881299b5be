// Puts one colour in the place of another.
#pragma once

#include "host/style.h"

namespace brisel {

// In the order of the window's entries.
enum class ReplaceScope { Document, Page, Layer, Selection };

struct ReplaceOptions {
    ReplaceScope scope;
    // Characters and fountains count only together with fills.
    bool fills, outlines, characters, fountains;
    bool inGroups, containers;
    // For a shape that is filled with the find colour and has no outline: a spread against misregister.
    bool addOutline;
    double outlineWidth;
    bool overprintOutline;
};

void ReplaceColourInScope(const IVGColor& find, const IVGColor& replacement, const ReplaceOptions& options);

}  // namespace brisel
