// Stand-ins for the tools of this group that have not been written.
#include "core/messages.h"
#include "dieline/dieline.h"

namespace brisel {

void OpenDieCutDialog() { ShowNotLanded(L"包装刀线"); }

}  // namespace brisel
