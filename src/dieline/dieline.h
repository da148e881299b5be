// Packaging die lines.
#pragma once

namespace brisel {

void OpenDieCutDialog();

}  // namespace brisel
