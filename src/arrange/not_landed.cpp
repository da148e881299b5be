// Stand-ins for the tools of this group that have not been written.
#include "arrange/arrange.h"
#include "core/messages.h"

namespace brisel {

DistributionValues ReadDistributionValues() { return {}; }
void OpenDistributeAlign() { ShowNotLanded(L"分布对齐"); }
void OpenPathDistribution() { ShowNotLanded(L"路径分布"); }
void OpenEnhancedLine() { ShowNotLanded(L"增强线段"); }
void OpenVectorBevel() { ShowNotLanded(L"矢量斜面"); }
void OpenUniformSize() { ShowNotLanded(L"统一尺寸"); }
void OpenCustomPaste() { ShowNotLanded(L"个性粘贴"); }
void OpenQuickCopy() { ShowNotLanded(L"快速复制"); }
void OpenEnhancedGuides() { ShowNotLanded(L"辅助线"); }

}  // namespace brisel
