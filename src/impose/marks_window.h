#pragma once

namespace brisel {

// If it is open; its controls keep their values.
void HideImpositionMarks();

}  // namespace brisel
