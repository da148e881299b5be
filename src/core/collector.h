// Flattens groups and containers, so that a tool can walk one list.
#pragma once

#include "core/shapes.h"

namespace brisel {

// Holds the last collection. Tools may also use it as a list of their own.
inline IVGShapeRange WorkShapes;

// Page means the edited container's contents while there is one.
enum class Collect { Page, Selection, Layer, PageWithGroups };

// Fills WorkShapes. Members come before their group and contents before their container, to which they are
// locked on the way. A shape that the host fails on is passed over.
void CollectShapes(Collect source);

// Runs `work` on the collected shapes of every page.
template <class Work>
void ForEachShapeInDocument(Work work, Collect source = Collect::Page) {
    ForEachPage([&] {
        CollectShapes(source);
        for (const IVGShape& shape : WorkShapes) work(shape);
    });
}

}  // namespace brisel
