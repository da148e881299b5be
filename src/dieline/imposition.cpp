#include "dieline/imposition.h"

#include <cmath>

#include "dieline/drawing.h"

namespace brisel {
namespace {

// How much lower the opposite wall, or its lid, ends than it would without the caliper corrections.
double CaliperCorrection(const Carton& box) {
    const bool outside = box.mode == DrawingMode::CorrectedOutside;
    if (!box.Corrected()) return 0;
    if (!box.cover) return outside ? box.caliper : 0;
    if (!box.Slotted()) return 3 * box.caliper;
    return box.structure == Structure::HalfFlaps && !outside ? 2 * box.caliper : 0;
}

// How far a lid with its tuck can reach into the next row before it meets what stands on that row's wall.
double Reach(const Carton& box) {
    const double lidAndTuck = std::trunc(box.tuckDepth + box.width);
    if (box.cover && box.structure != Structure::TuckBothEnds)
        return lidAndTuck - box.width - (box.secondTuck ? box.tuckDepth : 0);
    return lidAndTuck - (box.safetyLock ? box.lockDepth : 0);
}

// Where each row of a column goes.
class Rows {
public:
    Rows(const Carton& box, const DieLineLayout& layout, double height)
        : box_(box), arrangement_(layout.arrangement), pitch_(height + layout.gapDown) {
        if (box.Corrected() && box.cover && box.structure == Structure::FullFlaps) pitch_ -= 1;
        // With a lid at each end, the rows nest without turning.
        if (box.structure == Structure::TuckBothEnds) arrangement_ = Arrangement::Straight;
    }

    bool Turned(int row) const { return arrangement_ != Arrangement::Straight && row % 2 == 1; }
    bool Staggered(int row) const { return Turned(row) && arrangement_ == Arrangement::Staggered; }

    Point Offset(int row) const { return {Turned(row) ? Sideways() : 0, Rise(row)}; }

private:
    // Brings a turned row's lid over panel 3 of the row below.
    double Sideways() const {
        const double glue = box_.glueFlap.width;
        return arrangement_ == Arrangement::Staggered ? box_.panel4.width - glue : glue - box_.width;
    }

    double Rise(int row) const {
        if (box_.structure == Structure::TuckBothEnds)
            return row * (pitch_ - Reach(box_)) - 2 * CaliperCorrection(box_);
        if (arrangement_ == Arrangement::Straight) return row * pitch_;
        const int turnedSoFar = (row + 1) / 2;
        return row * pitch_ - turnedSoFar * (Reach(box_) + CaliperCorrection(box_));
    }

    const Carton& box_;
    Arrangement arrangement_;
    double pitch_;
};

// The glue flap goes to the right of panel 3, and panel 4 with its flaps to the left of panel 1.
void SwapEnds(const IVGShape& copy, const Carton& box) {
    const auto named = [&](const wchar_t* name) {
        return copy.get_Shapes().FindShapes(name, ShapeType::Any, true, L"");
    };
    for (const IVGShape& glueFlap : named(kGlueFlapName)) {
        glueFlap.Move(box.panel3.Right() + box.glueFlap.width, 0);
        glueFlap.Flip(Mirror::LeftRight);
    }
    named(kPanel4Name).Move(-box.panel4.Right(), 0);
}

}  // namespace

IVGShape ImposeDieLine(const IVGShape& dieLine, const Carton& box, const DieLineLayout& layout) {
    const double columnPitch = dieLine.get_Width() + layout.gapAcross;
    const Rows rows(box, layout, dieLine.get_Height());
    const IVGShapeRange copies = HostApp.CreateShapeRange();
    copies.Add(dieLine);
    for (int made = 1; made < layout.Copies(); ++made) copies.Add(dieLine.Duplicate());

    for (int i = 0; i < layout.Copies(); ++i) {
        const IVGShape copy = copies.get_Item(i + 1);
        const int column = i / layout.down, row = i % layout.down;
        if (rows.Staggered(row)) SwapEnds(copy, box);
        if (rows.Turned(row)) copy.Rotate(180);
        const Point offset = rows.Offset(row);
        copy.Move(column * columnPitch + offset.x, offset.y);
    }
    return copies.Group();
}

}  // namespace brisel
