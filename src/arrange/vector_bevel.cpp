// The vector bevel: hatch lines step aside where they cross an outline, which then stands out as if embossed.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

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
    Bevel(const IVGCurve& hatch, const IVGCurve& outline, const BevelOptions& options)
        : outline_(outline),
          options_(options),
          line_(hatch.get_SubPaths().get_Item(1)),
          length_(hatch.get_Length()) {}

    void AddNodesAtCrossings(const IVGSubPath& contour) {
        std::vector<std::pair<double, IVGCrossPoint>> crossings;
        for (const IVGCrossPoint& crossing : line_.GetCrossPoints(contour))
            crossings.push_back({crossing.get_Offset(), crossing});
        if (crossings.empty()) return;
        const double span = std::abs(crossings.back().first - crossings.front().first);
        for (const auto& [offset, crossing] : crossings) {
            // The node added at a crossing stands where the line meets the outline.
            const Point at = offset > 0 && offset < length_
                                 ? line_.AddNodeAt(offset).GetPosition()
                                 : Point{crossing.get_PositionX(), crossing.get_PositionY()};
            Remember(at, kOnOutline, PointPlace::OnOutline);
            const Point tried = line_.GetPointAt(std::clamp(offset + ShortSlope(), 0.0, length_));
            if (!Grazes(at, tried)) AddSlopeNodes(offset, span, tried);
        }
    }

    void ShiftInside(Point shift) {
        for (const IVGNode& node : line_.get_Nodes()) {
            const Point at = node.GetPosition();
            if (options_.inner ? Inside(at) : InsideOrOn(at)) node.Move(shift.x, shift.y);
        }
    }

private:
    // Stands for every tolerance: a point where the line crosses the outline lies on it.
    static constexpr double kOnOutline = -1;
    // Nearer than this, two points are the same place on the line.
    static constexpr double kSamePlace = 1e-6;

    struct Placed {
        Point at;
        double tolerance;
        PointPlace place;
    };

    // The outline stays as it is while a line is bevelled, so a place is asked of the host once: a node added
    // where a slope was tried, or where the line crosses the outline, is not asked about again.
    PointPlace Classify(Point point, double tolerance) {
        const auto [cellX, cellY] = Cell(point);
        for (long long x = cellX - 1; x <= cellX + 1; ++x)
            for (long long y = cellY - 1; y <= cellY + 1; ++y)
                if (const auto found = placed_.find({x, y}); found != placed_.end())
                    for (const Placed& known : found->second)
                        if ((known.tolerance == tolerance || known.tolerance == kOnOutline) &&
                            std::hypot(known.at.x - point.x, known.at.y - point.y) <= kSamePlace)
                            return known.place;
        const PointPlace place = outline_.ClassifyPoint(point, tolerance);
        Remember(point, tolerance, place);
        return place;
    }
    void Remember(Point point, double tolerance, PointPlace place) {
        placed_[Cell(point)].push_back({point, tolerance, place});
    }
    static std::pair<long long, long long> Cell(Point point) {
        return {std::llround(point.x / kSamePlace), std::llround(point.y / kSamePlace)};
    }

    bool Inside(Point point) { return Classify(point, 0.02) == PointPlace::Inside; }
    bool Outside(Point point) { return Classify(point, 0.02) == PointPlace::Outside; }
    // Outside the wider tolerance is also off the outline at the narrower one.
    bool InsideOrOn(Point point) {
        const PointPlace place = Classify(point, 0.02);
        return place == PointPlace::Inside ||
               (place == PointPlace::OnOutline && Classify(point, 0.01) == PointPlace::OnOutline);
    }

    // The line only grazes the outline where no point around the crossing lies inside. The points along the
    // line towards the inside, as the short slope found it, are asked first: the inside is most often there.
    bool Grazes(Point crossing, Point tried) {
        std::array<Point, 8> around = {
            {{-0.1, -0.1}, {-0.1, 0}, {0, -0.1}, {-0.1, 0.1}, {0.1, 0.1}, {0.1, 0}, {0, 0.1}, {0.1, -0.1}}};
        const Point inwards = Inside(tried) ? Point{tried.x - crossing.x, tried.y - crossing.y}
                                            : Point{crossing.x - tried.x, crossing.y - tried.y};
        std::ranges::sort(around, std::greater{},
                          [&](Point step) { return step.x * inwards.x + step.y * inwards.y; });
        return std::ranges::none_of(around, [&](Point step) {
            return Classify({crossing.x + step.x, crossing.y + step.y}, 0.01) == PointPlace::Inside;
        });
    }

    // A slope that would run past the line's end stops there.
    void AddNode(double offset) const {
        if (offset > 0 && offset < length_) line_.AddNodeAt(offset);
    }

    // The short slope runs back along the line for an inner bevel to the left and an outer one to the right.
    double ShortSlope() const { return Direction() * options_.shortSlope; }
    double Direction() const { return options_.inner == options_.left ? -1 : 1; }

    // The short slope is tried first; where it falls on the wrong side of the outline, the long one is added.
    void AddSlopeNodes(double offset, double span, Point tried) {
        const double direction = Direction();
        AddNode(offset + ShortSlope());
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
    std::map<std::pair<long long, long long>, std::vector<Placed>> placed_;
};

// The lines of a group that holds nothing else; none where it does.
std::optional<std::vector<IVGShape>> LinesOf(const IVGShape& shape) {
    if (shape.get_Type() != ShapeType::Group) return std::nullopt;
    std::vector<IVGShape> lines;
    for (const IVGShape& member : shape.get_Shapes()) {
        if (member.get_Type() > ShapeType::Polygon) return std::nullopt;
        lines.push_back(member);
    }
    return lines;
}

void MakeBevel(const BevelOptions& options) {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    const std::optional<std::vector<IVGShape>> lines = LinesOf(selection.get_Item(1));
    if (!lines) return ShowRefusal(Needs::TwoObjects);
    const BatchMode batch;
    selection.ConvertToCurves();
    IVGShape relief = selection.get_Item(2);
    if (relief.get_Type() == ShapeType::Group) relief = relief.UngroupAllToRange().Combine();
    const IVGCurve outline = relief.get_Curve();
    std::vector<IVGSubPath> contours;
    for (const IVGSubPath& contour : outline.get_SubPaths()) contours.push_back(contour);

    // Converting the lines to curves leaves them the same shapes.
    for (const IVGShape& hatch : *lines) {
        const Bounds box = hatch.GetBoundingBox();
        const Point shift = box.width > box.height ? Point{0, options.shift} : Point{options.shift, 0};
        Bevel bevel(hatch.get_Curve(), outline, options);
        for (const IVGSubPath& contour : contours) bevel.AddNodesAtCrossings(contour);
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
