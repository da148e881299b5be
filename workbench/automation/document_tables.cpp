// Documents and their views.
#include "automation/objects.h"
#include "formats/files.h"
#include "model/editing.h"

namespace workbench {
namespace {

using PageCollection = DocumentPart<struct PagesTag>;
using UnitSettings = DocumentPart<struct UnitsTag>;
using DocumentState = DocumentPart<struct StateTag>;
using ActiveView = DocumentPart<struct ActiveViewTag>;
using SavedViews = DocumentPart<struct ViewsTag>;

// Names a view by its document and its place in savedViews, counted from 0, and holds no copy of
// the view itself.
struct SavedView {
    DocumentPtr document;
    size_t place;
};

// The Unit setters call this and store nothing: code 3 is accepted without effect, and any other
// code throws.
void RequireMillimetres(int unit) {
    if (unit != 3) throw Error("the workbench measures only in millimetres");
}

void InsertPages(Document& document, int count, bool before, int page, const Box& size) {
    // `before` counts as 1 when true: with page 3 the new pages go in after page 2, or after page
    // 3 when it is false. Of `size` just the width and height matter, not its position.
    document.InsertPages(Within(page, 0, int(document.Pages().size())) - before, count, size.Width(),
                         size.Height());
}

// Stores the area first and repaints afterwards, so that the new area is there when the window is
// drawn.
void Zoom(Document& document, const Box& area) {
    document.view.area = area;
    Server::Current().surroundings.Repaint();
}

void DeleteView(const SavedView& view) {
    // Works on a copy. The history gets the field and its new value together, which lets it make
    // the change itself; erasing from savedViews directly would go past it.
    std::vector<std::string> views = view.document->savedViews;
    // PlaceOf expects the caller's numbering from 1, hence the + 1: place 0 goes in as 1 and comes
    // back as 0, measured against the present number of views.
    views.erase(views.begin() + PlaceOf(int(view.place) + 1, views.size()));
    view.document->history.Set(nullptr, view.document->savedViews, std::move(views));
}

// clang-format off
const Table<Document> documentTable("Document", {
    Get("FileName", [](Document& document) { return FromPath(ToPath(document.path).filename()); }),
    Get("Pages", [](Document& document) { return PageCollection(document); }),
    Get("MasterPage", [](Document& document) { return document.MasterPage().shared_from_this(); }),
    Get("Views", [](Document& document) { return SavedViews(document); }),
    Get("State", [](Document& document) { return DocumentState(document); }),
    Get("EditedPowerClip", [](Document& document) {
        // EditedContainer gives null when no container is being edited, and PowerClip::Of passes
        // that on as null.
        return PowerClip::Of(document.ActivePage().EditedContainer());
    }),
    Method("InsertPages", [](Document& document, int count, bool before, int page) {
        // The new pages take the size of the page that they are placed next to.
        InsertPages(document, count, before, page, document.PageAt(page).Bounds());
    }),
    Method("InsertPagesSized", [](Document& document, int count, bool before, int page, double width, double height) {
        InsertPages(document, count, before, page, {0, 0, width, height});
    }),
    Method("DeletePages", [](Document& document, int first, int count) {
        document.DeletePages(first, count);
    }),
    Method("ClearSelection", [](Document& document) { document.Select({}); }),
    Method("GetUserClick", [](Document&, double& x, double& y, int& shiftState, int, bool, int) {
        // Holds up the calling method until there is a click or the wait ends without one.
        const std::optional<Point> click = Server::Current().surroundings.WaitForClick();
        // Without a click x and y keep their values. The result tells the cases apart, 0 for a
        // click and 1 for none, while the shift state is set in both.
        if (click) ToCaller(*click, x, y);
        shiftState = Server::Current().surroundings.ShiftIsHeld();
        return click ? 0 : 1;
    }),

    Get("UnitSettings", [](Document& document) { return UnitSettings(document); }),
    Put("Unit", [](Document&, int unit) { RequireMillimetres(unit); }),
    Put("OriginX", [](Document& document, double x) { document.origin.x = x; }),
    Put("OriginY", [](Document& document, double y) { document.origin.y = y; }),
    Put("ReferencePoint", [](Document& document, ReferencePoint point) {
        // The bounds are the first and last points by their numbers, TopRight and Centre.
        document.referencePoint = Within(point, ReferencePoint::TopRight, ReferencePoint::Centre);
    }),
    Put("LiveUpdates", [](Document& document, bool on) { document.liveUpdates = on; }),
    Method("SaveSettings", [](Document& document, std::string tag) { document.SaveSettings(tag); }),
    Method("RestoreSettings", [](Document& document, std::string tag) { document.RestoreSettings(tag); }),

    Method("BeginUndoGroup", [](Document& document, std::string name) { document.history.BeginGroup(name); }),
    Method("EndUndoGroup", [](Document& document) { document.history.EndGroup(); }),
    Method("Undo", [](Document& document, int steps) {
        // Zero steps still undo once: 0 becomes 1, while 3 stays 3.
        for (int i = std::max(Within(steps, 0, 1000), 1); i > 0; --i) document.Undo();
    }),
    Method("Redo", [](Document& document) { document.Redo(); }),
});

// Item hands the caller's number to PageAt as it is, without PlaceOf, unlike the collections that
// index a vector.
const Table<PageCollection> pagesTable("Pages", {
    Get("Count", [](PageCollection& pages) { return pages->Pages().size(); }),
    Get("Item", [](PageCollection& pages, int number) { return pages->PageAt(number).shared_from_this(); }),
});

// Both setters accept what the document's own Unit accepts, and neither keeps a value.
const Table<UnitSettings> unitsTable("UnitSettings", {
    Put("HorizontalUnit", [](UnitSettings&, int unit) { RequireMillimetres(unit); }),
    Put("VerticalUnit", [](UnitSettings&, int unit) { RequireMillimetres(unit); }),
});

const Table<DocumentState> stateTable("DocumentState", {
    Get("InPowerClipEdit", [](DocumentState& state) {
        // True in the same cases in which EditedPowerClip gives an object, since both ask the
        // active page for its edited container.
        return state->ActivePage().EditedContainer() != nullptr;
    }),
});

const Table<DocumentWindow> windowTable("Window", {
    Get("ActiveView", [](DocumentWindow& window) { return ActiveView(*window.document); }),
});

// The arrow reaches the document, so `view->view` is that document's own view settings, which Zoom
// writes to as well.
const Table<ActiveView> activeViewTable("ActiveView", {
    Put("DisplayMode", [](ActiveView& view, int mode) { view->view.displayMode = Within(mode, 0, 5); }),
    Method("ZoomToPage", [](ActiveView& view) { Zoom(*view.document, {}); }),
    Method("ZoomToSelection", [](ActiveView& view) {
        // Measured once, at the call: the view does not follow the selection when it changes
        // later.
        Zoom(*view.document, BoundsOf(view->Selection().Items()));
    }),
    Method("ZoomToRectangle", [](ActiveView& view, double x1, double y1, double x2, double y2) {
        // Both corners are converted from the caller's origin, as Zoom takes its area in the
        // model's coordinates.
        Zoom(*view.document, Box::Between(FromCaller(x1, y1), FromCaller(x2, y2)));
    }),
});

// Item returns a place and not a name, so the Views and View objects both read the document's own
// list.
const Table<SavedViews> viewsTable("Views", {
    Get("Count", [](SavedViews& views) { return views->savedViews.size(); }),
    Get("Item", [](SavedViews& views, int index) {
        return SavedView{views.document, PlaceOf(index, views->savedViews.size())};
    }),
});

const Table<SavedView> viewTable("View", {
    Method("Delete", [](SavedView& view) { DeleteView(view); }),
});
// clang-format on

}  // namespace
}  // namespace workbench
