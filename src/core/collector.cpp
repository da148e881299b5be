#include "core/collector.h"

namespace brisel {
namespace {

template <class Shapes>
void CollectEach(const Shapes& shapes, bool withGroups) {
    for (const IVGShape& shape : shapes) {
        Attempt([&] {
            const bool group = shape.get_Type() == ShapeType::Group;
            if (group) CollectEach(shape.get_Shapes(), withGroups);
            // A group can clip too.
            if (const IVGPowerClip container = shape.get_PowerClip()) {
                container.put_ContentsLocked(true);
                CollectEach(container.get_Shapes(), withGroups);
            }
            if (!group || withGroups) WorkShapes.Add(shape);
        });
    }
}

IVGShapeRange TopLevelShapes(Collect source) {
    if (source == Collect::Selection) return HostApp.get_SelectionRange();
    return source == Collect::Layer ? ActiveLayer().get_Shapes().All() : ShapesInView();
}

}  // namespace

void CollectShapes(Collect source) {
    WorkShapes.RemoveAll();
    CollectEach(TopLevelShapes(source), source == Collect::PageWithGroups);
}

void CollectShapesOf(const IVGShapeRange& topLevel) {
    WorkShapes.RemoveAll();
    CollectEach(topLevel, false);
}

}  // namespace brisel
