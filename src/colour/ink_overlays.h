// The separation preview's layer on the master page. It holds a rectangle for each ink which, once opaque,
// takes that ink out of the artwork beneath it.
#pragma once

#include "colour/colour_list.h"

namespace brisel {

// With every ink shown.
void BuildHelperLayer(const ColourList& inks);
// False when there was none.
bool DeleteHelperLayer();
// Without the layer or the overlay, only the view changes.
void ToggleInkOverlay(const ListedColour& ink, bool hidden);

}  // namespace brisel
