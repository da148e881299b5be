// PDF clips whatever is painted; the workbench has containers.
#pragma once

#include "model/shape.h"

namespace workbench::pdf {

// One link of the clips in force, the innermost first.
struct Clip {
    using Ptr = std::shared_ptr<const Clip>;
    // The frame is a shape without paint. A fountain transparency makes it a mask as well.
    static Ptr Within(Ptr outer, ShapePtr frame);
    static Ptr Within(Ptr outer, Path path);
    static Ptr WithoutMasks(const Ptr& clip);
    bool IsMask() const { return frame->Look().transparency.type != TransparencyType::None; }

    Ptr outer;
    ShapePtr frame;
    int depth;
};

// A rectangle, where it is one, and else a curve.
ShapePtr FigureOf(Path path, Style style = {});

// Collects shapes, back to front. Those that follow each other under a clip share its container.
class Collage {
public:
    void Add(const ShapePtr& shape, const Clip::Ptr& clip);
    // Without the containers that cut nothing off.
    Shapes Finish();

private:
    struct Level {
        Clip::Ptr clip;
        Shapes shapes;
        Box extent;
    };

    void Close();

    std::vector<Level> levels_{1};
};

}  // namespace workbench::pdf
