// Stand-ins for the tools of this group that have not been written.
#include "core/messages.h"
#include "quick/quick.h"

namespace brisel {

void AllToCurves() { ShowNotLanded(L"全部转曲"); }
void UnifyFont() { ShowNotLanded(L"统一字体"); }
void ReverseGradient() { ShowNotLanded(L"渐变反向"); }
void LockContainers() { ShowNotLanded(L"锁定容器"); }
void BarcodeToCurves() { ShowNotLanded(L"条码转曲"); }
void AutoBleed() { ShowNotLanded(L"自动出血"); }
void RemoveWhiteOverprint() { ShowNotLanded(L"白色叠印"); }
void RichBlackToK() { ShowNotLanded(L"转四色黑"); }
void GroupPerPage() { ShowNotLanded(L"一键群组"); }
void UngroupPerPage() { ShowNotLanded(L"一键解散"); }
void AutoPaginate() { ShowNotLanded(L"自动分页"); }
void RestoreSymbols() { ShowNotLanded(L"符号还原"); }
void PasteAtPoint() { ShowNotLanded(L"指定粘贴"); }

}  // namespace brisel
