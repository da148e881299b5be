// Stand-ins for the tools of this group that have not been written.
#include "core/messages.h"
#include "preflight/preflight.h"

namespace brisel {

void OpenPreflightDialog() { ShowNotLanded(L"印前检查"); }

}  // namespace brisel
