// Distribute and align: lines the selection up beside an anchor that the operator clicks.
#include <algorithm>

#include "arrange/alignment_radios.h"
#include "arrange/arrange.h"
#include "colour/colour.h"
#include "core/frame.h"
#include "core/limits.h"
#include "core/numbers.h"
#include "core/pick.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/arrange.h"

namespace brisel {
namespace {

enum class Axis { Across, Up };
// Along the axis: backwards is to the left, or down.
enum class Way { Backwards, Forwards, Both };

struct Placement {
    Axis axis;
    Way way;
    double gap;
    // Across the direction of travel.
    Align alignment;
    std::wstring angle;
};

using Row = std::vector<IVGShape>;

double EdgeOf(const IVGShape& shape, Axis axis) {
    // For the upward axis the top edge is the key, so a tall shape ranks by where it ends, not
    // where it starts.
    return axis == Axis::Across ? shape.get_LeftX() : shape.get_TopY();
}
double ExtentOf(const IVGShape& shape, Axis axis) {
    return axis == Axis::Across ? shape.get_Width() : shape.get_Height();
}

// From left to right, or from bottom to top.
Row Ordered(const IVGShapeRange& shapes, Axis axis) {
    std::vector<std::pair<double, IVGShape>> keyed;
    // Rounding makes edges that differ by a hair equal: 10.0001 and 10.0004 both give 10. The
    // stable sort then leaves such shapes in the order of the selection.
    for (const IVGShape& shape : shapes) keyed.emplace_back(RoundTo(EdgeOf(shape, axis), 3), shape);
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    Row row;
    for (auto& [edge, shape] : keyed) row.push_back(std::move(shape));
    return row;
}

// The first shape goes next to the anchor.
void LineUp(const Row& row, const IVGShape& anchor, Way way, const Placement& placement) {
    const bool across = placement.axis == Axis::Across, forwards = way == Way::Forwards;
    // The edge that a shape first shares with the anchor, before it is shifted. Going right, left
    // edges are matched, so a shift by the anchor's width plus the gap leaves exactly the gap
    // between the two.
    const Align trailingEdge =
        across ? (forwards ? Align::Left : Align::Right) : (forwards ? Align::Bottom : Align::Top);
    // Measured from the shared edge. With an anchor 20 wide, a gap of 5 and shapes 10 and 8 wide,
    // the shifts are 25 and 40: the first shape covers 25 to 35, and the second starts at 40.
    double offset = ExtentOf(anchor, placement.axis) + placement.gap;
    for (const IVGShape& shape : row) {
        const double shift = forwards ? offset : -offset;
        // Each shape is aligned with the anchor itself, not with its neighbour, so the running
        // offset must hold everything laid so far.
        shape.AlignToShape(placement.alignment | trailingEdge, anchor);
        shape.Move(across ? shift : 0, across ? 0 : shift);
        offset += ExtentOf(shape, placement.axis) + placement.gap;
    }
}

void Place(Row row, const IVGShape& anchor, const Placement& placement) {
    // The anchor may be one of the selected shapes. It must not be moved beside itself, nor take
    // up room in the row. The row is a copy, so the caller's still holds the anchor.
    std::erase_if(row, [id = anchor.get_ID()](const IVGShape& shape) { return shape.get_ID() == id; });
    if (placement.way != Way::Both) {
        // The row comes from bottom to top. Reversed, its topmost shape goes next to the anchor,
        // whether the shapes are stacked above or below it. Across, the leftmost shape goes there.
        if (placement.axis == Axis::Up) std::ranges::reverse(row);
        return LineUp(row, anchor, placement.way, placement);
    }
    // Each shape stays on the side where it lies.
    const double edge = EdgeOf(anchor, placement.axis);
    // A shape whose edge equals the anchor's counts as before. With the anchor at 50 and shapes at
    // 10, 30, 50 and 70, the first three go before it and the last after it.
    Row before, after;
    for (const IVGShape& shape : row)
        (EdgeOf(shape, placement.axis) <= edge ? before : after).push_back(shape);
    // LineUp wants the nearest shape first, and this half ends with it: 10, 30, 50 becomes 50, 30,
    // 10.
    std::ranges::reverse(before);
    LineUp(before, anchor, Way::Backwards, placement);
    LineUp(after, anchor, Way::Forwards, placement);
}

void PlaceBesideAnchor(const Placement& placement) {
    // Ordered before anything turns, for turning can change the edges that the order rests on.
    const Row row = Ordered(HostApp.get_SelectionRange(), placement.axis);
    {
        const BatchMode batch;
        // Turning has to come before placing, since LineUp measures each shape's width or height
        // as it then stands.
        for (const IVGShape& shape : row) TurnAndTag(shape, placement.angle);
        if (!PickClickedShape()) return;
        Place(row, PickedShape, placement);
    }
    // Selects the whole row, with the anchor too if it was in the selection at the start. The
    // batch object is already gone by then.
    RangeOf(row).Select();
}

struct PlacementButton {
    int id, picture;
    const wchar_t* name;
    Axis axis;
    Way way;
};

// OnClick looks a button up here, so a further placement needs just a row in this table.
constexpr PlacementButton kButtons[] = {
    {kAlignBothSidesButton, kPlaceBothSidesPicture, L"左右对齐", Axis::Across, Way::Both},
    {kAlignToRightButton, kPlaceRightPicture, L"右对齐", Axis::Across, Way::Forwards},
    {kAlignToLeftButton, kPlaceLeftPicture, L"左对齐", Axis::Across, Way::Backwards},
    {kAlignAboveAndBelowButton, kPlaceAboveAndBelowPicture, L"左对齐", Axis::Up, Way::Both},
    {kAlignBelowButton, kPlaceBelowPicture, L"下对齐", Axis::Up, Way::Backwards},
    {kAlignAboveButton, kPlaceAbovePicture, L"上对齐", Axis::Up, Way::Forwards},
};

// For placements across: they settle how the shapes sit in height against the anchor. The reading
// order takes its row alignment from them too.
constexpr AlignmentRadios kRowRadios{{{kAlignTopRadio, Align::Top},
                                      {kAlignMiddleRadio, Align::VerticalCentre},
                                      {kAlignBottomRadio, Align::Bottom}}};
// For placements upwards or downwards: they settle how the shapes sit sideways against the anchor.
constexpr AlignmentRadios kColumnRadios{{{kAlignLeftRadio, Align::Left},
                                         {kAlignCentreRadio, Align::HorizontalCentre},
                                         {kAlignRightRadio, Align::Right}}};

class DistributeAlign : public ToolWindow {
public:
    DistributeAlign() : ToolWindow({kAlignDialog, L"AlignDg"}) {}

    DistributionValues Values() const {
        return {.horizontalGap = Number(kAlignGapAcrossEdit, kOffset, L"左右间距"),
                .verticalGap = Number(kAlignGapUpEdit, kOffset, L"上下间距"),
                .groupGap = Number(kAlignGroupGapEdit, kOffset, L"增强分布间距"),
                .interval = Count(kAlignIntervalEdit, kAnyNumber, L"间隔"),
                .angle = Angle(),
                .rowAlignment = kRowRadios.Chosen(*this),
                .order = Ticked(kAlignOrderZRadio)   ? GridOrder::Z
                         : Ticked(kAlignOrderSRadio) ? GridOrder::S
                         : Ticked(kAlignOrderNRadio) ? GridOrder::N
                                                     : GridOrder::None};
    }

private:
    // Kept as typed, for the shapes remember it.
    std::wstring Angle() const {
        // The number itself is dropped here. TurnAndTag parses the text again when it turns a
        // shape.
        Number(kAlignAngleEdit, kAngle, L"角度");
        return Text(kAlignAngleEdit);
    }

    void OnCreate() override {
        for (const PlacementButton& button : kButtons) SetPicture(button.id, button.picture);
        kRowRadios.ShowPictures(*this);
        kColumnRadios.ShowPictures(*this);
        for (const int edit : {kAlignGapAcrossEdit, kAlignGapUpEdit, kAlignAngleEdit, kAlignIntervalEdit})
            SetNumber(edit, 0);
        SetNumber(kAlignGroupGapEdit, 10);
        for (const int radio : {kAlignTopRadio, kAlignLeftRadio, kAlignOrderZRadio}) Tick(radio);
    }

    void OnClick(int id) override {
        const PlacementButton* button = std::ranges::find(kButtons, id, &PlacementButton::id);
        // Clicks on other controls, such as the radios, end here.
        if (button == std::end(kButtons)) return;
        const bool across = button->axis == Axis::Across;
        // Only the gap of the button's own axis is read; the other edit plays no part in this run.
        const double gap = across ? Number(kAlignGapAcrossEdit, kOffset, L"左右间距")
                                  : Number(kAlignGapUpEdit, kOffset, L"上下间距");
        const std::wstring angle = Angle();
        RunFramed({button->name, Needs::Shape}, [&] {
            // The radios asked are those across the direction of travel, since LineUp itself sets
            // the edge along it.
            PlaceBesideAnchor(
                {button->axis, button->way, gap, (across ? kRowRadios : kColumnRadios).Chosen(*this), angle});
        });
    }
} DistributeAlignWindow;

}  // namespace

// The name marks a shape as turned and the data value holds by how much, which lets a later run
// undo it. A shape tagged 30 and now given 45 turns by -30, then by 45, and ends at 45 rather than
// 75.
void TurnAndTag(const IVGShape& shape, const std::wstring& angle) {
    const IVGShapeData data = shape.get_Data();
    // An angle kept beyond a whole turn either way was written by no window: the shape is taken as not
    // turned.
    if (OwnName(shape) == kTurnedName) {
        const double turned = ParseNumber(data.get_Value());
        if (turned >= kAngle.least && turned <= kAngle.most) shape.Rotate(-turned);
    }
    // An angle of 0 is tagged like the others, so a shape can be brought back upright by running
    // with 0.
    shape.Rotate(ParseNumber(angle));
    SetOwnName(shape, kTurnedName);
    // Replaces the old angle, which had to be read above before this line. The next run parses
    // this text.
    data.put_Value(angle);
}

void OpenDistributeAlign() { DistributeAlignWindow.Open(); }

// Reads the controls afresh at each call; nothing is cached between calls.
DistributionValues ReadDistributionValues() { return DistributeAlignWindow.Values(); }

}  // namespace brisel
