// The colours that the replace-colour tool keeps between its runs.
#pragma once

#include <array>

#include "host/style.h"

namespace brisel {

inline IVGColor FindColour, ReplacementColour;
inline IVGColor SavedFindColour, SavedReplacementColour;
inline std::array<IVGColor, 5> RecentFindColours, RecentReplacementColours;
inline IVGColor SpareColour;

}  // namespace brisel
