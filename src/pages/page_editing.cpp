#include "pages/page_editing.h"

namespace brisel {

IVGLayer LayerNamed(const IVGPage& page, std::wstring_view name) {
    const IVGLayer layer = page.get_Layers().Find(name);
    return layer ? layer : page.get_ActiveLayer();
}

IVGPage AddPageAfter(int number) {
    ActiveDocument().InsertPages(1, false, number);
    const IVGPage page = PageAt(number + 1);
    ActivatePage(page);
    return page;
}

void DeleteEmptyPages(int first, int last) {
    for (int number = last; number >= first; --number)
        if (PageAt(number).get_Shapes().get_Count() == 0) ActiveDocument().DeletePages(number, 1);
}

}  // namespace brisel
