// The actions that change what is selected, hidden or locked.
#include "core/collector.h"
#include "core/frame.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {
namespace {

// Puts the shape into a speck of a rectangle without outline, whose name is how ShowAll finds it
// again. The speck is ordered and centred by the shape while that still lies outside it, and is
// locked last, when nothing more has to change in it.
void Hide(const IVGShape& shape) {
    constexpr double kSpeck = 0.001;
    const IVGShape container = CreateRectangle({0, 0, kSpeck, kSpeck});
    container.get_Outline().SetNoOutline();
    container.put_Name(kHideContainerName);
    container.OrderFrontOf(shape);
    container.AlignToShape(Align::Centre, shape);
    shape.AddToPowerClip(container);
    container.put_Locked(true);
}

// Also in containers inside the one that is being edited.
IVGShapeRange FindHideContainers() {
    // Refills the shared WorkShapes, so an earlier collection is lost.
    CollectShapes(Collect::Page);
    return HideContainersAmong(WorkShapes.Range().get_Shapes());
}

// Unlocks the shapes in view and returns those that were locked. Hidden objects stay hidden.
IVGShapeRange UnlockShapesInView() {
    IVGShapeRange unlocked = HostApp.CreateShapeRange();
    CollectShapes(Collect::PageWithGroups);
    for (const IVGShape& shape : WorkShapes) {
        // A hide container must stay locked, and skipping it also keeps it out of the range that
        // UnlockAll selects.
        if (!shape.get_Locked() || shape.get_Name() == kHideContainerName) continue;
        shape.put_Locked(false);
        unlocked.Add(shape);
    }
    return unlocked;
}

}  // namespace

void InvertSelection() {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    if (selection.get_Count() == 0) return;
    // Inside a group the inversion stays among the group's own children: with two of five
    // selected, the other three become selected. Otherwise it covers the shapes in view.
    const IVGShape group = HostApp.get_ActiveShape().get_ParentGroup();
    const IVGShapeRange others = group ? group.get_Shapes().All() : ShapesInView();
    others.RemoveRange(selection);
    others.RemoveRange(AllGuides());
    if (others.get_Count() > 0)
        others.Select();
    else
        ActiveDocument().ClearSelection();
}

void HideObjects() {
    for (const IVGShape& shape : HostApp.get_SelectionRange())
        if (!shape.get_ParentGroup()) Hide(shape);
}

// The name alone is not enough: the query also wants a shape that has a PowerClip, which ShowAll
// relies on when it extracts the contents. The search is recursive.
IVGShapeRange HideContainersAmong(const IVGShapes& shapes) {
    return shapes.FindShapes(kHideContainerName, ShapeType::Any, true, L"!@com.powerclip.IsNull");
}

// Each container is unlocked, emptied and then deleted, in that order, since deleting it first
// would take the hidden object along. The objects of all pages gather in one range, selected after
// the batch has ended.
void ShowAll() {
    const IVGShapeRange restored = HostApp.CreateShapeRange();
    {
        const BatchMode batch;
        ForEachPage([&] {
            for (const IVGShape& container : FindHideContainers()) {
                container.put_Locked(false);
                restored.AddRange(container.get_PowerClip().ExtractShapes());
                container.Delete();
            }
        });
    }
    restored.Select();
}

void LockObjects() { HostApp.get_SelectionShape().put_Locked(true); }

// Only what was unlocked in the starting view ends up selected; the ranges from other pages are
// dropped. The starting page's index is taken before the walk, so that this page is not done
// twice. While a container is being edited, other pages are left alone.
void UnlockAll() {
    const IVGShapeRange unlocked = UnlockShapesInView();
    if (!EditingContainer()) {
        ForEachPage([start = ActivePage().get_Index()](int page) {
            if (page != start) UnlockShapesInView();
        });
    }
    ActiveDocument().ClearSelection();
    unlocked.Select();
}

void LockContainers() {
    // Collecting a page's shapes locks every container that it opens.
    ForEachPage([] { CollectShapes(Collect::Page); });
}

// Works on the active shape alone. A uniform transparency of 0 keeps it opaque, yet gives it a
// transparency for the merge mode to apply to.
void PictureOverprint() {
    const IVGShape shape = HostApp.get_ActiveShape();
    const IVGTransparency transparency = shape.get_Transparency();
    transparency.ApplyUniform(0);
    transparency.put_AppliedTo(AppliedTo::FillAndOutline);
    transparency.put_MergeMode(MergeMode::Multiply);
    shape.AddToSelection();
}

}  // namespace brisel
