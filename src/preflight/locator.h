// Takes the operator to the shape of a finding. It changes nothing in the artwork.
#pragma once

#include "preflight/findings.h"

namespace brisel::preflight {

enum class Zoom { Off, ToSelection };

// Ends the editing of every container.
void LeavePowerClipEdit(Zoom zoom);

// Goes to the page, opens the containers on the way and selects the shape. Nothing is selected when it has
// gone or has changed its size.
void SelectResultShape(const Results& results, const Finding& finding, Zoom zoom);

// Shows the active shape, if there is one, with its surroundings.
void ShowActiveShape(Zoom zoom);

}  // namespace brisel::preflight
