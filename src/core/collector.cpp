/*
 * Flattens shapes into WorkShapes by recursion. CollectShapes picks its top-level shapes by
 * source, CollectShapesOf is given them, and both empty WorkShapes before CollectEach fills it by
 * the rules in a Walk.
 */
#include "core/collector.h"

namespace brisel {
namespace {

struct Walk {
    bool withGroups, reachOnly, withParts = false;
};

template <class Shapes>
void CollectEach(const Shapes& shapes, Walk walk) {
    for (const IVGShape& shape : shapes) {
        // Each shape has an attempt of its own, so a failure costs that shape and not its
        // siblings; members added before the failure stay. The `return` below leaves only this
        // step, and the loop goes on.
        Attempt([&] {
            if (walk.reachOnly && shape.get_Locked()) return;
            const ShapeType type = shape.get_Type();
            const bool group = type == ShapeType::Group;
            if (group || (walk.withParts && HasPrintingParts(type))) CollectEach(shape.get_Shapes(), walk);
            // A group can clip too.
            if (const IVGPowerClip container = shape.get_PowerClip()) {
                container.put_ContentsLocked(true);
                CollectEach(container.get_Shapes(), walk);
            }
            if (!group || walk.withGroups) WorkShapes.Add(shape);
        });
    }
}

IVGShapeRange ShapesInReach(bool printedOnly = false) {
    return EditingContainer() ? ShapesInView() : ShapesOnOpenLayers(ActivePage(), printedOnly);
}

IVGShapeRange TopLevelShapes(Collect source) {
    switch (source) {
        case Collect::Selection: return HostApp.get_SelectionRange();
        case Collect::Layer: return ActiveLayer().get_Shapes().All();
        case Collect::Reach:
        case Collect::ReachWithGroups: return ShapesInReach();
        // Page and PageWithGroups both come here; they differ only in the Walk that CollectShapes
        // builds.
        default: return ShapesInView();
    }
}

}  // namespace

const IVGShapeRange& Collection::Range() const {
    // Kept until Clear, so add the shapes before the first call: one added later is not in the
    // range.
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
    const bool withGroups = source == Collect::PageWithGroups || source == Collect::ReachWithGroups;
    const bool reachOnly = source == Collect::Reach || source == Collect::ReachWithGroups;
    CollectEach(TopLevelShapes(source), {withGroups, reachOnly});
}

void CollectShapesOf(const IVGShapeRange& topLevel, bool withParts) {
    WorkShapes.Clear();
    CollectEach(topLevel, {false, true, withParts});
}

IVGShapeRange PrintedShapesInReach() { return ShapesInReach(true); }

}  // namespace brisel
