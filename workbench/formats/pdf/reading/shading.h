#pragma once

#include "formats/pdf/reading/clipping.h"
#include "formats/pdf/reading/colour_space.h"

namespace workbench::pdf {

// An axial shading, or a radial one about one centre, as a fountain fill.
class Shading {
public:
    Shading(const Object& object, const Object& resources);

    // A shape that fills the area of the page, under a clip that this may have to narrow.
    ShapePtr Fill(const Path& area, const Matrix& toPage, Clip::Ptr& clip) const;
    bool NamesInks() const { return space_.NamesInks(); }

private:
    // From 0 where the shading starts to 1 where it ends.
    double Along(Point point) const;
    std::vector<FountainStop> Stops(double first, double last) const;
    Path Reach(const Box& bounds, double first, double last) const;

    Object object_;
    ColourSpace space_;
    Function function_;
    bool radial_;
    Point start_, end_;
    double startRadius_ = 0, endRadius_ = 0;
};

}  // namespace workbench::pdf
