#pragma once

namespace brisel {

void OpenAboutSettings();

}  // namespace brisel
