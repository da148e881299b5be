// The pieces of one die line in the document. Every panel and flap is an outline of its own, and shares its
// fold with its neighbour.
#pragma once

#include "core/shapes.h"
#include "dieline/flaps.h"

namespace brisel {

// By these names the staggered imposition finds the glue flap, and panel 4 with its flaps.
inline constexpr wchar_t kGlueFlapName[] = L"Z", kPanel4Name[] = L"M";

// Corner values. The host takes more than 100 as 100.
enum class Rounding { Square = 0, Tab = 45, Tuck = 90, Full = 120 };

// Nodes are numbered from 1; a rectangle's run counter-clockwise from its lower left.
IVGNode NodeOf(const IVGShape& curve, int number);

class DieLineDrawing {
public:
    explicit DieLineDrawing(const Carton& carton) : box(carton) {}

    // Each of these returns the piece that it adds. A simple drawing has no rounded flaps or slots.
    IVGShape Rectangle(const Bounds& place, Corners corners = {}) const;
    IVGShape Flap(const Fold& fold, double depth, Rounding freeCorners = Rounding::Square) const;
    IVGShape Slot(const Bounds& place) const;
    // Its straight edge lies on the fold, and it points the fold's way.
    IVGShape HalfDisc(const Fold& diameter) const;
    IVGShape BuildDieLineCurve(const FlapOutline& outline) const;
    // A simple drawing shows a rectangle of that depth in place of the outline.
    IVGShape ShapedFlap(const Fold& fold, double simpleDepth, const FlapOutline& outline, From end) const;

    // These replace `piece` with the result.
    void Trim(IVGShape& piece, const IVGShape& cutter) const;
    enum class Addition { Consume, Keep };
    void Weld(IVGShape& piece, const IVGShape& addition, Addition use = Addition::Consume) const;

    struct Walls {
        IVGShape panel4, glueFlap;
    };
    Walls DrawWalls() const;

    IVGShape Group() const { return DieLineRange.Group(); }

    const Carton& box;

private:
    IVGShape Add(IVGShape piece) const;
    int CornerValue(Rounding rounding) const { return box.Simple() ? 0 : int(rounding); }

    IVGShapeRange DieLineRange = HostApp.CreateShapeRange();
    IVGLayer layer_ = ActiveLayer();
};

void DrawTuckEndCarton(const DieLineDrawing& drawing);
void DrawSlottedCarton(const DieLineDrawing& drawing);

}  // namespace brisel
