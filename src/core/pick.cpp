#include "core/pick.h"

#include "core/messages.h"
#include "core/shapes.h"

namespace brisel {
namespace {

IVGShape TopShapeAt(Point point, bool treatAsFilled, double reach) {
    const IVGShapes hits = ActivePage().ShapesAtPoint(point.x, point.y, treatAsFilled, reach).get_Shapes();
    const int count = hits.get_Count();
    return count > 0 ? hits.get_Item(count) : IVGShape();
}

// A click reaches this far beyond an outline.
constexpr double kReach = 1.0;

// The host hits only top-level shapes, so the members of a picked group are asked one by one, front first.
// Nothing is ungrouped for it, so the pick leaves nothing to undo or redo.
void PickMemberAt(Point point) {
    if (PickedShape.get_Type() != ShapeType::Group) return;
    for (const IVGShape& member : PickedShape.get_Shapes()) {
        if (!member.get_Locked() && member.IsOnShape(point, kReach) != PointPlace::Outside) {
            PickedShape = member;
            return;
        }
    }
}

}  // namespace

IVGShape TopShapeAround(Point point) {
    constexpr double kDefaultReach = -1;
    return TopShapeAt(point, true, kDefaultReach);
}

IVGShape ShapeClickedAt(Point point) { return TopShapeAt(point, false, kReach); }

bool PickTopShapeAt(Point point) {
    const IVGShape hit = ShapeClickedAt(point);
    if (hit) PickedShape = hit;
    return bool(hit);
}

bool PickClickedShape() {
    const std::optional<Point> click = ActiveDocument().GetUserClick(Cursor::Pick);
    return click && PickTopShapeAt(*click);
}

bool PickInnerShapeAt(Point point) try {
    if (!PickTopShapeAt(point)) return false;
    PickMemberAt(point);
    if (const IVGPowerClip container = PickedShape.get_PowerClip()) {
        const ContainerEditing editing(container);
        if (PickTopShapeAt(point)) PickMemberAt(point);
    }
    return true;
} catch (const HostError&) {
    ShowMessage(L"发生错误！", kHintCaption, Icon::Information);
    throw;
}

}  // namespace brisel
