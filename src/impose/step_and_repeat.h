// Single and mixed imposition. Both leave their pieces selected, and are false after a refusal.
#pragma once

#include "impose/layout.h"

namespace brisel {

// 90 when the last automatic count chose the turned page, else 0.
inline int LayoutRotation = 0;

// The counts that fill the active page with the active shape. Sets LayoutRotation, if there are any.
std::optional<PieceGrid> AutomaticCounts(const PieceGrid& gaps, bool keepDirection);

// Repeats the active shape, and turns the page when LayoutRotation says so.
bool SingleImposition(const PieceGrid& grid, bool centred);
// Lines the selected shapes up in rows, from where the first one is.
bool MixedImposition(const PieceGrid& grid);

}  // namespace brisel
