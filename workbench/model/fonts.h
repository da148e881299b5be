#pragma once

#include <string>

#include "geometry/path.h"

namespace workbench {

// In ems, from the start of its baseline.
struct Glyph {
    Path outline;
    Box bounds;
    double advance = 0;
};

// From the system's fonts; one that is missing, or lacks the character, is replaced. It lasts as long as the
// program.
const Glyph& GlyphOf(char16_t character, const std::string& font, bool bold, bool italic);

}  // namespace workbench
