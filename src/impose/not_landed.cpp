// Stand-ins for the tools of this group that have not been written.
#include "core/messages.h"
#include "impose/impose.h"

namespace brisel {

void OpenImpositionMarks() { ShowNotLanded(L"角线功能"); }
void OpenNormalImposition() { ShowNotLanded(L"普通拼版"); }
void OpenBrochureImposition() { ShowNotLanded(L"画册拼版"); }

// There is no window yet that could be open.
void UpdateAutoLayoutCounts(bool) {}

}  // namespace brisel
