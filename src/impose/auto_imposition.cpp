#include "impose/auto_imposition.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/numbers.h"
#include "core/shapes.h"
#include "impose/blank_pages.h"
#include "impose/marks.h"
#include "impose/refusal.h"
#include "quick/quick.h"

namespace brisel {
namespace {

constexpr wchar_t kUnfinishedSheetName[] = L"Dorvik_Sp";

// All of one page, as a group.
struct PageArtwork {
    PageArtwork Duplicate() const { return {group ? group.Duplicate() : group, width, height, offCentre}; }

    IVGShape group;
    // Of the piece with its bleed. Where artwork hangs over, the piece's centre is not the group's.
    double width = 0, height = 0;
    Point offCentre;
};

// A page without a back has no group there.
struct TwoSidedPiece {
    PageArtwork face, back;
};

Point Middle(const Bounds& box) { return {box.left + box.width / 2, box.bottom + box.height / 2}; }

// The shape at the very back, whose size on the first page is that of every piece.
Bounds GroundOf(const PageShapes& page) { return page.shapes.get_Item(page.count).GetBoundingBox(); }

PageArtwork GroupPage(const PageShapes& page, const std::wstring& name, const Bounds& pieceSize) {
    constexpr double kSameSize = 0.01;
    // Only sizes and the distance between two middles are measured here, which the origin leaves alone: the
    // page need not be shown.
    const Bounds ground = GroundOf(page);
    const IVGShape group = page.shapes.All().Group();
    group.put_Name(name);
    const Bounds all = group.GetBoundingBox();
    const bool groundIsPiece = std::abs(ground.width - pieceSize.width) < kSameSize &&
                               std::abs(ground.height - pieceSize.height) < kSameSize;
    const Bounds& piece = groundIsPiece ? ground : all;
    return {
        group, piece.width, piece.height, {Middle(piece).x - Middle(all).x, Middle(piece).y - Middle(all).y}};
}

// The count of each face, in order. The list has the page numbers from before the blank pages went.
std::vector<int> CopiesOfFaces(const AutoImpositionOptions& options, int pageCount,
                               const std::vector<int>& deletedPages) {
    std::vector<int> copies;
    for (int number = 1, listed = 1; number <= pageCount; ++number, ++listed) {
        while (std::ranges::binary_search(deletedPages, listed)) ++listed;
        if (!IsFacePage(number, pageCount, options.oddEven)) continue;
        const auto row = options.copies.find(listed);
        copies.push_back(row == options.copies.end() ? 1 : row->second.value_or(0));
    }
    return copies;
}

// 0 after a refusal.
int SheetCount(const AutoImpositionOptions& options, const std::vector<int>& copies) {
    int64_t listed = 0, available = 0;
    bool countsSound = true;
    for (const auto& [page, count] : options.copies) {
        listed += count.value_or(0);
        countsSound &= count && *count >= 0;
    }
    for (const int count : copies) available += count;
    // The counts first: a sheet of no pieces is no reason to talk about the sum.
    if (options.grid.across < 1 || options.grid.down < 1 || !countsSound || available > kMostPieces) {
        RefuseImposition(kSetTheCounts);
        return 0;
    }
    const int64_t total = std::min(listed, available), perSheet = options.grid.Pieces();
    if (total < perSheet) {
        RefuseImposition(L"设定的拼版数【" + std::to_wstring(perSheet) + L"】大于实际【" +
                         std::to_wstring(total) + L"】拼数，请核对后再进行！");
        return 0;
    }
    return int(total / perSheet);
}

std::vector<TwoSidedPiece> GroupPages(std::span<const PageShapes> pages, const std::vector<int>& copies,
                                      bool oddEven, const Bounds& pieceSize) {
    std::vector<PageArtwork> faces, backs;
    const int pageCount = int(pages.size());
    for (int number = 1; number <= pageCount; ++number) {
        const bool face = IsFacePage(number, pageCount, oddEven);
        std::vector<PageArtwork>& side = face ? faces : backs;
        const std::wstring name = (face ? L"Auto_Sf" : L"Auto_Sb") + std::to_wstring(side.size() + 1);
        side.push_back(GroupPage(pages[number - 1], name, pieceSize));
    }
    backs.resize(faces.size());
    std::vector<TwoSidedPiece> pieces;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (copies[i] > 0) pieces.push_back({faces[i], backs[i]});
        for (int made = 1; made < copies[i]; ++made)
            pieces.push_back({faces[i].Duplicate(), backs[i].Duplicate()});
    }
    return pieces;
}

// Of the sheets of a run: as large as the marks of any one of them need, so that they all stay alike. A
// side that the marks pass by no more than a page's size can err, as the host reads it back, is not grown:
// the sheets are left exactly as they were made.
struct SheetSize {
    void Take(const Bounds& paper) {
        constexpr double kHair = 1e-6;
        if (paper.width > width + kHair) width = paper.width;
        if (paper.height > height + kHair) height = paper.height;
    }
    double width, height;
};

// One page of a sheet while it is being filled. It is the active page for as long.
class SheetPage {
public:
    SheetPage(const IVGPage& page, const AutoImpositionOptions& options) : page_(page), options_(options) {
        ActivatePage(page);
        page.put_Name(kUnfinishedSheetName);
        layer_ = page.CreateLayer(L"拼版");
    }

    void AddFaces(std::span<const TwoSidedPiece> pieces, const PressSheet& sheet) {
        for (int i = 0; i < std::ssize(pieces); ++i)
            Add(pieces[i].face, FacePlace(pieces[i], sheet.Cell(i)), sheet.Cell(i), sheet.ClipFrame(i),
                false);
    }

    // A sheet that is tumbled has its backs standing on their heads. Behind a face without a back the
    // sheet stays blank, but its cuts are marked all the same.
    void AddBacks(std::span<const TwoSidedPiece> pieces, const PressSheet& sheet) {
        for (int i = 0; i < std::ssize(pieces); ++i) {
            const Bounds place = sheet.Behind(FacePlace(pieces[i], sheet.Cell(i))),
                         cell = sheet.Behind(sheet.Cell(i));
            if (pieces[i].back.group)
                Add(pieces[i].back, place, cell, sheet.Behind(sheet.ClipFrame(i)), !options_.back.leftRight);
            else
                Mark(place, cell);
        }
    }

    void Finish(const std::wstring& name, const std::wstring& documentName, PatchStock& stock,
                SheetSize& size) const {
        page_.put_Name(name);
        if (options_.marks) size.Take(PlaceSheetMarks(marked_, options_.bleed, documentName, name, stock));
    }

private:
    // A piece of another size than the first starts at its cell's top-left corner all the same.
    static Bounds FacePlace(const TwoSidedPiece& piece, const Bounds& cell) {
        return {cell.left, cell.Top() - piece.face.height, piece.face.width, piece.face.height};
    }

    // With a bleed the cuts are those of the cell, else those of the piece.
    void Mark(const Bounds& place, const Bounds& cell) {
        marked_.push_back(options_.bleed > 0 ? cell : place);
    }

    void Add(const PageArtwork& artwork, const Bounds& place, const Bounds& cell, const Bounds& clip,
             bool upsideDown) {
        const IVGShape& group = artwork.group;
        group.MoveToLayer(layer_);
        if (upsideDown) group.Rotate(180);
        const double turn = upsideDown ? -1 : 1;
        const Point from = Middle(group.GetBoundingBox()), to = Middle(place);
        group.Move(to.x - from.x - turn * artwork.offCentre.x, to.y - from.y - turn * artwork.offCentre.y);
        Mark(place, cell);
        if (options_.bleed <= 0) return;
        const IVGShape frame = CreateRectangle(layer_, clip);
        frame.get_Outline().SetNoOutline();
        group.AddToPowerClip(frame);
    }

    IVGPage page_;
    IVGLayer layer_;
    const AutoImpositionOptions& options_;
    std::vector<Bounds> marked_;
};

// On the page of that number and, where the back has a page of its own, the next.
void ImposeSheet(int number, const IVGPages& pages, int pageNumber, std::span<const TwoSidedPiece> pieces,
                 const PressSheet& sheet, const AutoImpositionOptions& options,
                 const std::wstring& documentName, PatchStock& stock, SheetSize& size) {
    const std::wstring name = kSheetNameStart + IntToString(number) + L"版";
    SheetPage first(pages.get_Item(pageNumber), options);
    first.AddFaces(pieces, sheet);
    if (!options.back.ownPage) {
        first.AddBacks(pieces, sheet);
        return first.Finish(name, documentName, stock, size);
    }
    first.Finish(name + L"面", documentName, stock, size);
    SheetPage second(pages.get_Item(pageNumber + 1), options);
    second.AddBacks(pieces, sheet);
    second.Finish(name + L"底", documentName, stock, size);
}

}  // namespace

bool AutoImposition(const AutoImpositionOptions& options) {
    const IVGDocument document = ActiveDocument();
    const IVGPages pages = document.get_Pages();
    // Each page's shapes are read once, and serve until the pages are grouped.
    std::vector<PageShapes> originals = ShapesOfPages(pages);
    const std::vector<int> blankPages = BlankPageNumbers(originals);
    if (!blankPages.empty()) {
        if (!Confirm(L"文件有空白页，是否要删除？", kPromptCaption, Buttons::OkCancel)) return false;
        DeleteBlankPages(blankPages, int(originals.size()));
        std::erase_if(originals, [](const PageShapes& page) { return page.count == 0; });
    }
    // Of a document of blank pages one is left, which holds no piece either.
    const int pageCount = int(originals.size());
    if (pageCount < 2) return RefuseImposition(L"用本功能文件不能少于2页！");
    const std::vector<int> copies = CopiesOfFaces(options, pageCount, blankPages);
    const int sheets = SheetCount(options, copies);
    if (sheets == 0) return false;

    const Bounds pieceSize = GroundOf(originals[0]);
    const PressSheet sheet(pieceSize, options.grid, options.bleed, options.back);
    const int pagesPerSheet = options.back.ownPage ? 2 : 1, perSheet = int(options.grid.Pieces());
    // First, so that a sheet which the host cannot make costs the operator nothing.
    document.InsertPagesSized(sheets * pagesPerSheet, false, pageCount, sheet.Width(), sheet.Height());
    AllGuides().Delete();
    document.get_MasterPage().RefreshPage();

    std::vector<TwoSidedPiece> pieces = GroupPages(originals, copies, options.oddEven, pieceSize);
    const std::wstring documentName = options.marks ? DocumentName() : L"";
    SheetSize size{sheet.Width(), sheet.Height()};
    {
        PatchStock stock;
        for (int i = 0; i < sheets; ++i)
            ImposeSheet(i + 1, pages, pageCount + 1 + i * pagesPerSheet,
                        std::span(pieces).subspan(i * perSheet, perSheet), sheet, options, documentName,
                        stock, size);
    }
    // Each sheet keeps its layout in its middle, where the marks of every one of them were placed.
    if (size.width > sheet.Width() || size.height > sheet.Height())
        for (int i = 1; i <= sheets * pagesPerSheet; ++i)
            SizePage(pages.get_Item(pageCount + i), size.width, size.height);

    // The pages whose every piece went onto a sheet are blank now, and so is a sheet's back that has neither
    // pieces nor marks.
    std::vector<PageShapes> all = std::move(originals);
    for (PageShapes& page : all) page.count = page.shapes.get_Count();
    std::ranges::move(ShapesOfPages(pages, pageCount + 1), std::back_inserter(all));
    DeleteBlankPages(BlankPageNumbers(all), int(all.size()));
    MergeLayers();
    ActivatePage(pages.get_Item(1));
    return true;
}

}  // namespace brisel
