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

const IVGShapeRange& Collection::Range() const {
    if (!range_) range_ = RangeOf(shapes_);
    return range_;
}

void Collection::Add(IVGShape shape) { shapes_.push_back(std::move(shape)); }

void Collection::Clear() {
    shapes_.clear();
    range_ = {};
}

void CollectShapes(Collect source) {
    WorkShapes.Clear();
    CollectEach(TopLevelShapes(source), source == Collect::PageWithGroups);
}

void CollectShapesOf(const IVGShapeRange& topLevel) {
    WorkShapes.Clear();
    CollectEach(topLevel, false);
}

}  // namespace brisel
