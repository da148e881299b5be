// The vector bevel: hatch lines step aside where they cross an outline, which then stands out as if embossed.
#include <algorithm>

#include "arrange/arrange.h"
#include "core/frame.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/arrange.h"

namespace brisel {
namespace {

struct BevelOptions {
    bool inner, left;
    // The lengths of the short and the long slope, along the line.
    double shortSlope, longSlope;
    double shift;
};

// Bevels one hatch line against the relief's outline.
class Bevel {
public:
    Bevel(const IVGShape& hatch, const IVGCurve& outline, const BevelOptions& options)
        : outline_(outline),
          options_(options),
          line_(hatch.get_Curve().get_SubPaths().get_Item(1)),
          length_(hatch.get_Curve().get_Length()) {}

    void AddNodesAtCrossings(const IVGSubPath& contour) const {
        const IVGCrossPoints crossings = line_.GetCrossPoints(contour);
        const int count = crossings.get_Count();
        if (count == 0) return;
        const double span =
            std::abs(crossings.get_Item(count).get_Offset() - crossings.get_Item(1).get_Offset());
        for (const IVGCrossPoint& crossing : crossings) {
            const double offset = crossing.get_Offset();
            AddNode(offset);
            if (!Grazes({crossing.get_PositionX(), crossing.get_PositionY()})) AddSlopeNodes(offset, span);
        }
    }

    void ShiftInside(Point shift) const {
        for (const IVGNode& node : line_.get_Nodes()) {
            const Point at = node.GetPosition();
            if (options_.inner ? Inside(at) : InsideOrOn(at)) node.Move(shift.x, shift.y);
        }
    }

private:
    bool Inside(Point point) const { return outline_.ClassifyPoint(point, 0.02) == PointPlace::Inside; }
    bool Outside(Point point) const { return outline_.ClassifyPoint(point, 0.02) == PointPlace::Outside; }
    bool InsideOrOn(Point point) const {
        return Inside(point) || outline_.ClassifyPoint(point, 0.01) == PointPlace::OnOutline;
    }

    bool Grazes(Point crossing) const {
        constexpr Point kAround[] = {{-0.1, -0.1}, {-0.1, 0}, {0, -0.1}, {-0.1, 0.1},
                                     {0.1, 0.1},   {0.1, 0},  {0, 0.1},  {0.1, -0.1}};
        return std::ranges::none_of(kAround, [&](Point step) {
            return outline_.ClassifyPoint({crossing.x + step.x, crossing.y + step.y}, 0.01) ==
                   PointPlace::Inside;
        });
    }

    // A slope that would run past the line's end stops there. Returns where the node is.
    Point AddNode(double offset) const {
        if (offset > 0 && offset < length_) line_.AddNodeAt(offset);
        return line_.GetPointAt(std::clamp(offset, 0.0, length_));
    }

    // The short slope is tried first; where it falls on the wrong side of the outline, the long one is added.
    void AddSlopeNodes(double offset, double span) const {
        const double direction = options_.inner == options_.left ? -1 : 1;
        const Point tried = AddNode(offset + direction * options_.shortSlope);
        const bool needsLong = options_.inner ? (options_.left ? Outside(tried) : !Inside(tried))
                                              : !options_.left || InsideOrOn(tried);
        if (needsLong) AddNode(offset - direction * options_.longSlope);
        if (!options_.inner && options_.left && span < options_.shortSlope)
            AddNode(offset - options_.shortSlope);
        // Across an outline narrower than the slopes an outer bevel to the right asks for its far node once
        // more. Where a node already stands the host adds none, so the line keeps the same nodes.
        if (!options_.inner && !options_.left && span < options_.longSlope)
            AddNode(offset + options_.longSlope);
    }

    const IVGCurve& outline_;
    const BevelOptions& options_;
    IVGSubPath line_;
    double length_;
};

bool IsGroupOfLines(const IVGShape& shape) {
    if (shape.get_Type() != ShapeType::Group) return false;
    for (const IVGShape& member : shape.get_Shapes())
        if (member.get_Type() > ShapeType::Polygon) return false;
    return true;
}

void MakeBevel(const BevelOptions& options) {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    if (!IsGroupOfLines(selection.get_Item(1))) return ShowRefusal(Needs::TwoObjects);
    const BatchMode batch;
    selection.ConvertToCurves();
    IVGShape relief = selection.get_Item(2);
    if (relief.get_Type() == ShapeType::Group) relief = relief.UngroupAllToRange().Combine();
    const IVGCurve outline = relief.get_Curve();

    for (const IVGShape& hatch : selection.get_Item(1).get_Shapes()) {
        const Point shift =
            hatch.get_Width() > hatch.get_Height() ? Point{0, options.shift} : Point{options.shift, 0};
        const Bevel bevel(hatch, outline, options);
        for (const IVGSubPath& contour : outline.get_SubPaths()) bevel.AddNodesAtCrossings(contour);
        bevel.ShiftInside(shift);
    }
    relief.Delete();
}

class VectorBevel : public ToolWindow {
public:
    VectorBevel() : ToolWindow({kBevelDialog, L"FtDg"}) {}

private:
    void OnCreate() override {
        SetNumber(kBevelShortEdit, 0.5);
        SetNumber(kBevelShiftEdit, 1);
        SetNumber(kBevelLongerEdit, 1);
        Tick(kBevelLeftRadio);
        Tick(kBevelInnerRadio);
    }

    void OnClick(int id) override {
        if (id != kBevelMakeButton) return;
        const double shortSlope = Number(kBevelShortEdit, kOffset, L"短斜边");
        const BevelOptions options{Ticked(kBevelInnerRadio), Ticked(kBevelLeftRadio), shortSlope,
                                   shortSlope + Number(kBevelLongerEdit, kOffset, L"长斜边加长"),
                                   Number(kBevelShiftEdit, kOffset, L"偏移")};
        RunFramed({options.inner ? L"内斜面" : L"外斜面", Needs::TwoObjects}, [&] { MakeBevel(options); });
    }
} VectorBevelWindow;

}  // namespace

void OpenVectorBevel() { VectorBevelWindow.Open(); }

}  // namespace brisel
