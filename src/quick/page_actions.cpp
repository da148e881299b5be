// The actions that work page by page, or make pages.
#include "core/frame.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {
namespace {

// The guides go first, so that none is caught with the artwork; if they will not, the work goes on.
template <class Work>
void ForArtworkOfEachPage(Work work) {
    Attempt(ClearGuides);
    ForEachPage([&] { work(SelectArtworkOnPage()); });
}

}  // namespace

void GroupPerPage() {
    ForArtworkOfEachPage([](const IVGShapeRange& artwork) { artwork.Group(); });
}

void UngroupPerPage() {
    ForArtworkOfEachPage([](const IVGShapeRange& artwork) { artwork.Ungroup(); });
}

void AutoPaginate() {
    const FrozenDisplay frozen;
    const IVGShapeRange objects = HostApp.get_SelectionRange();
    SpreadOverPages(objects, objects.get_Count(), true);
    ActivatePage(PageAt(1));
}

}  // namespace brisel
