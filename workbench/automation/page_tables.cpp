// Pages and layers.
#include <ranges>

#include "automation/objects.h"
#include "model/search.h"

namespace workbench {
namespace {

// Holds the page and not a copy of its layers, so Count, Item and Find each read the layers as
// they are at that moment. An index kept by a script can name another layer after a change.
struct LayerCollection {
    // Front first.
    std::vector<LayerPtr> Items() const { return {page->Layers().rbegin(), page->Layers().rend()}; }

    PagePtr page;
};

bool IsMaster(const Page& page) { return &page == &page.InDocument()->MasterPage(); }

// What is done to the master page is done to every page.
template <class Change>
void ChangePages(Page& page, Change change) {
    // The given page comes first, and the others follow only when it is the master page.
    // SetSize(210, 297) on an ordinary page leaves the rest as they are.
    change(page);
    if (IsMaster(page))
        for (const PagePtr& other : page.InDocument()->Pages()) change(*other);
}

void UnlockShapes(const Page& page) {
    for (const ShapePtr& shape : page.AllShapes())
        ForEachWithin(*shape, [](Shape& within) { within.Set(&ShapeState::locked, false); });
}

// A negative reach asks for kDefaultReach, while 0 is taken as it is. The hits go into a shared
// Range because the collection still reads from it after this function has returned.
ShapeSet Hits(const Page& page, Point point, bool treatAsFilled, double reach) {
    return {ShapeCollection::Of(std::make_shared<Range>(
        ShapesAtPoint(page, point, treatAsFilled, reach < 0 ? kDefaultReach : reach)))};
}

// The page serves only to reach its document. The layer is looked up by kind alone, so every page
// of a document leads to the same one.
LayerObject SpecialLayer(const Page& page, LayerKind kind) {
    return LayerObject::Of(page.InDocument()->SpecialLayer(kind));
}

void ActivateLayer(Layer& layer) {
    Document& document = *layer.InDocument();
    // The layer's page has to be activated first, because the next line takes whichever page is
    // active by then. A layer of the master page leaves the active page alone and becomes the
    // active layer there.
    if (!IsMaster(*layer.OnPage())) document.Activate(*layer.OnPage());
    document.ActivePage().ActivateLayer(layer);
}

// The path is in the caller's coordinates.
ShapePtr Draw(const LayerObject& layer, ShapeType type, Path path) {
    const ShapePtr shape = Shape::Make(type, std::move(path), Style::Drawn());
    // FromCaller(0, 0) is where the caller's origin lies in the document. If that is (-105, -148),
    // a corner given as (10, 10) lands at (-95, -138). The shift comes before Add, so the shape
    // enters the list in its final place.
    shape->Transform(Matrix::Translation(FromCaller(0, 0)));
    return layer.List().Add(shape);
}

// A guide is a point with a direction.
ShapePtr AddGuide(const LayerObject& layer, Point through, double degrees) {
    Path point;
    point.MoveTo({});
    const ShapePtr guide = Shape::Make(ShapeType::Guide, point);
    // The point lies at the origin, so turning it first changes only its direction, and the
    // translation then puts it in place. In the other order the rotation would swing it away from
    // there.
    guide->Transform(Matrix::Rotation(degrees).Then(Matrix::Translation(through)));
    // The guide goes to the document's guides layer, whichever layer the method was called on.
    return layer.InDocument()->SpecialLayer(LayerKind::Guides).shapes.Add(guide);
}

// clang-format off
const Table<Page> pageTable("Page", {
    Get("Index", [](Page& page) { return page.InDocument()->NumberOf(page); }),
    Get("Name", [](Page& page) { return page.Name(); }),
    Put("Name", [](Page& page, std::string name) { page.SetName(name); }),
    Get("Width", [](Page& page) { return page.Width(); }),
    Get("Height", [](Page& page) { return page.Height(); }),
    Get("Left", [](Page& page) { return ToCaller(page.LowerLeft()).x; }),
    Get("Bottom", [](Page& page) { return ToCaller(page.LowerLeft()).y; }),
    Get("Top", [](Page& page) { return ToCaller(-page.LowerLeft()).y; }),
    Get("BoundingRect", [](Page& page) { return Rect(page.Bounds()); }),
    Method("GetBoundingBox", [](Page& page, double& x, double& y, double& width, double& height) {
        ToCaller(page.Bounds(), x, y, width, height);
    }),
    Method("SetSize", [](Page& page, double width, double height) {
        ChangePages(page, [=](Page& each) { each.SetSize(width, height); });
    }),
    Method("Activate", [](Page& page) { page.InDocument()->Activate(page); }),
    Method("Delete", [](Page& page) {
        page.InDocument()->DeletePages(page.InDocument()->NumberOf(page), 1);
    }),
    Method("RefreshPage", [](Page&) { Server::Current().surroundings.Repaint(); }),

    Get("Layers", [](PagePtr page) { return LayerCollection{page}; }),
    Get("ActiveLayer", [](Page& page) { return LayerObject::ActiveOn(page); }),
    Get("DesktopLayer", [](Page& page) { return SpecialLayer(page, LayerKind::Desktop); }),
    Get("GridLayer", [](Page& page) { return SpecialLayer(page, LayerKind::Grid); }),
    Get("GuidesLayer", [](Page& page) { return SpecialLayer(page, LayerKind::Guides); }),
    Method("CreateLayer", [](Page& page, std::string name) { return LayerObject{page.AddLayer({name})}; }),

    Get("Shapes", [](PagePtr page) { return ShapeCollection::Of(page); }),
    Method("ShapesAtPoint", [](Page& page, double x, double y, bool filled, double reach) {
        return Hits(page, FromCaller(x, y), filled, reach);
    }),
    Method("SelectShapesInRectangle", [](Page& page, double x1, double y1, double x2, double y2, bool touching) {
        page.InDocument()->Select(ShapesInRectangle(page, Box::Between(FromCaller(x1, y1), FromCaller(x2, y2)), touching));
    }),
    Method("Method43", [](Page& page) { ChangePages(page, UnlockShapes); }),
});

const Table<LayerCollection> layersTable("Layers", {
    Get("Count", [](LayerCollection& layers) { return layers.Items().size(); }),
    Get("Item", [](LayerCollection& layers, int index) {
        // One list serves both the bounds check and the access. Item(1) is the front layer; with
        // three layers, 0 and 4 throw in PlaceOf.
        const std::vector<LayerPtr> items = layers.Items();
        return LayerObject{items[PlaceOf(index, items.size())]};
    }),
    Method("Find", [](LayerCollection& layers, std::string name) {
        // Names must match exactly, case included. Of two layers with one name, the one nearer the
        // front is found.
        for (const LayerPtr& layer : layers.Items())
            if (layer->State().name == name) return std::make_shared<LayerObject>(layer);
        // The caller receives Nothing, not an error. The type is spelled out because both returns
        // of the lambda must agree.
        return std::shared_ptr<LayerObject>();
    }),
});

// Shapes hands the layer object on as owner, because the collection refers to the layer's list and
// does not copy it.
const Table<LayerObject> layerTable("Layer", {
    Get("Name", [](LayerObject& it) { return it.layer->State().name; }),
    Put("Name", [](LayerObject& it, std::string name) { it.layer->Set(&LayerState::name, name); }),
    Get("Editable", [](LayerObject& it) { return it.layer->State().editable; }),
    Put("Editable", [](LayerObject& it, bool on) { it.layer->Set(&LayerState::editable, on); }),
    Get("Printable", [](LayerObject& it) { return it.layer->State().printable; }),
    Put("Printable", [](LayerObject& it, bool on) { it.layer->Set(&LayerState::printable, on); }),
    Get("Visible", [](LayerObject& it) { return it.layer->State().visible; }),
    Put("Visible", [](LayerObject& it, bool on) { it.layer->Set(&LayerState::visible, on); }),
    Get("IsSpecialA", [](LayerObject& it) { return it.layer->kind == LayerKind::Guides; }),
    Get("IsSpecialB", [](LayerObject& it) { return it.layer->kind == LayerKind::Desktop; }),
    Get("IsSpecialC", [](LayerObject& it) { return it.layer->kind == LayerKind::Grid; }),
    Get("Shapes", [](std::shared_ptr<LayerObject> it) { return ShapeCollection::Of(it->List(), it); }),
    Method("Activate", [](LayerObject& it) { ActivateLayer(*it.layer); }),
    Method("Delete", [](LayerObject& it) { it.layer->OnPage()->RemoveLayer(*it.layer); }),
    Method("MoveAbove", [](LayerObject& it, LayerObject& other) {
        it.layer->OnPage()->MoveLayerAbove(*it.layer, *other.layer);
    }),
    Method("Paste", [](LayerObject& it) { App().Paste(it.List()); }),
    Method("PasteSpecial", [](LayerObject& it, std::string format) {
        // Only the ending counts, case included: "Enhanced Metafile" passes and "Text" throws
        // before anything is pasted.
        if (!format.ends_with("Metafile")) throw Error("the clipboard does not offer \"" + format + "\"");
        App().PasteAsMetafile(it.List());
    }),

    Method("CreateRectangle", [](LayerObject& it, double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4) {
        // The corners go in as the caller gave them, since Draw does the shift; converting them
        // here would shift them twice.
        return Draw(it, ShapeType::Rectangle, RectanglePath({x1, y1}, {x2, y2}, {c1, c2, c3, c4}));
    }),
    Method("CreateEllipse", [](LayerObject& it, double x, double y, double radiusX, double radiusY, double start, double end, bool pie) {
        return Draw(it, ShapeType::Ellipse, EllipsePath({x, y}, radiusX, radiusY, start, end, pie));
    }),
    Method("CreateLineSegment", [](LayerObject& it, double x1, double y1, double x2, double y2) {
        return Draw(it, ShapeType::Curve, LinePath({x1, y1}, {x2, y2}));
    }),
    Method("CreateGuide", [](LayerObject& it, double x1, double y1, double x2, double y2) {
        // AddGuide does no shift, so the point is converted here. The angle needs only
        // differences: (0, 0) to (10, 10) gives 45 degrees, the reverse order -135, and two equal
        // points 0.
        return AddGuide(it, FromCaller(x1, y1), Degrees(std::atan2(y2 - y1, x2 - x1)));
    }),
    Method("CreateGuideAngle", [](LayerObject& it, double x, double y, double degrees) {
        return AddGuide(it, FromCaller(x, y), degrees);
    }),
});
// clang-format on

}  // namespace
}  // namespace workbench
