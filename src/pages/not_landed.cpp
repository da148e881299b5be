// Stand-ins for the tools of this group that have not been written.
#include "core/messages.h"
#include "pages/pages.h"

namespace brisel {

void OpenPageSplitMerge() { ShowNotLanded(L"页面拆分"); }
void OpenPageNumbering() { ShowNotLanded(L"生成页码"); }
void OpenImportFiles() { ShowNotLanded(L"导入文件"); }
void OpenVariableData() { ShowNotLanded(L"可变数据"); }
void OpenCtpOutput() { ShowNotLanded(L"CTP出版"); }
void OpenProofExport() { ShowNotLanded(L"样稿导图"); }

}  // namespace brisel
