// Imposition and printer's marks.
#pragma once

namespace brisel {

void OpenImpositionMarks();
void OpenNormalImposition();
void OpenBrochureImposition();

// Keeps the marks window's buttons and automatic counts in step with the selection.
void UpdateAutoLayoutCounts(bool selectionPresent);

}  // namespace brisel
