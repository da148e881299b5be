// Short ways to what nearly every tool asks of the host.
#pragma once

#include <exception>
#include <vector>

#include "core/attempt.h"
#include "host/application.h"

namespace brisel {

inline IVGDocument ActiveDocument() { return HostApp.get_ActiveDocument(); }
inline IVGPage ActivePage() { return HostApp.get_ActivePage(); }
inline IVGLayer ActiveLayer() { return HostApp.get_ActiveLayer(); }
inline IVGActiveView ActiveView() { return HostApp.get_ActiveWindow().get_ActiveView(); }
inline IVGPage PageAt(int index) { return ActiveDocument().get_Pages().get_Item(index); }
inline int PageCount() { return ActiveDocument().get_Pages().get_Count(); }

inline bool DocumentIsOpen() { return HostApp.get_Documents().get_Count() > 0 && ActiveDocument(); }
inline int SelectionCount() { return HostApp.get_SelectionShape().get_Shapes().get_Count(); }
inline bool EditingContainer() { return ActiveDocument().get_State().get_InPowerClipEdit(); }
// However deep in containers the operator is.
void LeaveContainers();

// The top-level shapes that the operator is working on: the page's, or the edited container's.
inline IVGShapeRange ShapesInView() {
    return (EditingContainer() ? ActiveLayer().get_Shapes() : ActivePage().get_Shapes()).All();
}

// The top-level shapes on the page's layers that the operator can see and change; with `printedOnly`, only
// on those of them that print.
IVGShapeRange ShapesOnOpenLayers(const IVGPage& page, bool printedOnly = false);
// What the master page's open layers hold, which prints on every page.
inline IVGShapeRange MasterPageArtwork() {
    return ShapesOnOpenLayers(ActiveDocument().get_MasterPage(), true);
}

inline IVGShapeRange AllGuides() {
    return ActiveDocument().get_MasterPage().get_GuidesLayer().get_Shapes().All();
}

inline bool HasOutline(const IVGShape& shape) { return shape.get_Outline().get_Type() != OutlineType::None; }
inline IVGColor FillColour(const IVGShape& shape) { return shape.get_Fill().get_UniformColor(); }
inline IVGColor OutlineColour(const IVGShape& shape) { return shape.get_Outline().get_Color(); }
inline IVGColor SolidBlack() { return HostApp.CreateCMYKColor(0, 0, 0, 100); }
// None unless the bitmap is a duotone.
std::vector<IVGColor> DuotoneInks(const IVGBitmap& bitmap);

// Of a shape, a range or a page.
template <class Object>
Bounds BoundsOf(const Object& object) {
    const IVGRect rect = object.get_BoundingRect();
    return {rect.get_X(), rect.get_Y(), rect.get_Width(), object.get_Height()};
}

// Of a shape or a range, wherever the operator has put the document's reference point.
template <class Artwork>
void PutTopLeftAt(const Artwork& artwork, Point corner) {
    artwork.Move(corner.x - artwork.get_LeftX(), corner.y - artwork.get_TopY());
}

// Centres the shape on the target and stacks it where that was. The target is deleted.
void PutInPlaceOf(const IVGShape& shape, const IVGShape& target);

// What a shape clips, which is no part of it when it is made anew: taken out of it, and clipped by the shape
// that takes its place, or by it again when none does.
class ClippedContents {
public:
    explicit ClippedContents(const IVGShape& shape);
    ClippedContents(const ClippedContents&) = delete;
    ClippedContents& operator=(const ClippedContents&) = delete;
    ~ClippedContents();

    void PassTo(const IVGShape& shape) { holder_ = shape; }

private:
    IVGShape holder_;
    IVGShapeRange shapes_;
    bool locked_ = true;
};

// As if it had not been turned.
Bounds UprightBounds(const IVGShape& shape);

inline IVGShape CreateRectangle(const IVGLayer& layer, const Bounds& box) {
    return layer.CreateRectangle(box.left, box.bottom, box.Right(), box.Top());
}
// On the active layer.
inline IVGShape CreateRectangle(const Bounds& box) { return CreateRectangle(ActiveLayer(), box); }

// The active document's file name, without the host's extension. Empty while it has not been saved.
std::wstring DocumentName();
// For a file named after the document: empty, after asking the operator to save it first, while it has no
// name. Files named after nothing would be overwritten by those of the next unsaved document.
std::wstring SavedDocumentName();

IVGLayer FindOrCreateLayer(const IVGPage& page, std::wstring_view name);

inline void CreateVerticalGuide(double x) { ActiveLayer().CreateGuideAngle(x, 0, 90); }
inline void CreateHorizontalGuide(double y) { ActiveLayer().CreateGuideAngle(0, y, 0); }

IVGShapeRange RangeOf(const std::vector<IVGShape>& shapes);

// The host keeps the origin where it was last set, from the pages' centre. These set it again, so that
// positions stay measured from the lower-left corner of the page that is active afterwards.
void ActivatePage(const IVGPage& page);
void SizePage(const IVGPage& page, double width, double height);

struct PageSize {
    double width = 0, height = 0;
};
inline PageSize SizeOf(const IVGPage& page) { return {page.get_Width(), page.get_Height()}; }
// The same as ActivatePage, for a page whose size has been read already.
void ActivatePage(const IVGPage& page, PageSize size);

// Onto a layer of another page. The host keeps the artwork's place from the pages' centre; this keeps its
// distance from the page's lower-left corner instead, so that on a page of another size it stays on the page.
void MoveOntoPage(const IVGShapeRange& artwork, PageSize from, const IVGLayer& layer, PageSize to);
inline void MoveOntoPage(const IVGShapeRange& artwork, const IVGPage& from, const IVGLayer& layer,
                         const IVGPage& to) {
    MoveOntoPage(artwork, SizeOf(from), layer, SizeOf(to));
}

// Selects the unlocked shapes that reach into the active page, and returns them.
IVGShapeRange SelectArtworkOnPage();
// A straight line has no thickness, and a page must have one.
inline double PageSide(double length) { return length < 0.001 ? 1 : length; }
// To exactly the shape's size.
void SizePageTo(const IVGPage& page, const IVGShape& shape);
// Moves the shape to the middle of the page, which becomes the active one, and selects it.
void CentreOnPage(const IVGPage& page, const IVGShape& shape);
// The same, leaving the origin where it was, for a caller that measures nothing before it shows another page.
void CentreOnPageLeavingOrigin(const IVGPage& page, const IVGShape& shape);
// Makes `count` pages after the active one, and centres one of the objects on each, as far as they go. A
// document's only page is itself the first of them.
void SpreadOverPages(const std::vector<IVGShape>& objects, int count, bool fitPages);

// Effects, groups, OLE objects and symbols carry no outline of their own.
bool HasOwnOutline(ShapeType type);
// The colours of effects and symbols belong to their parts.
bool HasOwnColours(ShapeType type);
// Whether the shape's parts print: those of groups, effects, symbols, tables, dimensions and embedded
// objects.
bool HasPrintingParts(ShapeType type);

// Where the shape puts ink: its bounds and, where it or a member of its group has an outline, half of that
// outline's width around them.
Bounds PrintedBounds(const IVGShape& shape);
// The active page's top-level shapes that print nothing on it, whether locked or not, or with `pickableOnly`
// only those that the operator could pick. Those that lie within `reach` of its edge count as on it.
IVGShapeRange ShapesOffPage(double reach = 0, bool pickableOnly = false);
// The same of a page's top-level shapes, already read, against the bounds of that page.
std::vector<IVGShape> ShapesOffPage(const IVGShapeRange& shapes, const Bounds& paper);
// Whether a top-level shape prints nothing on the page of those bounds. A guide is never off it.
bool PrintsOffPage(const IVGShape& shape, const Bounds& paper);

// Goes back to the page that was active. After a failure the page where it happened stays in view.
class [[nodiscard]] StartPage : Scope {
public:
    ~StartPage() {
        if (std::uncaught_exceptions() == failures_) Insist([this] { ActivatePage(PageAt(index_)); });
    }
    int Index() const { return index_; }

private:
    int index_ = ActivePage().get_Index();
    int failures_ = std::uncaught_exceptions();
};

// Runs `work`, which may take the page's number, with each page active in turn.
template <class Work>
void ForEachPage(Work work) {
    const StartPage start;
    int number = 0;
    for (const IVGPage& page : ActiveDocument().get_Pages()) {
        ActivatePage(page);
        if constexpr (std::is_invocable_v<Work, int>)
            work(++number);
        else
            work();
    }
}

// On every page, or only on the active one.
template <class Work>
void OnPages(bool allPages, Work work) {
    allPages ? ForEachPage(work) : work();
}

class [[nodiscard]] ContainerEditing : Scope {
public:
    explicit ContainerEditing(IVGPowerClip container) : container_(std::move(container)) {
        container_.EnterEditMode();
    }
    ~ContainerEditing() {
        Insist([this] { container_.LeaveEditMode(); });
    }

private:
    IVGPowerClip container_;
};

// A shape that only serves the work in hand, and is deleted after it.
class [[nodiscard]] TemporaryShape : public IVGShape, Scope {
public:
    explicit TemporaryShape(IVGShape shape) : IVGShape(std::move(shape)) {}
    ~TemporaryShape() {
        Insist([this] { Delete(); });
    }
};

}  // namespace brisel
