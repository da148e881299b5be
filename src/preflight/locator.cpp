/*
 * Finds the shape of a finding in the document again and selects it, even inside nested
 * PowerClips. SelectResultShape first ends any container editing, activates the page and builds
 * the chain of keys from the shape out to its outermost container. It then follows that chain
 * inwards: FindByKey searches the current level, and each container on the way is opened for
 * editing before the next search. ShowActiveShape works on whatever is active, so it belongs after
 * the selection.
 */
#include "preflight/locator.h"

#include "core/shapes.h"
#include "preflight/checks.h"

namespace brisel::preflight {
namespace {

// Looks into groups. The collector will not do: it locks every container that it passes.
IVGShape FindByKey(std::vector<IVGShapes> lists, const ShapeKey& key) {
    // The lists serve as a stack, so the last one given is searched first, together with its
    // groups. ID and area must both match: a shape keyed with an area of 200 that now measures 300
    // is passed over.
    while (!lists.empty()) {
        const IVGShapeRange shapes = lists.back().All();
        lists.pop_back();
        for (const IVGShape& shape : shapes) {
            if (shape.get_ID() == key.id && KeyArea(shape) == key.area) return shape;
            if (shape.get_Type() == ShapeType::Group) lists.push_back(shape.get_Shapes());
        }
    }
    return {};
}

}  // namespace

void LeavePowerClipEdit(Zoom zoom) {
    LeaveContainers();
    if (zoom == Zoom::ToSelection && HostApp.get_ActiveShape()) ActiveView().ZoomToSelection();
}

void SelectResultShape(const Results& results, const Finding& finding, Zoom zoom) {
    LeavePowerClipEdit(zoom);
    const IVGDocument document = ActiveDocument();
    const IVGPage page = PageAt(finding.page);
    ActivatePage(page);

    // For a shape in container B, itself inside container A, this holds the shape, B and A in that
    // order, and the loop below takes them from the back.
    std::vector<ShapeKey> way;
    for (KeyIndex at = finding.shape; at != kNoContainer; at = way.back().container)
        way.push_back(results.shapes[at]);

    // The run itself may have moved the shape to the desktop.
    std::vector lists{document.get_MasterPage().get_DesktopLayer().get_Shapes(), page.get_Shapes()};
    for (;;) {
        document.ClearSelection();
        const IVGShape shape = FindByKey(lists, way.back());
        if (!shape) return;
        shape.Select();
        way.pop_back();
        const IVGPowerClip clip = way.empty() ? IVGPowerClip() : shape.get_PowerClip();
        if (!clip) return;
        clip.EnterEditMode();
        lists = {clip.get_Shapes()};
    }
}

void ShowActiveShape(Zoom zoom) {
    constexpr double kSurroundings = 100;
    const IVGShape shape = HostApp.get_ActiveShape();
    if (!shape) return;
    const Bounds area = shape.GetBoundingBox().Grown(kSurroundings);
    ActiveView().ZoomToRectangle(area.left, area.Top(), area.Right(), area.bottom);
    if (zoom == Zoom::ToSelection) ActiveView().ZoomToSelection();
}

}  // namespace brisel::preflight
