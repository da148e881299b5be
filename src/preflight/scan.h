#pragma once

#include "preflight/check_settings.h"
#include "preflight/findings.h"

namespace brisel::preflight {

// Checks every shape, and moves those that lie off their page to the desktop. When it throws, `results` holds
// what was found until then.
void ScanPages(bool allPages, const CheckSettings& settings, Results& results);

}  // namespace brisel::preflight
