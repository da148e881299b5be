// The actions that work page by page, or make pages.
#include "core/frame.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {
namespace {

// Runs `work` on what lies on each page.
template <class Work>
void ForArtworkOfEachPage(Work work) {
    ClearGuides();
    ForEachPage([&] {
        const IVGPage page = ActivePage();
        const Bounds paper = BoundsOf(page);
        page.SelectShapesInRectangle(paper.left, paper.bottom, paper.Right(), paper.Top(), true);
        work(HostApp.get_SelectionRange());
    });
}

void GivePageTo(const IVGPage& page, const IVGShape& shape) {
    // A straight line has no thickness, and a page must have one.
    const auto side = [](double length) { return length < 0.001 ? 1 : length; };
    page.Activate();
    page.SetSize(side(shape.get_Width()), side(shape.get_Height()));
    shape.MoveToLayer(page.get_ActiveLayer());
    shape.Select();
    shape.AlignToPageCenter(Align::Centre);
}

}  // namespace

void GroupPerPage() { ForArtworkOfEachPage([](const IVGShapeRange& artwork) { artwork.Group(); }); }

void UngroupPerPage() { ForArtworkOfEachPage([](const IVGShapeRange& artwork) { artwork.Ungroup(); }); }

void AutoPaginate() {
    const FrozenDisplay frozen;
    const IVGShapeRange objects = HostApp.get_SelectionRange();
    const IVGPage start = ActivePage();
    // A document's only page takes the first object itself.
    const bool reuseStart = PageCount() == 1;
    int number = start.get_Index();
    ActiveDocument().InsertPagesSized(objects.get_Count() - reuseStart, false, number, start.get_Width(), start.get_Height());
    number -= reuseStart;
    for (const IVGShape& object : objects) GivePageTo(PageAt(++number), object);
    PageAt(1).Activate();
}

}  // namespace brisel
