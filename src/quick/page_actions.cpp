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
    SpreadOverPages(objects, objects.get_Count(), true);
    PageAt(1).Activate();
}

}  // namespace brisel
