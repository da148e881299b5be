// Path distribution: lays the selection, or repeats of it, along a path that the operator clicks.
#include <algorithm>

#include "arrange/arrange.h"
#include "arrange/directions.h"
#include "core/frame.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/pick.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/arrange.h"

namespace brisel {
namespace {

enum class Spread { FixedSpacing, GivenNumber, Even };
enum class Travel { Forwards, Backwards, FromStart };

struct StartPlace {
    int button, picture;
    const wchar_t* name;
    // How far round the path it lies, in the path's widths and heights: a rectangle's corners, clockwise from
    // the top left. Going backwards, 0 is the path's end.
    int widths, heights;
    Travel travel;
};

constexpr StartPlace kStartPlaces[] = {
    {kPathTopLeftButton, kPathTopLeftPicture, L"上左", 0, 0, Travel::Forwards},
    {kPathTopRightButton, kPathTopRightPicture, L"上右", 1, 0, Travel::Backwards},
    {kPathRightTopButton, kPathRightTopPicture, L"右上", 1, 0, Travel::Forwards},
    {kPathRightBottomButton, kPathRightBottomPicture, L"右下", 1, 1, Travel::Backwards},
    {kPathBottomRightButton, kPathBottomRightPicture, L"下右", 1, 1, Travel::Forwards},
    {kPathBottomLeftButton, kPathBottomLeftPicture, L"下左", 2, 1, Travel::Backwards},
    {kPathLeftBottomButton, kPathLeftBottomPicture, L"左下", 2, 1, Travel::Forwards},
    {kPathLeftTopButton, kPathLeftTopPicture, L"左上", 0, 0, Travel::Backwards},
    {kPathFromStartButton, 0, L"指定分布", 0, 0, Travel::FromStart},
};

struct PathOptions {
    Spread spread;
    // The spacing, or the number of sets.
    double amount;
    double startOffset, sideOffset;
    // 1 on the side of the normal, -1 on the other, 0 on the path.
    int side;
    bool fillPath, turnWithPath;
};

struct Spacing {
    int sets = 0;
    double gap = 0;
    // Why it does not fit, if it does not.
    const wchar_t* refusal = nullptr;
};

// Far more shapes than any sheet holds, and few enough for the host to make.
constexpr double kMostCopies = 100'000;

// A set is the selection: `count` shapes of `width` together.
Spacing PlanSpacing(const PathOptions& options, double pathLength, int count, double width) {
    const double room = pathLength - options.startOffset;
    const int most = ToInt(room / width);
    int sets = most;
    if (options.spread == Spread::Even)
        sets = ToInt(std::trunc((room - options.startOffset) / width) - 1);
    else if (!options.fillPath)
        sets = ToInt(options.spread == Spread::GivenNumber ? options.amount
                                                           : room / (count * options.amount + width));

    const bool fixed = options.spread == Spread::FixedSpacing;
    const wchar_t* const tooLarge =
        fixed ? L"选择的物体或者设定间距，超过了路径排列！" : L"选择的物体，超过了路径排列！";
    if (sets < 1) return {.refusal = tooLarge};
    if (options.spread == Spread::GivenNumber && sets > most)
        return {.refusal = L"选择的物体或者指定数量，超过了路径排列！"};
    // Tiny objects, or a spacing that all but cancels their widths, would ask for more copies than a sheet
    // holds; each set copies every selected shape, those of no width too.
    if (double(sets) * count > kMostCopies) return {.refusal = tooLarge};
    return {sets, fixed && !options.fillPath ? options.amount : (room - sets * width) / count / sets};
}

// Where along the path a shape stands whose middle is `ahead` from the start place.
double DistanceOnPath(Travel travel, double start, double ahead, double length) {
    if (travel == Travel::FromStart) return std::clamp(ahead, 0.0, length);
    const double distance = travel == Travel::Forwards ? start + ahead : start - ahead;
    return distance >= 0 && distance <= length ? distance : distance - length * std::floor(distance / length);
}

void StandOnPath(const IVGShape& shape, Point point, double normal, const PathOptions& options) {
    const Point centre{shape.get_RotationCenterX(), shape.get_RotationCenterY()};
    const Point lift =
        Towards(normal, options.side * (centre.y - shape.GetBoundingBox().bottom + options.sideOffset));
    if (options.turnWithPath) shape.Rotate(normal - 90);
    shape.Move(point.x - centre.x + lift.x, point.y - centre.y + lift.y);
}

void LayAlong(const IVGShape& path, const IVGShapeRange& shapes, const StartPlace& place, double gap,
              const PathOptions& options) {
    const IVGCurve curve = path.get_Curve();
    const IVGSubPath line = curve.get_SubPaths().get_Item(1);
    const double length = curve.get_Length(),
                 start = place.widths * path.get_Width() + place.heights * path.get_Height();
    double laid = options.startOffset;
    for (const IVGShape& shape : shapes) {
        const double width = shape.get_Width(),
                     distance = DistanceOnPath(place.travel, start, laid + width / 2, length);
        StandOnPath(shape, line.GetPointAt(distance), line.GetPerpendicularAt(distance), options);
        laid += width + gap;
    }
}

// Returns the spacing, when it has placed the shapes.
std::optional<Spacing> PickPathAndDistribute(const StartPlace& place, const PathOptions& options) {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    const std::optional<Point> click = ActiveDocument().GetUserClick(Cursor::Pick);
    // The path is no pick of the operator's: the tools that work on the picked shape must not find it.
    const IVGShape path = click ? ShapeClickedAt(*click) : IVGShape();
    if (!path) return {};
    selection.RemoveRange(RangeOf({path}));
    double width = 0;
    for (const IVGShape& shape : selection) width += shape.get_Width();
    // Objects of no width, nor of less than the host's smallest size, can be laid along no path.
    if (width < kSide.least) return {};

    path.ConvertToCurves();
    const Spacing spacing = PlanSpacing(options, path.get_Curve().get_Length(), selection.get_Count(), width);
    if (spacing.refusal) {
        ShowMessage(spacing.refusal, kPromptCaption);
        return {};
    }
    IVGShape group;
    {
        const BatchMode batch;
        const IVGShapeRange shapes = HostApp.CreateShapeRange();
        shapes.AddRange(selection);
        for (int set = 1; options.fillPath && set < spacing.sets; ++set)
            shapes.AddRange(selection.Duplicate());
        LayAlong(path, shapes, place, spacing.gap, options);
        group = shapes.Group();
    }
    group.Select();
    return spacing;
}

constexpr const wchar_t* kSpreads[] = {L"固定间隔", L"指定数量", L"平均分布"};
constexpr const wchar_t* kSides[] = {L"上面", L"中心", L"下面"};

class PathDistribution : public ToolWindow {
public:
    PathDistribution() : ToolWindow({kPathDialog, L"PsprDg", OnClose::Hide, Drain::No}) {}

private:
    void OnCreate() override {
        for (const StartPlace& place : kStartPlaces)
            if (place.picture) SetPicture(place.button, place.picture);
        for (const int edit : {kPathStartEdit, kPathAmountEdit, kPathSideEdit}) SetNumber(edit, 0);
        Tick(kPathFillBox);
        Tick(kPathTurnBox);
        SetChoices(kPathSpreadCombo, kSpreads);
        SetChoices(kPathSideCombo, kSides);
    }

    PathOptions ReadOptions() const {
        const std::wstring spread = Text(kPathSpreadCombo), side = Text(kPathSideCombo);
        return {.spread = spread == kSpreads[1]   ? Spread::GivenNumber
                          : spread == kSpreads[2] ? Spread::Even
                                                  : Spread::FixedSpacing,
                .amount = Number(kPathAmountEdit, kOffset, L"间距或数量"),
                .startOffset = Number(kPathStartEdit, kOffset, L"起点偏移"),
                .sideOffset = Number(kPathSideEdit, kOffset, L"对齐偏移"),
                .side = (side == kSides[0]) - (side == kSides[2]),
                .fillPath = Ticked(kPathFillBox),
                .turnWithPath = Ticked(kPathTurnBox)};
    }

    void OnClick(int id) override {
        const StartPlace* place = std::ranges::find(kStartPlaces, id, &StartPlace::button);
        if (place == std::end(kStartPlaces)) return;
        const PathOptions options = ReadOptions();
        RunFramed({place->name}, [&] {
            const std::optional<Spacing> spacing = PickPathAndDistribute(*place, options);
            if (spacing && options.fillPath && options.spread != Spread::Even)
                SetNumber(kPathAmountEdit,
                          options.spread == Spread::GivenNumber ? spacing->sets : RoundTo(spacing->gap, 2));
        });
    }
} PathDistributionWindow;

}  // namespace

void OpenPathDistribution() { PathDistributionWindow.Open(); }

}  // namespace brisel
