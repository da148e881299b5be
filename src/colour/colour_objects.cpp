/*
 * Gives a set of shared colour variables their starting CMYK colours through the host application,
 * and empties the same set again.
 */
#include "colour/colour_objects.h"

#include "colour/colour.h"
#include "host/application.h"

namespace brisel {

void CreateColourObjects() {
    const auto black = [](int percent) { return HostApp.CreateCMYKColor(0, 0, 0, percent); };
    FindColour = black(8);
    ReplacementColour = black(8);
    SavedFindColour = black(100);
    SavedReplacementColour = HostApp.CreateCMYKColor(0, 0, 100, 0);
    for (IVGColor& colour : RecentReplacementColours) colour = black(100);
    for (IVGColor& colour : RecentFindColours) colour = black(100);
    SpareColour = black(100);
}

// Covers every variable filled above; one added there must be emptied here too.
void ReleaseColourObjects() {
    FindColour = ReplacementColour = SavedFindColour = SavedReplacementColour = SpareColour = {};
    RecentFindColours = RecentReplacementColours = {};
}

}  // namespace brisel
