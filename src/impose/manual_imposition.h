// Face-and-back imposition of pieces that the operator has laid out and numbered by hand.
#pragma once

#include "impose/layout.h"

namespace brisel {

// A piece's name is one of these and its number.
inline constexpr wchar_t kFaceTag[] = L"Spell_F";
inline constexpr wchar_t kBackTag[] = L"Spell_B";

// Copies the selected layout, turns the copy over, and puts each piece's counterpart in its place.
void ManualImposition(const BackSide& side);

}  // namespace brisel
