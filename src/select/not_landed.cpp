// Stand-ins for the tools of this group that have not been written.
#include "core/messages.h"
#include "select/select.h"

namespace brisel {

void OpenSelectSame() { ShowNotLanded(L"选取相同"); }
void OpenFillOutline() { ShowNotLanded(L"填充轮廊"); }
void OpenReplaceObject() { ShowNotLanded(L"替换对象"); }
void OpenReplaceText() { ShowNotLanded(L"替换文本"); }
void OpenOutlineRepair() { ShowNotLanded(L"轮廊修改"); }
void OpenImageEditorRoundTrip() { ShowNotLanded(L"一键PS"); }
void OpenMirrorRotate() { ShowNotLanded(L"对镜旋转"); }
void OpenSmartGroup() { ShowNotLanded(L"智能群组"); }
void OpenContainerObjects() { ShowNotLanded(L"容器处理"); }
void OpenFileAnnotation() { ShowNotLanded(L"文件注释"); }

}  // namespace brisel
