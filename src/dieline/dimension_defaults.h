#pragma once

#include "core/dialog.h"
#include "dieline/carton.h"

namespace brisel {

bool IsDimensionEdit(int id);

// Fills in the die-line window's dimensions that depend on the one being typed.
void FollowDimension(const Dialog& window, BoxType type, int edited);

void SuggestDustFlap(const Dialog& window);
// For one lock or two, whichever is ticked.
void SuggestLockPlaces(const Dialog& window);

}  // namespace brisel
