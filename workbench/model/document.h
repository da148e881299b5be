#pragma once

#include <map>

#include "model/history.h"
#include "model/page.h"

namespace workbench {

enum class ReferencePoint {
    TopRight = 1,
    Top,
    TopLeft,
    Left,
    BottomLeft,
    Bottom,
    BottomRight,
    Right,
    Centre
};

// What the window shows of a document.
struct View {
    // In the page's coordinates; empty shows the whole page.
    Box area;
    int displayMode = 4;
};

// The workbench does not print: these are only kept.
struct PrintOptions {
    bool separations = false;
    int option = 0;
    // The inks whose separation plates are switched off.
    std::vector<std::string> disabledPlates;
};

// The host's codes.
enum class ExportRange { Document = 0, Page = 1, Selection = 2 };
enum class PdfColours { Rgb = 0, Cmyk = 1, Grey = 2, AsTheyAre = 3 };

struct PdfSettings {
    ExportRange range = ExportRange::Document;
    PdfColours colours = PdfColours::AsTheyAre;
    // 4 for PDF 1.4.
    int minorVersion = 4;
    std::string author;
};

// The characters of a text that the operator has marked, from one place to another.
struct MarkedCharacters {
    int shapeId = 0, start = 0, end = 0;
};

class Document : public std::enable_shared_from_this<Document> {
public:
    // The pages become the document's; there is at least one. A master page is made when none is given.
    explicit Document(std::vector<PagePtr> pages, PagePtr master = nullptr);
    ~Document();
    static std::shared_ptr<Document> Blank(double width, double height);
    // With its three special layers.
    static PagePtr NewMasterPage(double width, double height);

    const IndexedList<Page>& Pages() const { return pages_; }
    // Pages are numbered from 1, and the master page 0.
    Page& PageAt(int number) const;
    int NumberOf(const Page& page) const;
    Page& MasterPage() const { return *master_; }
    Layer& SpecialLayer(LayerKind kind) const;
    Page& ActivePage() const { return *activePage_; }
    void Activate(Page& page);
    // Each gets one layer, and the first becomes the active page. `before` is the number of pages ahead of
    // them.
    void InsertPages(int before, int count, double width, double height);
    void DeletePages(int first, int count);

    // Where new shapes go: the edited container's contents, or else the active layer.
    ShapeList& ActiveList() const;

    // Oldest selected first.
    const IndexedList<Shape>& Selection() const { return selection_; }
    void Select(const Shapes& shapes);
    void AddToSelection(const Shapes& shapes);
    void Deselect(const Shape& shape);
    // The last one selected, if any.
    ShapePtr ActiveShape() const { return selection_.empty() ? nullptr : selection_.back(); }
    // Counted through the whole curve, from 0. They stay selected until something else is.
    std::vector<size_t> SelectedNodes(const Shape& curve) const;
    void SelectNodes(const Shape& curve, std::vector<size_t> nodes);
    // Drops from the selection what is leaving the document.
    void Forget(Shape& shape);
    void Forget(const Layer& layer);

    void Undo();
    void Redo();
    bool IsSaved() const { return history.Version() == savedVersion; }
    // Grows with every change to the artwork, the selection or the active page.
    uint64_t Revision() const { return revision_; }
    void Touch() { ++revision_; }

    // Where the rulers' zero lies, from the pages' centre. Resizing or activating pages does not move it.
    Point Origin() const { return origin; }
    // The reference point of a box.
    Point Anchor(const Box& box) const;
    void SaveSettings(const std::string& tag) { savedSettings_[tag] = referencePoint; }
    void RestoreSettings(const std::string& tag);

    History history;
    // Empty until it has been opened or saved.
    std::string path;
    uint64_t savedVersion = 0;
    // At first the lower-left corner of the first page.
    Point origin;
    ReferencePoint referencePoint = ReferencePoint::TopLeft;
    bool liveUpdates = true;
    View view;
    PrintOptions printing;
    PdfSettings pdfSettings;
    // Until something else is selected.
    MarkedCharacters marked;
    std::vector<std::string> savedViews;

private:
    // Inserts the page at the index if it is not there, and takes it out if it is.
    void TogglePage(PagePtr page, size_t index);

    IndexedList<Page> pages_;
    PagePtr master_, activePage_;
    IndexedList<Shape> selection_;
    int nodesOwner_ = 0;
    std::vector<size_t> selectedNodes_;
    std::map<std::string, ReferencePoint> savedSettings_;
    uint64_t revision_ = 0;
};

using DocumentPtr = std::shared_ptr<Document>;

}  // namespace workbench
