// Stand-ins for the tools of this group that have not been written.
#include "colour/colour.h"
#include "core/messages.h"

namespace brisel {

void OpenSeparationPreview() { ShowNotLanded(L"分色预览"); }
void OpenImageColourConverter() { ShowNotLanded(L"颜色转换"); }
void OpenReplaceColour() { ShowNotLanded(L"替换颜色"); }
void OpenDocumentColourFinder() { ShowNotLanded(L"文档颜色"); }

// There is no window yet that could be open.
void CloseSeparationPreview() {}

}  // namespace brisel
