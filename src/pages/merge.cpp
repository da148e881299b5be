// Puts several pages on one: in a grid, or two by two as spreads.
#include <algorithm>
#include <cmath>
#include <optional>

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
    // From the origin as it was when the pages were read.
    Bounds bounds;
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
            {held, shapes, beside, count - besideCount, besideCount, {paper.width, paper.height}, paper});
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

// Where pages differ in size, each keeps its own and its artwork its place on it, so that none runs off.
bool OfOneSize(const std::vector<PageContent>& pages) {
    constexpr double kSame = 1e-3;
    return std::ranges::all_of(pages, [&](const PageContent& page) {
        return std::abs(page.paper.width - pages.front().paper.width) < kSame &&
               std::abs(page.paper.height - pages.front().paper.height) < kSame;
    });
}

// How far a page's artwork reaches beyond its edges, as bleed does; 0 where it stays inside.
struct Reach {
    double left = 0, right = 0, below = 0, above = 0;
};

Reach ReachOf(const PageContent& content) {
    if (content.Blank()) return {};
    const Bounds art = content.artwork.GetBoundingBox(), page = content.bounds;
    return {std::max(0.0, page.left - art.left), std::max(0.0, art.Right() - page.Right()),
            std::max(0.0, page.bottom - art.bottom), std::max(0.0, art.Top() - page.Top())};
}

// The host keeps a shape's place from the centre, which a page shares with its sheet; this is the move that
// brings the page's lower-left corner to `at`, measured from the sheet's.
Point MoveOntoSheet(Size paper, Size sheet, Point at) {
    return {at.x - (sheet.width - paper.width) / 2, at.y - (sheet.height - paper.height) / 2};
}

// What lay beside a page keeps its distance from the edge of the sheet, the active page, and so stays
// unprinted. The page's lower-left corner goes to `at` on the sheet, or else the page stays centred on it.
void KeepBeside(const PageContent& content, const IVGLayer& layer, std::optional<Point> at = {}) {
    if (content.besideCount == 0) return;
    content.beside.MoveToLayer(layer);
    const Bounds sheet = BoundsOf(ActivePage());
    const Size paper = content.paper;
    const Point corner =
        at.value_or(Point{(sheet.width - paper.width) / 2, (sheet.height - paper.height) / 2});
    const Point shift = MoveOntoSheet(paper, {sheet.width, sheet.height}, corner);
    const Bounds page{sheet.left + corner.x, sheet.bottom + corner.y, paper.width, paper.height};
    // How far the sheet reaches beyond the page on each side.
    const double left = corner.x, right = sheet.width - paper.width - corner.x, below = corner.y,
                 above = sheet.height - paper.height - corner.y;
    const auto push = [](int side, double lower, double upper) {
        return side > 0 ? upper : side < 0 ? -lower : 0.0;
    };
    constexpr double kAbutting = 1e-6;
    for (const IVGShape& shape : content.beside) {
        Bounds box = shape.GetBoundingBox().Grown(-kAbutting);
        box.left += shift.x;
        box.bottom += shift.y;
        const int across = (box.left >= page.Right()) - (box.Right() <= page.left);
        const int up = (box.bottom >= page.Top()) - (box.Top() <= page.bottom);
        shape.Move(shift.x + push(across, left, right), shift.y + push(up, below, above));
    }
}

// The page's artwork as one object, on the layer.
IVGShape ArtworkOn(const PageContent& content, const IVGLayer& layer, bool alwaysGroup) {
    const bool group = alwaysGroup || content.artworkCount > 1;
    const IVGShape item = group ? content.artwork.Group() : content.artwork.get_Item(1);
    item.MoveToLayer(layer);
    return item;
}

// Puts the page's artwork, as one object, on the active page with its top-left corner at the point.
void FillSlot(const PageContent& content, const IVGLayer& layer, Point corner, bool alwaysGroup) {
    KeepBeside(content, layer);
    if (content.Blank()) return;
    ArtworkOn(content, layer, alwaysGroup).SetPosition(corner.x, corner.y);
}

// Puts all that the page held on the active page, a sheet of that size, as the page would lie with its
// lower-left corner at `at`.
void FillSlotKeepingPlaces(const PageContent& content, const IVGLayer& layer, Size sheet, Point at,
                           bool alwaysGroup) {
    KeepBeside(content, layer, at);
    if (content.Blank()) return;
    const Point shift = MoveOntoSheet(content.paper, sheet, at);
    ArtworkOn(content, layer, alwaysGroup).Move(shift.x, shift.y);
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

// Pages of several sizes share no slot: each stands with its lower-left corner at `corner` in a slot of
// `size`, which holds it and its bleed.
struct Slot {
    Size size;
    Point corner;
};

// On the sheets of a grid, each as large as the largest page with the most bleed.
Slot GridSlot(const std::vector<PageContent>& pages) {
    Reach most;
    Size page{0, 0};
    for (const PageContent& content : pages) {
        const Reach reach = ReachOf(content);
        most.left = std::max(most.left, reach.left);
        most.below = std::max(most.below, reach.below);
        page.width = std::max(page.width, content.paper.width + reach.right);
        page.height = std::max(page.height, content.paper.height + reach.above);
    }
    return {{most.left + page.width, most.below + page.height}, {most.left, most.below}};
}

void FillSheets(const PageGrid& grid) {
    const BatchMode batch;
    const std::vector<PageContent> pages = ReadPages();
    const bool oneSize = OfOneSize(pages);
    const Slot mixed = oneSize ? Slot{} : GridSlot(pages);
    const Size slot = oneSize ? SlotSize(pages, pages.front()) : mixed.size;
    const double stepX = slot.width + grid.gap, stepY = slot.height + grid.gap;
    const double sheetWidth = stepX * grid.columns - grid.gap, sheetHeight = stepY * grid.rows - grid.gap;
    CheckFitsLargestPage(sheetWidth, sheetHeight, L"合并页面");
    const IVGPage master = ActiveDocument().get_MasterPage();
    SizePage(master, sheetWidth, sheetHeight);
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
        const Point topLeft{column * stepX, sheetHeight - row * stepY};
        if (oneSize)
            FillSlot(pages[i], layer, topLeft, true);
        else
            FillSlotKeepingPlaces(pages[i], layer, {sheetWidth, sheetHeight},
                                  {topLeft.x + mixed.corner.x, topLeft.y - slot.height + mixed.corner.y},
                                  true);
    }
    DeleteEmptyPages((count - 1) / perSheet + 2, count, ShapesOf(pages));
    MergeLayers();
    ActivatePage(PageAt(1));
}

// Two pages of several sizes side by side, each in a slot that holds its bleed, with their feet in line.
struct Spread {
    Size size;
    // Where each page's lower-left corner goes.
    Point left, right;
};

Spread SpreadOf(const PageContent& left, const PageContent& right) {
    const Reach l = ReachOf(left), r = ReachOf(right);
    const double foot = std::max(l.below, r.below), leftSlot = l.left + left.paper.width + l.right;
    return {{leftSlot + r.left + right.paper.width + r.right,
             foot + std::max(left.paper.height + l.above, right.paper.height + r.above)},
            {l.left, foot},
            {leftSlot + r.left, foot}};
}

// Spreads of one size are inserted at once.
void InsertSpreads(const std::vector<Spread>& spreads, int after) {
    const IVGDocument document = ActiveDocument();
    for (size_t first = 0, next; first < spreads.size(); first = next) {
        const Size size = spreads[first].size;
        for (next = first + 1; next < spreads.size(); ++next)
            if (spreads[next].size.width != size.width || spreads[next].size.height != size.height) break;
        document.InsertPagesSized(int(next - first), false, after + int(first), size.width, size.height);
    }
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
    const bool oneSize = OfOneSize(pages);
    const Size slot = oneSize ? SlotSize(pages, pages[std::max(count - 2, 0)]) : Size{0, 0};
    std::vector<std::pair<int, int>> pairs;
    std::vector<Spread> layouts;
    for (int i = 0; i < spreads; ++i) {
        int left = saddle ? i : 2 * i, right = saddle ? count - 1 - i : 2 * i + 1;
        if (saddle && i % 2 == 0) std::swap(left, right);
        pairs.emplace_back(left, right);
        layouts.push_back(oneSize ? Spread{{2 * slot.width, slot.height}}
                                  : SpreadOf(pages[left], pages[right]));
        CheckFitsLargestPage(layouts.back().size.width, layouts.back().size.height,
                             saddle ? L"按骑马钉" : L"按顺页码");
    }
    InsertSpreads(layouts, count);
    const IVGPages sheets = ActiveDocument().get_Pages();
    for (int i = 0; i < spreads; ++i) {
        const auto [left, right] = pairs[i];
        const Spread& spread = layouts[i];
        const IVGPage sheet = sheets.get_Item(count + 1 + i);
        ShowSheet(sheet, i == 0 || !oneSize);
        const IVGLayer layer = sheet.get_ActiveLayer();
        if (oneSize) {
            FillSpread(pages[left], pages[right], layer, slot);
        } else {
            FillSlotKeepingPlaces(pages[left], layer, spread.size, spread.left, false);
            FillSlotKeepingPlaces(pages[right], layer, spread.size, spread.right, false);
        }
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
