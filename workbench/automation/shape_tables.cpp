// Shapes and containers, and what a shape and a range can both do.
#include "automation/objects.h"
#include "model/editing.h"
#include "model/search.h"

namespace workbench {
namespace {

struct ShapeData {
    Document* InDocument() const { return shape->InDocument(); }
    ShapePtr shape;
};

// The result is in the document's coordinates, whereas Edge below gives the caller's.
Point Position(const Shapes& shapes) { return ActiveDocument().Anchor(BoundsOf(shapes)); }
// The fraction picks a point of the common bounds: {0, 0} is the lower left corner and {1, 1} the
// upper right.
Point Edge(const Shapes& shapes, Point fraction) { return ToCaller(BoundsOf(shapes).At(fraction)); }
Point RotationCentre(const Shape& shape) {
    // Until a centre has been set, the middle of the bounds stands in for it and so follows the
    // shape.
    return shape.State().rotationCentre.value_or(shape.Bounds().Centre());
}

void Flip(const Shapes& shapes, int axes) {
    Within(axes, 1, 3);
    // Bit 1 mirrors x and bit 2 mirrors y: axes 1 scales by (-1, 1), axes 3 by (-1, -1). Several
    // shapes are mirrored about their common centre, as one picture.
    Transform(shapes, Matrix::Scaling(axes & 1 ? -1 : 1, axes & 2 ? -1 : 1, BoundsOf(shapes).Centre()));
}

void SetLocked(const Shapes& shapes, bool locked) {
    for (const ShapePtr& shape : Living(shapes)) shape->Set(&ShapeState::locked, locked);
}

Range UngroupAndSelect(const Shapes& shapes) {
    Range loose(Ungroup(shapes));
    // Selects what came out of the groups, since the groups that were passed in may be gone by
    // now.
    ActiveDocument().Select(loose.Items());
    return loose;
}

Range UngroupAll(Shapes shapes) {
    // Repeats until a pass changes nothing. A group of A and a group of B and C becomes A and the
    // inner group, then A, B, C, and the third pass returns the same list and ends the loop. An
    // empty list ends it at once. This relies on Ungroup handing back loose shapes unchanged and
    // in order.
    for (Shapes before; shapes != before; shapes = Ungroup(before)) before = shapes;
    return UngroupAndSelect(shapes);
}

ShapePtr ContainerOf(const Shape& inner) {
    const Shape* shape = &inner;
    while (shape->IsMember()) shape = shape->Parent();
    // The loop has climbed out of all the groups, so a parent that is still there is a container
    // and not a group. A shape deep inside a grouped content thus finds its container too.
    return shape->Parent() ? shape->Parent()->shared_from_this() : nullptr;
}

// The container must be on a layer of a page, since each link of this chain is followed without a
// test.
Page& PageOf(const PowerClip& clip) { return *clip.container->List()->OnLayer()->OnPage(); }

// clang-format off
const Table<Shape, Range, ShapeSet> artworkTable({
    Get("Width", [](Artwork art) { return BoundsOf(art).Width(); }),
    Get("Height", [](Artwork art) { return BoundsOf(art).Height(); }),
    Get("LeftX", [](Artwork art) { return Edge(art, {0, 0}).x; }),
    Get("BottomY", [](Artwork art) { return Edge(art, {0, 0}).y; }),
    Get("RightX", [](Artwork art) { return Edge(art, {1, 1}).x; }),
    Get("TopY", [](Artwork art) { return Edge(art, {1, 1}).y; }),
    Get("BoundingRect", [](Artwork art) { return Rect(BoundsOf(art)); }),
    Method("GetPosition", [](Artwork art, double& x, double& y) { ToCaller(Position(art), x, y); }),
    Method("GetBoundingBox", [](Artwork art, double& x, double& y, double& width, double& height, bool withOutline) {
        // Refuses instead of returning the narrower bounds, which the caller would take for those
        // with the outline.
        if (withOutline) throw Error("bounds that include the outline are not offered");
        ToCaller(BoundsOf(art), x, y, width, height);
    }),

    Method("SetPosition", [](Artwork art, double x, double y) {
        // Both points are in the document's coordinates, so their difference is the distance to
        // move: from (10, 10) to (25, 10) it is (15, 0).
        Move(art, FromCaller(x, y) - Position(art));
    }),
    Method("Move", [](Artwork art, double dx, double dy) { Move(art, {dx, dy}); }),
    Method("SetSize", [](Artwork art, double width, double height) { Resize(art, width, height); }),
    Put("Width", [](Artwork art, double width) { Resize(art, width, BoundsOf(art).Height()); }),
    Put("Height", [](Artwork art, double height) { Resize(art, BoundsOf(art).Width(), height); }),
    Method("Stretch", [](Artwork art, double x, double y, bool characters) {
        // The flag is there for the caller's sake, and only true is accepted.
        if (!characters) throw Error("a text is stretched with its characters: the flag cannot be false");
        Stretch(art, x, y);
    }),
    Method("Flip", [](Artwork art, int axes) { Flip(art, axes); }),
    Method("AlignToShape", [](Artwork art, int code, Artwork reference, int text) {
        RequireTextByBounds(text);
        // All the shapes go into one Align call, whereas AlignToPoint and AlignToShapeEx of a
        // range call it for each shape.
        Align(art, code, BoundsOf(reference));
    }),
    Method("AlignToRange", [](Artwork art, int code, Artwork reference, int text) {
        RequireTextByBounds(text);
        Align(art, code, BoundsOf(reference));
    }),
    Method("AlignToPageCenter", [](Artwork art, int code, int text) {
        RequireTextByBounds(text);
        // The page's centre is the origin of the document's coordinates, so an empty box there is
        // the reference.
        Align(art, code, Box::Between({}, {}));
    }),

    Method("Delete", [](Artwork art) { Delete(art); }),
    Method("Copy", [](Artwork art) { App().Copy(art); }),
    Method("MoveToLayer", [](Artwork art, LayerObject& layer) { MoveInto(art, layer.List()); }),
    Method("OrderFrontOf", [](Artwork art, Shape& reference) { PlaceBeside(art, Side::InFront, reference); }),
    Method("OrderBackOf", [](Artwork art, Shape& reference) { PlaceBeside(art, Side::Behind, reference); }),
    Method("AddToPowerClip", [](Artwork art, Shape& container, bool centre) {
        if (centre) throw Error("contents stay where they are: they are never centred");
        // The shapes leave their old lists for the container's contents with their places
        // unchanged. They are deselected afterwards, so that the selection does not go on holding
        // shapes that are now inside a container.
        MoveInto(art, container.contents);
        for (const ShapePtr& shape : art) ActiveDocument().Deselect(*shape);
    }),
    Method("Ungroup", [](Artwork art) { UngroupAndSelect(art); }),
    Method("UngroupAllToRange", [](Artwork art) { return UngroupAll(art); }),
    Method("Select", [](Artwork art) { ActiveDocument().Select(art); }),
    Method("AddToSelection", [](Artwork art) { ActiveDocument().AddToSelection(art); }),
    Method("Lock", [](Artwork art) { SetLocked(art, true); }),
    Put("Locked", [](Artwork art, bool locked) { SetLocked(art, locked); }),
});

const Table<Shape> shapeTable("Shape", {
    Get("Type", [](Shape& shape) { return shape.Type(); }),
    Get("ID", [](Shape& shape) { return shape.Id(); }),
    Get("Name", [](Shape& shape) { return shape.State().name; }),
    Put("Name", [](Shape& shape, std::string name) { shape.Set(&ShapeState::name, name); }),
    Get("Data", [](ShapePtr shape) { return ShapeData{shape}; }),
    Get("Locked", [](Shape& shape) { return shape.State().locked; }),
    Get("Shapes", [](ShapePtr shape) { return ShapeCollection::Of(shape->members, shape); }),
    Get("ParentGroup", [](Shape& shape) {
        // A shape that lies directly in a container has a parent but is not a member of a group,
        // so it gives Nothing here and its container under PowerClipParent.
        return shape.IsMember() ? shape.Parent()->shared_from_this() : nullptr;
    }),
    Get("PowerClip", [](ShapePtr shape) { return PowerClip::Of(shape->contents.empty() ? nullptr : shape); }),
    Get("PowerClipParent", [](Shape& shape) { return ContainerOf(shape); }),
    Get("RotationAngle", [](Shape& shape) { return shape.State().matrix.Angle(); }),
    Get("RotationCenterX", [](Shape& shape) { return ToCaller(RotationCentre(shape)).x; }),
    Get("RotationCenterY", [](Shape& shape) { return ToCaller(RotationCentre(shape)).y; }),
    Put("RotationCenterX", [](Shape& shape, double x) {
        // Only x of the converted point is used, so the 0 is a filler. The state holds both
        // coordinates at once: setting x also fixes y at its present value, even if no centre had
        // been set before.
        shape.Set(&ShapeState::rotationCentre, Point{FromCaller(x, 0).x, RotationCentre(shape).y});
    }),
    Put("RotationCenterY", [](Shape& shape, double y) {
        shape.Set(&ShapeState::rotationCentre, Point{RotationCentre(shape).x, FromCaller(0, y).y});
    }),
    Method("Duplicate", [](ShapePtr shape, double dx, double dy) { return Duplicate({shape}, {dx, dy})[0]; }),
    Method("IsOnShape", [](Shape& shape, double x, double y, double reach) {
        // A negative reach means the default, as in ShapesAtPoint of a page. The position is an
        // enumeration and goes out as its number.
        return int(PositionOn(shape, FromCaller(x, y), reach < 0 ? kDefaultReach : reach));
    }),
    Method("Rotate", [](ShapePtr shape, double degrees) {
        // Turns about the shape's own centre, which may have been set away from the middle of its
        // bounds.
        Transform({shape}, Matrix::Rotation(degrees, RotationCentre(*shape)));
    }),
});

// Several shapes have no rotation centre of their own.
const Table<Range, ShapeSet> severalTable({
    Method("Rotate", [](Artwork art, double degrees) {
        // The centre is worked out once, before anything moves, so the shapes turn together as one
        // body.
        Transform(art, Matrix::Rotation(degrees, BoundsOf(art).Centre()));
    }),
});

const Table<ShapeData> dataTable("ShapeData", {
    Get("Value", [](ShapeData& data) { return data.shape->State().data; }),
    Put("Value", [](ShapeData& data, std::string value) { data.shape->Set(&ShapeState::data, value); }),
});

const Table<PowerClip> powerClipTable("PowerClip", {
    Get("Shapes", [](PowerClip& clip) {
        // The container is passed as the owner because the collection refers to its contents list
        // and needs it alive.
        return ShapeCollection::Of(clip.container->contents, clip.container);
    }),
    Get("ContentsLocked", [](PowerClip& clip) { return clip.container->State().contentsLocked; }),
    Put("ContentsLocked", [](PowerClip& clip, bool locked) {
        clip.container->Set(&ShapeState::contentsLocked, locked);
    }),
    Method("ExtractShapes", [](PowerClip& clip) { return Range(ExtractContents(*clip.container)); }),
    Method("EnterEditMode", [](PowerClip& clip) { PageOf(clip).BeginEditing(*clip.container); }),
    Method("LeaveEditMode", [](PowerClip& clip) { PageOf(clip).EndEditing(*clip.container); }),
});

const Table<Rect> rectTable("Rect", {
    Get("X", [](Rect& rect) { return rect.corner.x; }),
    Get("Y", [](Rect& rect) { return rect.corner.y; }),
    Get("Width", [](Rect& rect) { return rect.box.Width(); }),
});
// clang-format on

}  // namespace
}  // namespace workbench
