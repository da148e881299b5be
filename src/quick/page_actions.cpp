// The actions that work page by page, or make pages.
#include "core/frame.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {

void GroupPerPage() {
    ClearGuides();
    ForEachPage([] { SelectArtworkOnPage().Group(); });
}

void UngroupPerPage() {
    ClearGuides();
    ForEachPage([] { SelectArtworkOnPage().Ungroup(); });
}

void AutoPaginate() {
    const FrozenDisplay frozen;
    const IVGShapeRange objects = HostApp.get_SelectionRange();
    const IVGPage start = ActivePage();
    // A document's only page takes the first object itself.
    const bool reuseStart = PageCount() == 1;
    int number = start.get_Index();
    ActiveDocument().InsertPagesSized(objects.get_Count() - reuseStart, false, number, start.get_Width(),
                                      start.get_Height());
    number -= reuseStart;
    for (const IVGShape& object : objects) {
        const IVGPage page = PageAt(++number);
        SizePageTo(page, object);
        CentreOnPage(page, object);
    }
    PageAt(1).Activate();
}

}  // namespace brisel
