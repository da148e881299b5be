#include "core/shapes.h"

#include <algorithm>

#include "core/frame.h"
#include "core/messages.h"
#include "core/strings.h"

namespace brisel {

void LeaveContainers() {
    while (EditingContainer()) ActiveDocument().get_EditedPowerClip().LeaveEditMode();
}

std::vector<IVGColor> DuotoneInks(const IVGBitmap& bitmap) {
    if (bitmap.get_Mode() != ImageMode::Duotone) return {};
    const IVGDuotone duotone = bitmap.get_Duotone();
    std::vector<IVGColor> inks;
    for (int ink = 1, count = duotone.get_InkCount(); ink <= count; ++ink)
        inks.push_back(duotone.get_Ink(ink).get_Color());
    return inks;
}

void PutInPlaceOf(const IVGShape& shape, const IVGShape& target) {
    shape.AlignToShape(Align::Centre, target);
    shape.OrderFrontOf(target);
    target.Delete();
}

ClippedContents::ClippedContents(const IVGShape& shape) : holder_(shape) {
    if (const IVGPowerClip container = shape.get_PowerClip()) {
        locked_ = container.get_ContentsLocked();
        shapes_ = container.ExtractShapes();
    }
}

ClippedContents::~ClippedContents() {
    if (!shapes_ || shapes_.get_Count() == 0) return;
    Attempt([&] {
        shapes_.AddToPowerClip(holder_);
        holder_.get_PowerClip().put_ContentsLocked(locked_);
    });
}

std::wstring DocumentName() {
    constexpr std::wstring_view kExtension = L".cdr";
    std::wstring name = ActiveDocument().get_FileName();
    if (LowerCase(name).find(kExtension, 1) != name.npos) name.resize(name.size() - kExtension.size());
    return name;
}

std::wstring SavedDocumentName() {
    std::wstring name = DocumentName();
    if (name.empty()) ShowMessage(L"请先保存文档！");
    return name;
}

IVGLayer FindOrCreateLayer(const IVGPage& page, std::wstring_view name) {
    const IVGLayer layer = page.get_Layers().Find(name);
    return layer ? layer : page.CreateLayer(name);
}

IVGShapeRange RangeOf(const std::vector<IVGShape>& shapes) {
    IVGShapeRange range = HostApp.CreateShapeRange();
    for (const IVGShape& shape : shapes) range.Add(shape);
    return range;
}

IVGShapeRange ShapesOnOpenLayers(const IVGPage& page, bool printedOnly) {
    IVGShapeRange shapes = HostApp.CreateShapeRange();
    for (const IVGLayer& layer : page.get_Layers())
        if (!layer.IsSpecial() && layer.get_Visible() && layer.get_Editable() &&
            (!printedOnly || layer.get_Printable()))
            shapes.AddRange(layer.get_Shapes().All());
    return shapes;
}

IVGShapeRange SelectArtworkOnPage() {
    const IVGPage page = ActivePage();
    const Bounds paper = BoundsOf(page);
    page.SelectShapesInRectangle(paper.left, paper.bottom, paper.Right(), paper.Top(), true);
    return HostApp.get_SelectionRange();
}

void ActivatePage(const IVGPage& page) {
    page.Activate();
    ResetOriginOn(page);
}

void ActivatePage(const IVGPage& page, PageSize size) {
    page.Activate();
    ResetOriginOn(size.width, size.height);
}

void SizePage(const IVGPage& page, double width, double height) {
    page.SetSize(width, height);
    // The master page sizes every page, and so the active one.
    ResetOrigin();
}

void MoveOntoPage(const IVGShapeRange& artwork, PageSize from, const IVGLayer& layer, PageSize to) {
    artwork.MoveToLayer(layer);
    const double across = (from.width - to.width) / 2, up = (from.height - to.height) / 2;
    if (across != 0 || up != 0) artwork.Move(across, up);
}

void SizePageTo(const IVGPage& page, const IVGShape& shape) {
    SizePage(page, PageSide(shape.get_Width()), PageSide(shape.get_Height()));
}

void CentreOnPage(const IVGPage& page, const IVGShape& shape) {
    CentreOnPageLeavingOrigin(page, shape);
    ResetOriginOn(page);
}

void CentreOnPageLeavingOrigin(const IVGPage& page, const IVGShape& shape) {
    page.Activate();
    shape.MoveToLayer(page.get_ActiveLayer());
    shape.Select();
    shape.AlignToPageCenter(Align::Centre);
}

void SpreadOverPages(const std::vector<IVGShape>& objects, int count, bool fitPages) {
    const IVGPage start = ActivePage();
    const IVGDocument document = ActiveDocument();
    const IVGPages pages = document.get_Pages();
    const bool reuseStart = pages.get_Count() == 1;
    int number = start.get_Index();
    document.InsertPagesSized(count - reuseStart, false, number, start.get_Width(), start.get_Height());
    number -= reuseStart;
    // Centring measures from the page itself, so the origin is set once, on the last page.
    IVGPage page;
    for (const IVGShape& object : objects) {
        page = pages.get_Item(++number);
        if (fitPages) page.SetSize(PageSide(object.get_Width()), PageSide(object.get_Height()));
        CentreOnPageLeavingOrigin(page, object);
    }
    if (page) ResetOriginOn(page);
}

Bounds UprightBounds(const IVGShape& shape) {
    const double angle = shape.get_RotationAngle();
    if (angle == 0) return shape.GetBoundingBox();
    // Turning a lopsided shape there and back would leave it somewhere else.
    const TemporaryShape upright(shape.Duplicate());
    upright.Rotate(-angle);
    return upright.GetBoundingBox();
}

bool HasOwnOutline(ShapeType type) {
    using enum ShapeType;
    constexpr ShapeType kWithout[] = {Group,    Blend,         Ole,       Contour, Bevel,        DropShadow,
                                      Object3D, ArtisticMedia, Connector, Mesh,    CustomEffect, Symbol,
                                      Eps};
    return std::ranges::count(kWithout, type) == 0;
}

bool HasOwnColours(ShapeType type) {
    using enum ShapeType;
    constexpr ShapeType kWithout[] = {Blend,    Extrude,       Contour,   Bevel,        DropShadow,
                                      Object3D, ArtisticMedia, Connector, CustomEffect, Symbol};
    return std::ranges::count(kWithout, type) == 0;
}

bool HasPrintingParts(ShapeType type) {
    using enum ShapeType;
    return type == Group || type == Ole || type == Dimension || type == Table || !HasOwnColours(type);
}

Bounds PrintedBounds(const IVGShape& shape) {
    Bounds printed = shape.GetBoundingBox();
    const auto widen = [&](const IVGShape& part, ShapeType type) {
        if (!HasOwnOutline(type) || !HasOutline(part)) return;
        const Bounds stroke = part.GetBoundingBox().Grown(part.get_Outline().get_Width() / 2);
        const double right = std::max(printed.Right(), stroke.Right()),
                     top = std::max(printed.Top(), stroke.Top());
        printed.left = std::min(printed.left, stroke.left);
        printed.bottom = std::min(printed.bottom, stroke.bottom);
        printed.width = right - printed.left;
        printed.height = top - printed.bottom;
    };
    // A group's members are gone through on a list, as groups may nest deeper than the thread can recurse.
    std::vector<IVGShape> parts{shape};
    while (!parts.empty()) {
        const IVGShape part = std::move(parts.back());
        parts.pop_back();
        const ShapeType type = part.get_Type();
        if (type != ShapeType::Group) {
            widen(part, type);
            continue;
        }
        for (const IVGShape& member : part.get_Shapes()) parts.push_back(member);
    }
    return printed;
}

IVGShapeRange ShapesOffPage(double reach, bool pickableOnly) {
    const IVGPage page = ActivePage();
    const Bounds paper = BoundsOf(page).Grown(reach);
    if (!pickableOnly) return RangeOf(ShapesOffPage(page.get_Shapes().All(), paper));
    std::vector<IVGShape> outside;
    for (const IVGShape& shape : ShapesOnOpenLayers(page))
        if (!shape.get_Locked() && PrintsOffPage(shape, paper)) outside.push_back(shape);
    return RangeOf(outside);
}

bool PrintsOffPage(const IVGShape& shape, const Bounds& paper) {
    const auto misses = [&](const Bounds& box) {
        return box.Right() <= paper.left || box.left >= paper.Right() || box.Top() <= paper.bottom ||
               box.bottom >= paper.Top();
    };
    // Only a shape whose bounds miss the page needs its type and strokes looked at.
    return misses(shape.GetBoundingBox()) && shape.get_Type() != ShapeType::Guide &&
           misses(PrintedBounds(shape));
}

std::vector<IVGShape> ShapesOffPage(const IVGShapeRange& shapes, const Bounds& paper) {
    std::vector<IVGShape> outside;
    for (const IVGShape& shape : shapes)
        if (PrintsOffPage(shape, paper)) outside.push_back(shape);
    return outside;
}

}  // namespace brisel
