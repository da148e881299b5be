/*
 * Holds a document's pages, its selection and its active page together as pages come and go.
 * Inserting and deleting both go through TogglePage, which hands the history a step for a single
 * page and drops that page's shapes from the selection when it leaves. Selected nodes are kept
 * apart from selected shapes, under the id of their curve. Methods that check their arguments do
 * so before the first change, so a refused call alters nothing.
 */
#include "model/document.h"

#include "geometry/error.h"

namespace workbench {
namespace {

constexpr int kMostPages = 100'000;

PagePtr NewPage(double width, double height) {
    const auto page = std::make_shared<Page>(width, height);
    page->AddLayer({kFirstLayerName});
    return page;
}

}  // namespace

// The list must hold a page, since at(0) throws otherwise; that first page also gives a newly made
// master its size.
Document::Document(std::vector<PagePtr> pages, PagePtr master)
    : master_(master ? master : NewMasterPage(pages.at(0)->Width(), pages.at(0)->Height())),
      activePage_(pages.at(0)) {
    origin = activePage_->LowerLeft();
    master_->document_ = this;
    for (const PagePtr& page : pages) {
        page->document_ = this;
        pages_.Append(page);
    }
}

Document::~Document() {
    // Pages are shared and can outlive the document, so their pointers back to it are cleared.
    master_->document_ = nullptr;
    for (const PagePtr& page : pages_) page->document_ = nullptr;
}

DocumentPtr Document::Blank(double width, double height) {
    return std::make_shared<Document>(std::vector{NewPage(width, height)});
}

PagePtr Document::NewMasterPage(double width, double height) {
    const auto master = std::make_shared<Page>(width, height);
    master->AddLayer({.name = "网格", .printable = false}, LayerKind::Grid);
    master->AddLayer({.name = "桌面", .printable = false}, LayerKind::Desktop);
    master->AddLayer({.name = "导线", .printable = false}, LayerKind::Guides);
    return master;
}

Page& Document::PageAt(int number) const {
    if (number < 0 || size_t(number) > pages_.size())
        throw Error("there is no page " + std::to_string(number));
    return number == 0 ? *master_ : *pages_[number - 1];
}

int Document::NumberOf(const Page& page) const {
    return &page == master_.get() ? 0 : int(pages_.IndexOf(page)) + 1;
}

// The master page must have a layer of this kind, because the result of the search is dereferenced
// unchecked.
Layer& Document::SpecialLayer(LayerKind kind) const {
    return **std::ranges::find(master_->Layers(), kind, &Layer::kind);
}

void Document::Activate(Page& page) {
    if (&page == master_.get()) throw Error("the master page cannot be the active page");
    if (&page == activePage_.get()) return;
    activePage_ = page.shared_from_this();
    Touch();
}

void Document::TogglePage(PagePtr page, size_t index) {
    // Whether the page has a document decides the direction, so running the same step again puts
    // the page list back. The captured pointer keeps a removed page alive.
    history.Apply([this, page, index] {
        if (!page->document_) {
            page->document_ = this;
            return pages_.Insert(index, page);
        }
        for (const LayerPtr& layer : page->Layers()) Forget(*layer);
        page->document_ = nullptr;
        pages_.Erase(*page);
        // The index now names the page that followed, or lies past the end: taking index 2 from
        // three pages activates min(2, 1) = 1. One page must remain, or size() - 1 would wrap.
        if (page == activePage_) activePage_ = pages_[std::min(index, pages_.size() - 1)];
    });
    Touch();
}

void Document::InsertPages(int before, int count, double width, double height) {
    if (count == 0) return;
    if (before < 0 || size_t(before) > pages_.size()) throw Error("there is no such page to insert pages at");
    // Subtracting keeps a huge count from overflowing: with 40 pages, up to 99,960 more are
    // accepted.
    if (count < 0 || count > kMostPages - int(pages_.size()))
        throw Error("cannot insert " + std::to_string(count) + " pages");
    for (int i = 0; i < count; ++i) TogglePage(NewPage(width, height), before + i);
    Activate(*pages_[before]);
}

void Document::DeletePages(int first, int count) {
    if (count == 0) return;
    if (first < 1 || count < 0 || size_t(first) + count - 1 > pages_.size())
        throw Error("there are no such pages to delete");
    if (size_t(count) == pages_.size()) throw Error("a document's last page cannot be deleted");
    // Each removal moves the next page down to the same index, so deleting pages 2 and 3 takes out
    // index 1 twice.
    for (int i = 0; i < count; ++i) TogglePage(pages_[first - 1], first - 1);
}

ShapeList& Document::ActiveList() const {
    const ShapePtr container = activePage_->EditedContainer();
    return container ? container->contents : activePage_->ActiveLayer().shapes;
}

void Document::Select(const Shapes& shapes) {
    // Node selection survives only when its own curve is selected again, alone.
    if (shapes.size() != 1 || shapes[0]->Id() != nodesOwner_) nodesOwner_ = 0;
    selection_.Clear();
    marked = {};
    AddToSelection(shapes);
}

void Document::AddToSelection(const Shapes& shapes) {
    for (const ShapePtr& shape : shapes)
        if (!selection_.Contains(*shape) && shape->InDocument() == this) selection_.Append(shape);
    Touch();
}

void Document::Deselect(const Shape& shape) {
    selection_.Erase(shape);
    Touch();
}

std::vector<size_t> Document::SelectedNodes(const Shape& curve) const {
    return curve.Id() == nodesOwner_ ? selectedNodes_ : std::vector<size_t>();
}

void Document::SelectNodes(const Shape& curve, std::vector<size_t> nodes) {
    nodesOwner_ = curve.Id();
    selectedNodes_ = std::move(nodes);
}

void Document::Forget(Shape& shape) {
    // With nothing selected, the walk through the shape's descendants is spared.
    if (!selection_.empty()) ForEachWithin(shape, [this](const Shape& leaving) { Deselect(leaving); });
}

void Document::Forget(const Layer& layer) {
    for (const ShapePtr& shape : layer.shapes) Forget(*shape);
}

void Document::Undo() {
    history.Undo();
    Touch();
}

void Document::Redo() {
    history.Redo();
    Touch();
}

Point Document::Anchor(const Box& box) const {
    // In the order of ReferencePoint, which starts at 1: TopLeft is 3 and so takes the third
    // entry, {0, 1}.
    constexpr Point kFractions[] = {{1, 1},   {0.5, 1}, {0, 1},   {0, 0.5},  {0, 0},
                                    {0.5, 0}, {1, 0},   {1, 0.5}, {0.5, 0.5}};
    return box.At(kFractions[int(referencePoint) - 1]);
}

void Document::RestoreSettings(const std::string& tag) {
    // Extracting uses the entry up, so a tag restores once per save, and an unknown tag changes
    // nothing.
    if (const auto saved = savedSettings_.extract(tag)) referencePoint = saved.mapped();
}

}  // namespace workbench
