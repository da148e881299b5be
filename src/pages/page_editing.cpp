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
    const IVGPages pages = ActiveDocument().get_Pages();
    DeleteEmptyPages(first, last, [&](int number) { return pages.get_Item(number).get_Shapes(); });
}

// From the back, a run of empty neighbours at a time, so that the numbers before it stay right.
void DeleteEmptyPages(int first, int last, const std::function<IVGShapes(int)>& shapesOf) {
    const IVGDocument document = ActiveDocument();
    for (int number = last; number >= first;) {
        int before = number;
        while (before >= first && shapesOf(before).get_Count() == 0) --before;
        if (before < number) document.DeletePages(before + 1, number - before);
        number = before - 1;
    }
}

}  // namespace brisel
