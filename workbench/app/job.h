#pragma once

#include <ostream>

#include "app/tool_driver.h"

namespace workbench {

// Plays a job file against the loaded plug-in, from the job's own folder. A step that goes wrong ends it with
// the error "FILE:LINE: what is wrong". `profile`, if any, gets a line a step: its line number, seconds, host
// calls, and the process's peak memory in bytes.
void PlayJob(Host& host, const std::string& path, std::ostream& results, std::ostream* profile);

// Plays steps without printing or judging what the plug-in shows, and returns the window that is current
// then.
ToolDriver PlaySteps(Host& host, const std::string& steps);

}  // namespace workbench
