// Splits a page into its objects, and spreads into their halves.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/frame.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "pages/page_editing.h"
#include "pages/reading_order.h"
#include "pages/split_merge.h"
#include "quick/quick.h"

namespace brisel {
namespace {

constexpr wchar_t kMergedLayer[] = L"图层 1";

struct Halves {
    IVGShape left, right;
};

// Centring measures from the page itself; the origin is set once every page is done. The selection is
// cleared when batch mode ends, so the shape is not selected.
void CentreOnLayer(const IVGPage& page, std::wstring_view layer, const IVGShape& shape) {
    shape.MoveToLayer(LayerNamed(page, layer));
    page.Activate();
    shape.AlignToPageCenter(Align::Centre);
}

struct PageObjects {
    IVGPage page;
    // As they stand, after any change to the page's layers.
    IVGShapes shapes;
};

// None after the message that lists the pages with another number.
std::optional<std::vector<PageObjects>> EveryPageHolds(int objects) {
    std::vector<PageObjects> pages;
    std::wstring problems;
    for (const IVGPage& page : ActiveDocument().get_Pages()) {
        const IVGShapes shapes = page.get_Shapes();
        if (const int count = shapes.get_Count(); count != objects)
            problems += L"\n第" + IntToString(page.get_Index()) + L"页 共" + IntToString(count) + L"对象";
        pages.push_back({page, shapes});
    }
    if (problems.empty()) return pages;
    ShowMessage(
        L"页面不能超过或小于" + IntToString(objects) + L"个对象！\n ===以下是有问题页面===" + problems,
        kHintCaption, Icon::Information);
    return std::nullopt;
}

IVGShape EmptyFrame(const Bounds& box) {
    const IVGShape frame = CreateRectangle(box);
    frame.get_Fill().ApplyNoFill();
    frame.get_Outline().SetNoOutline();
    return frame;
}

// Puts the active page's one object into two containers that meet at the page's fold, its vertical centre
// line, each reaching `overlap` beyond it. A half runs out to the artwork's edge, bleed and all, or to the
// page's edge where the artwork stops short of it, so artwork that is not symmetric about the fold stays on
// its own reader page.
Halves CutAtFold(double overlap) {
    const IVGPage page = ActivePage();
    const IVGShape spread = page.get_Shapes().get_Item(1);
    const Bounds box = spread.GetBoundingBox();
    const double width = page.get_Width(), height = page.get_Height(), fold = width / 2;
    const double bottom = std::min(box.bottom, 0.0), top = std::max(box.Top(), height);
    const double left = std::min(box.left, 0.0), right = std::max(box.Right(), width);
    const IVGShape leftHalf = EmptyFrame({left, bottom, fold + overlap - left, top - bottom});
    const IVGShape rightHalf = EmptyFrame({fold - overlap, bottom, right - fold + overlap, top - bottom});
    spread.Duplicate().AddToPowerClip(rightHalf);
    spread.AddToPowerClip(leftHalf);
    return {leftHalf, rightHalf};
}

// Of two objects that start at the same edge, the one at the back takes the earlier page.
Halves TwoObjects(const IVGShapes& shapes, bool rightComesFirst) {
    const IVGShape front = shapes.get_Item(1), back = shapes.get_Item(2);
    const double lead = front.get_LeftX() - back.get_LeftX();
    return lead > 0 || (lead == 0 && !rightComesFirst) ? Halves{back, front} : Halves{front, back};
}

bool SameSize(PageSize a, PageSize b) {
    return std::abs(a.width - b.width) < 0.001 && std::abs(a.height - b.height) < 0.001;
}

// The size of each spread's reader pages, or none where every spread is of one size and so every reader
// page is of its halves' size. Spreads that differ would all be sized to one half, and a larger one's halves
// would stand off their pages: each spread then gives its reader pages its own half, its width halved and its
// height. A page of half the next one's width ahead of the spreads, such as the one an odd count leaves
// when pages are paired, is a single page and keeps its own size.
std::optional<std::vector<PageSize>> ReaderPageSizes(const std::vector<PageObjects>& pages) {
    std::vector<PageSize> sizes;
    for (const PageObjects& spread : pages) sizes.push_back(SizeOf(spread.page));
    const bool single = sizes.size() > 1 && SameSize({2 * sizes[0].width, sizes[0].height}, sizes[1]);
    const auto spreads = sizes.begin() + single;
    if (std::all_of(spreads, sizes.end(), [&](PageSize size) { return SameSize(size, *spreads); }))
        return std::nullopt;
    for (auto size = spreads; size != sizes.end(); ++size) size->width /= 2;
    return sizes;
}

// Onto a page of its spread's reader page size, where the spreads differ.
void CentreOnReaderPage(const IVGPage& page, const IVGShape& half, const std::optional<PageSize>& size) {
    if (size) page.SetSize(size->width, size->height);
    CentreOnLayer(page, kMergedLayer, half);
}

std::optional<PageSize> SizeAt(const std::optional<std::vector<PageSize>>& sizes, std::size_t spread) {
    if (!sizes) return std::nullopt;
    return (*sizes)[spread];
}

void SpreadOutSaddleStitch(const std::vector<Halves>& spreads,
                           const std::optional<std::vector<PageSize>>& sizes) {
    const IVGDocument document = ActiveDocument();
    const IVGPages pages = document.get_Pages();
    const int count = int(spreads.size());
    SizePageTo(document.get_MasterPage(), pages.get_Item(count).get_Shapes().get_Item(1));
    document.InsertPages(count, true, count);
    for (int early = 1; early <= count; ++early) {
        const Halves& spread = spreads[early - 1];
        const int late = 2 * count + 1 - early;
        const std::optional<PageSize> size = SizeAt(sizes, early - 1);
        CentreOnReaderPage(pages.get_Item(early % 2 ? early : late), spread.right, size);
        CentreOnReaderPage(pages.get_Item(early % 2 ? late : early), spread.left, size);
    }
}

void SpreadOutInPageOrder(const std::vector<Halves>& spreads,
                          const std::optional<std::vector<PageSize>>& sizes) {
    const IVGDocument document = ActiveDocument();
    SizePageTo(document.get_MasterPage(), spreads.back().left);
    const IVGPages pages = document.get_Pages();
    int number = 1;
    for (std::size_t index = 0; index < spreads.size(); ++index) {
        const Halves& spread = spreads[index];
        const std::optional<PageSize> size = SizeAt(sizes, index);
        // Centring measures from the page itself; the origin is set once every page is done.
        const IVGPage page = pages.get_Item(number);
        if (size) page.SetSize(size->width, size->height);
        page.Activate();
        spread.left.AlignToPageCenter(Align::Centre);
        const PageSize inserted =
            size ? *size : PageSize{PageSide(spread.right.get_Width()), PageSide(spread.right.get_Height())};
        document.InsertPagesSized(1, false, number, inserted.width, inserted.height);
        CentreOnPageLeavingOrigin(pages.get_Item(number + 1), spread.right);
        number += 2;
    }
}

// The left half of a cover spread is the back cover.
void MoveFirstPageToEnd() {
    const IVGPage first = PageAt(1), last = AddPageAfter(PageCount());
    SizePage(last, first.get_Width(), first.get_Height());
    first.get_Shapes().All().MoveToLayer(LayerNamed(last, kMergedLayer));
    DeleteEmptyPages(1, 1);
}

}  // namespace

void SplitObjectsToPages(const ObjectSplit& options) {
    const int selected = SelectionCount();
    const std::vector<IVGShape> objects = options.byRows ? OrderLeftToRight() : OrderTopToBottom();
    if (!objects.empty()) SpreadOverPages(objects, selected, options.fitPages);
    ActivatePage(PageAt(1));
}

void SplitSpreads(const SpreadSplit& options) {
    const std::optional<std::vector<PageObjects>> pages = EveryPageHolds(options.twoObjects ? 2 : 1);
    if (!pages) return;
    const BatchMode batch;
    ClearGuides();
    MergeLayers();
    const std::optional<std::vector<PageSize>> sizes = ReaderPageSizes(*pages);
    const bool saddle = options.order == SpreadOrder::SaddleStitch;
    std::vector<Halves> spreads;
    if (options.twoObjects) {
        // Comparing two objects' edges needs no page shown.
        int number = 0;
        for (const auto& [page, shapes] : *pages) {
            page.put_Name({});
            ++number;
            spreads.push_back(TwoObjects(shapes, saddle && number % 2));
        }
    } else {
        ForEachPage([&] {
            ActivePage().put_Name({});
            spreads.push_back(CutAtFold(options.overlap));
        });
    }
    if (saddle) {
        SpreadOutSaddleStitch(spreads, sizes);
    } else {
        SpreadOutInPageOrder(spreads, sizes);
        if (Confirm(L"是否把第一页放在最尾页？", kHintCaption, Buttons::YesNo)) MoveFirstPageToEnd();
    }
    ActivatePage(PageAt(1));
}

}  // namespace brisel
