// The lids that close a carton, with their tucks and locks.
#pragma once

#include "dieline/drawing.h"

namespace brisel {

// A lid on `hinge` whose tuck goes in behind `mouth`, the edge of the opposite wall.
void DrawTuckLid(const DieLineDrawing& drawing, const Fold& hinge, const Fold& mouth);

// Two lids at the top. That of panel 1 closes over that of panel 3, and its narrow tucks go through slots at
// the inner lid's fold.
void DrawCover(const DieLineDrawing& drawing);

// Why the safety locks, or the cover's locks and handle, cannot be cut on this carton; nothing when they can.
const wchar_t* WhyLocksDoNotFit(const Carton& box);

}  // namespace brisel
