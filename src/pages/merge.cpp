// Puts several pages on one: in a grid, or two by two as spreads.
#include <algorithm>

#include "core/frame.h"
#include "core/limits.h"
#include "core/messages.h"
#include "pages/page_editing.h"
#include "pages/split_merge.h"
#include "quick/quick.h"

namespace brisel {
namespace {

struct Size {
    double width, height;
};

// What a page held before the merge. An empty page still takes its slot.
struct PageContent {
    bool Blank() const { return artworkCount == 0; }
    Size ArtworkSize() const { return Blank() ? paper : Size{artwork.get_Width(), artwork.get_Height()}; }

    // All that the page holds, as it stands now.
    IVGShapes held;
    // What reaches into the page, and what lies beside it: a range only where it holds anything.
    IVGShapeRange artwork, beside;
    int artworkCount, besideCount;
    Size paper;
};

std::vector<PageContent> ReadPages() {
    std::vector<PageContent> pages;
    // A page's bounds are measured from the origin, the active page's lower-left corner, so no page needs
    // showing.
    for (const IVGPage& page : ActiveDocument().get_Pages()) {
        const Bounds paper = page.GetBoundingBox();
        const IVGShapes held = page.get_Shapes();
        const IVGShapeRange shapes = held.All();
        int count = 0;
        std::vector<IVGShape> off;
        for (const IVGShape& shape : shapes) {
            ++count;
            if (PrintsOffPage(shape, paper)) off.push_back(shape);
        }
        const int besideCount = int(off.size());
        const IVGShapeRange beside = besideCount ? RangeOf(off) : IVGShapeRange{};
        if (besideCount) shapes.RemoveRange(beside);
        pages.push_back(
            {held, shapes, beside, count - besideCount, besideCount, {paper.width, paper.height}});
    }
    return pages;
}

// For finding the pages that the merge has emptied, by their numbers before it.
std::function<IVGShapes(int)> ShapesOf(const std::vector<PageContent>& pages) {
    return [&](int number) { return pages[number - 1].held; };
}

// That of the wanted page's artwork, or where it is blank that of the first page which is not.
Size SlotSize(const std::vector<PageContent>& pages, const PageContent& wanted) {
    const auto filled = std::ranges::find(pages, false, &PageContent::Blank);
    return (wanted.Blank() && filled != pages.end() ? *filled : wanted).ArtworkSize();
}

// What lay beside a page keeps its distance from the edge of the sheet, the active page, and so stays
// unprinted.
void KeepBeside(const PageContent& content, const IVGLayer& layer) {
    if (content.besideCount == 0) return;
    content.beside.MoveToLayer(layer);
    const Bounds sheet = BoundsOf(ActivePage());
    const double growX = (sheet.width - content.paper.width) / 2,
                 growY = (sheet.height - content.paper.height) / 2;
    const Bounds page{sheet.left + growX, sheet.bottom + growY, content.paper.width, content.paper.height};
    constexpr double kAbutting = 1e-6;
    for (const IVGShape& shape : content.beside) {
        const Bounds box = shape.GetBoundingBox().Grown(-kAbutting);
        const int across = (box.left >= page.Right()) - (box.Right() <= page.left);
        const int up = (box.bottom >= page.Top()) - (box.Top() <= page.bottom);
        shape.Move(across * growX, up * growY);
    }
}

// Puts the page's artwork, as one object, on the active page with its top-left corner at the point.
void FillSlot(const PageContent& content, const IVGLayer& layer, Point corner, bool alwaysGroup) {
    KeepBeside(content, layer);
    if (content.Blank()) return;
    const bool group = alwaysGroup || content.artworkCount > 1;
    const IVGShape item = group ? content.artwork.Group() : content.artwork.get_Item(1);
    item.MoveToLayer(layer);
    item.SetPosition(corner.x, corner.y);
}

// Sheets of one size share the origin, which is set on the first of them alone.
void ShowSheet(const IVGPage& sheet, bool first) {
    if (first)
        ActivatePage(sheet);
    else
        sheet.Activate();
}

// On the spread's own layer, as a layer of its own would only be merged into that one at the end.
void FillSpread(const PageContent& left, const PageContent& right, const IVGLayer& layer, Size slot) {
    FillSlot(left, layer, {0, slot.height}, false);
    FillSlot(right, layer, {slot.width, slot.height}, false);
    // Centred alone, a page would leave its half.
    if (left.Blank() || right.Blank()) return;
    const IVGShapeRange pair = layer.get_Shapes().All();
    if (left.besideCount) pair.RemoveRange(left.beside);
    if (right.besideCount) pair.RemoveRange(right.beside);
    pair.AlignToPageCenter(Align::HorizontalCentre);
}

void FillSheets(const PageGrid& grid) {
    const BatchMode batch;
    const std::vector<PageContent> pages = ReadPages();
    const Size slot = SlotSize(pages, pages.front());
    const double stepX = slot.width + grid.gap, stepY = slot.height + grid.gap;
    const double sheetHeight = stepY * grid.rows - grid.gap;
    CheckFitsLargestPage(stepX * grid.columns - grid.gap, sheetHeight, L"合并页面");
    const IVGPage master = ActiveDocument().get_MasterPage();
    SizePage(master, stepX * grid.columns - grid.gap, sheetHeight);
    master.UnlockAllShapes();

    const int count = int(pages.size());
    const int perSheet = int(std::min<int64_t>(int64_t(grid.columns) * grid.rows, count));
    const IVGPages sheets = ActiveDocument().get_Pages();
    IVGLayer layer;
    for (int i = 0; i < count; ++i) {
        // A sheet is shown once, for all its slots.
        if (i % perSheet == 0) {
            const IVGPage sheet = sheets.get_Item(i / perSheet + 1);
            ShowSheet(sheet, i == 0);
            layer = sheet.get_ActiveLayer();
        }
        const int column = i % perSheet % grid.columns, row = i % perSheet / grid.columns;
        FillSlot(pages[i], layer, {column * stepX, sheetHeight - row * stepY}, true);
    }
    DeleteEmptyPages((count - 1) / perSheet + 2, count, ShapesOf(pages));
    MergeLayers();
    ActivatePage(PageAt(1));
}

}  // namespace

void MergePagesNUp(const PageGrid& grid) {
    if (grid.columns < 1 || grid.rows < 1 || (grid.columns == 1 && grid.rows == 1))
        return ShowMessage(L"拼版数不能为1！", kHintCaption, Icon::Information);
    FillSheets(grid);
    ActiveView().ZoomToSelection();
}

void PairPagesIntoSpreads(SpreadOrder order) {
    const BatchMode batch;
    const std::vector<PageContent> pages = ReadPages();
    const int count = int(pages.size()), spreads = count / 2;
    const bool saddle = order == SpreadOrder::SaddleStitch;
    const Size slot = SlotSize(pages, pages[std::max(count - 2, 0)]);
    const IVGDocument document = ActiveDocument();
    document.InsertPagesSized(spreads, false, count, 2 * slot.width, slot.height);
    const IVGPages sheets = document.get_Pages();
    for (int i = 0; i < spreads; ++i) {
        int left = saddle ? i : 2 * i, right = saddle ? count - 1 - i : 2 * i + 1;
        if (saddle && i % 2 == 0) std::swap(left, right);
        const IVGPage sheet = sheets.get_Item(count + 1 + i);
        ShowSheet(sheet, i == 0);
        FillSpread(pages[left], pages[right], sheet.get_ActiveLayer(), slot);
    }

    // Of an odd number of pages one stays single, ahead of the spreads.
    const int single = count % 2 == 0 ? 0 : saddle ? spreads + 1 : count;
    if (single && !pages[single - 1].Blank()) {
        ActivatePage(PageAt(single));
        pages[single - 1].artwork.AlignToPageCenter(Align::HorizontalCentre);
    }
    DeleteEmptyPages(single + 1, count, ShapesOf(pages));
    DeleteEmptyPages(1, single - 1, ShapesOf(pages));
    MergeLayers();
    ActivatePage(PageAt(1));
}

}  // namespace brisel
