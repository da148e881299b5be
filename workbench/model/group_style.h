// A group has no paint of its own: it reports what all its members agree on, and else none.
#pragma once

#include "model/shape.h"

namespace workbench {

// The fill or the outline that a shape reports.
template <class Paint>
const Paint& Reported(const Shape& shape, Paint Style::*part) {
    const Paint& own = shape.Look().*part;
    if (shape.Type() != ShapeType::Group || shape.members.empty()) return own;
    const Paint* common = nullptr;
    for (const ShapePtr& member : shape.members) {
        const Paint& paint = Reported(*member, part);
        if (common && paint != *common) return own;
        common = &paint;
    }
    return *common;
}

}  // namespace workbench
