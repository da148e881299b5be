// The separation preview's layer on the master page. It holds a rectangle for each ink which, once opaque,
// takes that ink out of the artwork beneath it.
#pragma once

#include "colour/colour_list.h"

namespace brisel {

// Each of the preview's own undo steps leaves its number on the layer, so that the preview can tell its
// steps from the operator's when it takes them back. 0 without the layer.
int HelperStep();

// With every ink shown. The step is that of the layer this one follows.
void BuildHelperLayer(const ColourList& inks, int step);
// False when there was none.
bool DeleteHelperLayer();
// Without the layer or the overlay, only the view changes.
void ToggleInkOverlay(const ListedColour& ink, bool hidden);
// For a step of the preview that changes nothing on the layer.
void CountHelperStep();
// For a step that stands for the layer as it was built and then changed.
void SetHelperStep(int step);

}  // namespace brisel
