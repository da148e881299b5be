/*
 * Resizes each page of a range to the plate and places its artwork and an optional mark by the
 * gripper edge. PlateOf reads the size from the text, Place works out positions without touching
 * the document, and DrawMark makes the mark, which PositionOnPlates then turns and moves. The
 * order within a page matters: the artwork is gathered before the mark is drawn, so the mark does
 * not count towards its size.
 */
#include "core/frame.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "core/strings.h"
#include "pages/ctp.h"

namespace brisel {
namespace {

constexpr wchar_t kSideLayTemplate[] = L"c:\\Windows\\拉归线.cdr";
constexpr double kMarkWidth = 10, kMarkFromEdge = 120;

// As the page stands: a plate that is gripped at a side is upright. None for a text that gives no size.
std::optional<Bounds> PlateOf(const PlateLayout& layout) {
    // "1030*790 48" is cut at the space and split into 1030 and 790. Without a space the whole
    // text is split.
    const std::vector<std::wstring> sides =
        SplitString(layout.plate.substr(0, layout.plate.find(L' ')), L"*");
    if (sides.size() < 2) return {};
    const double length = ParseNumber(sides[0]), depth = ParseNumber(sides[1]);
    // No page of the host holds a plate larger than its largest page.
    if (!(length > 0 && depth > 0 && length <= kLargestPage && depth <= kLargestPage)) return {};
    const bool upright = layout.edge == GripperEdge::Left || layout.edge == GripperEdge::Right;
    // With 1030*790, a left or right gripper gives a page 790 wide and 1030 high.
    return upright ? Bounds{0, 0, depth, length} : Bounds{0, 0, length, depth};
}

// Top-left corners.
struct Placement {
    Point artwork, mark;
    double markAngle;
};

Placement Place(const PlateLayout& layout, const Bounds& plate, double width, double height) {
    const double gripper = layout.gripper, shift = layout.shift;
    // Centres the artwork: 700 by 500 on a plate of 1030 by 790 gives a left of 165 and a top of
    // 645.
    const double left = (plate.width - width) / 2, top = (plate.height + height) / 2;
    // The mark's offset from the artwork's corner along the edge, on the corner's side or on the far one.
    const auto along = [&](bool atCorner, double extent) {
        // With a side lay of 5 and an extent of 700 this is -15 or 705; the mark's own width is
        // taken off on the corner's side.
        return atCorner ? -kMarkWidth - layout.sideLay : extent + layout.sideLay;
    };
    // Left and shift are meant as seen from the gripper edge, looking across the plate. From the
    // top edge left is the page's right, hence the negation there, and a positive shift moves the
    // artwork the other way than at the bottom. At the sides the offset is subtracted, because it
    // is measured downwards while y runs upwards.
    const bool onLeft = layout.layOnLeft;
    switch (layout.edge) {
        case GripperEdge::Top:
            return {{left - shift, plate.height - gripper},
                    {left - shift + along(!onLeft, width), plate.height - kMarkFromEdge},
                    180};
        case GripperEdge::Right:
            return {{plate.width - width - gripper, top + shift},
                    {plate.width - gripper - kMarkFromEdge, top + shift - along(!onLeft, height)},
                    90};
        case GripperEdge::Left:
            return {{gripper, top - shift}, {kMarkFromEdge, top - shift - along(onLeft, height)}, 270};
        default:
            return {
                {left + shift, height + gripper}, {left + shift + along(onLeft, width), kMarkFromEdge}, 0};
    }
}

// The side-lay mark with the colour block above it, as one group; none when neither is wanted.
IVGShape DrawMark(bool sideLayMark, bool colourBlock) {
    if (!sideLayMark && !colourBlock) return {};
    const IVGShapeRange parts = HostApp.CreateShapeRange();
    Point corner;
    if (sideLayMark) {
        // The import leaves its shapes selected, which is how the next line finds them. It
        // replaces the user's selection.
        ActiveLayer().Import(kSideLayTemplate, Filter::Native);
        parts.AddRange(HostApp.get_SelectionRange());
        if (parts.get_Count() > 0) corner = {parts.get_LeftX(), parts.get_TopY()};
    }
    if (colourBlock) {
        // Starts 5 above the top of the side-lay mark, or above the origin when there is none.
        const IVGShape block = CreateRectangle({corner.x, corner.y + 5, kMarkWidth, 20});
        block.get_Outline().SetNoOutline();
        FillColour(block).SetCMYK(0, 100, 0, 0);
        parts.Add(block);
    }
    return parts.Group();
}

}  // namespace

void PositionOnPlates(const PlateLayout& layout, PageRange pages) {
    const std::optional<Bounds> plate = PlateOf(layout);
    if (!plate) return ShowMessage(L"没有择板材！或板材格式错误！");
    // Fetched before DrawMark can change the selection by importing.
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    const bool selected = layout.selectionOnly && selection.get_Count() > 0;
    // Settled once for all pages. If the template cannot be used, the colour block can still be
    // drawn alone.
    const bool sideLayMark =
        layout.sideLayMark && Settings(kCtpSection).Usable() && FileIsWritable(kSideLayTemplate);

    const BatchMode batch;
    // Made before the loop activates other pages, as its index tells which page the selection
    // belongs to.
    const StartPage start;
    const IVGPages pageList = ActiveDocument().get_Pages();
    for (int number = pages.first; number <= pages.last; ++number) {
        const IVGPage page = pageList.get_Item(number);
        ActivatePage(page);
        // The selection stands in for the artwork on the starting page alone; other pages in the
        // range are placed whole.
        const IVGShapeRange artwork =
            selected && number == start.Index() ? selection : page.get_Shapes().All();
        // An empty page keeps its size and gets no mark.
        if (artwork.get_Count() == 0) continue;
        const IVGShape mark = DrawMark(sideLayMark, layout.colourBlock);
        SizePage(page, plate->width, plate->height);
        const Placement place = Place(layout, *plate, artwork.get_Width(), artwork.get_Height());
        artwork.SetPosition(place.artwork.x, place.artwork.y);
        if (!mark) continue;
        // Turned before it is placed, because turning changes where its top-left corner lies.
        mark.Rotate(place.markAngle);
        mark.SetPosition(place.mark.x, place.mark.y);
    }
}

}  // namespace brisel
