// What the scans ask of the windows, whichever tool runs them. A window that is not open reads as unticked.
#pragma once

#include <string>

namespace brisel {

bool PreviewOverprintsBlack();
void ShowInkSummary(const std::wstring& summary);

bool FinderCoversAllPages();

}  // namespace brisel
