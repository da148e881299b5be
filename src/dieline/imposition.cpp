#include "dieline/imposition.h"

#include <algorithm>
#include <cmath>

#include "colour/colour.h"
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

// How far the flaps on panels 2 and 4 stand out at the top.
double SideFlapDepth(const Carton& box) {
    if (!box.Slotted()) return box.dustFlapDepth;
    const bool full = box.structure == Structure::FullFlaps || (box.cover && !box.Simple());
    return full ? box.width : box.width / 2;
}

// Where each row of a column goes.
class Rows {
public:
    // The blank's height, and where its top stands.
    Rows(const Carton& box, const DieLineLayout& layout, double height, double top)
        : box_(box), arrangement_(layout.arrangement), pitch_(height + layout.gapDown) {
        if (box.structure == Structure::TuckBothEnds) {
            // With a lid at each end, the rows nest without turning, as far as the dust flaps of one row and
            // those of the next, which meet head on, let them.
            arrangement_ = Arrangement::Straight;
            const double flaps = box.panel2.height + 2 * box.dustFlapDepth;
            step_ = pitch_ - std::min(Reach(box), height - flaps);
            return;
        }
        if (arrangement_ == Arrangement::Straight) return;
        // Turned rows meet top to top, and so do the flaps on their panels 2 and 4.
        const double aboveFlaps = top - (box.panel2.Top() + SideFlapDepth(box));
        nesting_ = std::min(Reach(box) + CaliperCorrection(box), 2 * aboveFlaps);
        // Their bottoms meet too. A slotted carton's full flaps under panels 1 and 3 stand a caliper apart,
        // and so nest by that much.
        if (box.Corrected() && box.cover && box.structure == Structure::FullFlaps) pitch_ -= box.caliper;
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
        if (box_.structure == Structure::TuckBothEnds) return row * step_ - 2 * CaliperCorrection(box_);
        const int turnedSoFar = (row + 1) / 2;
        return row * pitch_ - turnedSoFar * nesting_;
    }

    const Carton& box_;
    Arrangement arrangement_;
    double pitch_;
    // From one row to the next with a lid at each end; how much each turned row reaches into the row below.
    double step_ = 0, nesting_ = 0;
};

// The glue flap goes to the right of panel 3, and panel 4 with its flaps to the left of panel 1. The pieces
// are known by their own names, which the separation preview's tags leave as they are.
void SwapEnds(const IVGShape& copy, const Carton& box) {
    for (const IVGShape& piece : copy.get_Shapes()) {
        const std::wstring name = OwnName(piece);
        if (name == kPanel4Name) piece.Move(-box.panel4.Right(), 0);
        if (name != kGlueFlapName) continue;
        piece.Move(box.panel3.Right() + box.glueFlap.width, 0);
        piece.Flip(Mirror::LeftRight);
    }
}

}  // namespace

IVGShape ImposeDieLine(const IVGShape& dieLine, const Carton& box, const DieLineLayout& layout) {
    const double columnPitch = dieLine.get_Width() + layout.gapAcross;
    const Rows rows(box, layout, dieLine.get_Height(), dieLine.get_TopY());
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
