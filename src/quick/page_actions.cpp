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
    std::vector<IVGShape> objects;
    for (const IVGShape& object : HostApp.get_SelectionRange()) objects.push_back(object);
    SpreadOverPages(objects, int(objects.size()), true);
    ActivatePage(PageAt(1));
}

}  // namespace brisel
