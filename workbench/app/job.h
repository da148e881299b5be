#pragma once

#include <ostream>

#include "app/host.h"

namespace workbench {

// Plays a job file against the loaded plug-in, from the job's own folder. A step that goes wrong ends it with
// the error "FILE:LINE: what is wrong". `profile`, if any, gets a line a step: its line number, seconds, host
// calls, and the process's peak memory in bytes.
void PlayJob(Host& host, const std::string& path, std::ostream& results, std::ostream* profile);

}  // namespace workbench
