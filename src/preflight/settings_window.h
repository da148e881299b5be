#pragma once

#include "core/tool_window.h"
#include "preflight/check_settings.h"

namespace brisel::preflight {

// The settings window takes the place of `caller`, which has been closed, and gives it back when it closes.
void OpenPreflightSettings(ToolWindow& caller);

// It is not stored, and counts as soon as it is ticked.
CornerFix ChosenCornerFix();

}  // namespace brisel::preflight
