#include "core/pick.h"

#include "core/frame.h"
#include "core/messages.h"
#include "core/shapes.h"

namespace brisel {
namespace {

IVGShape TopShapeAt(Point point, bool treatAsFilled, double reach) {
    const IVGShapes hits = ActivePage().ShapesAtPoint(point.x, point.y, treatAsFilled, reach).get_Shapes();
    const int count = hits.get_Count();
    return count > 0 ? hits.get_Item(count) : IVGShape();
}

// The host hits only top-level shapes, so the picked group is opened for a moment.
void PickMemberAt(Point point) {
    if (PickedShape.get_Type() != ShapeType::Group) return;
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    const FrozenDisplay frozen;
    {
        const UndoGroup step(L"");
        PickedShape.Ungroup();
    }
    const Finally reselect([&] { selection.Select(); });
    const Finally regroup([] { ActiveDocument().Undo(); });
    PickTopShapeAt(point);
}

}  // namespace

IVGShape TopShapeAround(Point point) {
    constexpr double kDefaultReach = -1;
    return TopShapeAt(point, true, kDefaultReach);
}

bool PickTopShapeAt(Point point) {
    constexpr double kReach = 1.0;
    const IVGShape hit = TopShapeAt(point, false, kReach);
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
