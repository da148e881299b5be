#include "pages/reading_order.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "colour/colour.h"
#include "core/messages.h"
#include "core/shapes.h"
#include "pages/numbered_grid.h"

namespace brisel {
namespace {

// A shape as a line of reading, a row or a column, sees it. Both axes run the way the eye moves.
struct Entry {
    // Its place in the selection.
    int item;
    // Its place in the stack, back first: where two shapes of a line start level, the one behind comes first,
    // as the host lists what lies in a band.
    int depth;
    // Across the line.
    double near, far;
    // Along the line. A shape that starts before `reach` comes ahead of this one.
    double start, reach;
};

Entry InRow(int item, const Bounds& box) {
    return {item, 0, -box.Top(), -box.bottom, box.left, box.left + 1};
}
Entry InColumn(int item, const Bounds& box) {
    return {item, 0, box.left, box.Right(), -box.Top(), -box.bottom};
}

// Shapes that were snapped or typed to the same place count as level.
double Rounded(double position) { return std::round(position * 1000); }

// The strip that runs through a shape, a little narrower than it, so that lines may overlap slightly.
class Band {
public:
    explicit Band(const Entry& through)
        : near_(std::min(through.near + kInset, through.far - kInset)),
          far_(std::max(through.near + kInset, through.far - kInset)) {}

    bool Holds(const Entry& entry) const {
        return entry.near < far_ - kAbutting && entry.far > near_ + kAbutting;
    }

    // Of entries sorted by `near` and no wider than `widest`, those that it might hold.
    std::span<const Entry> Candidates(const std::vector<Entry>& entries, double widest) const {
        return {std::ranges::lower_bound(entries, near_ - widest, {}, &Entry::near),
                std::ranges::upper_bound(entries, far_, {}, &Entry::near)};
    }

private:
    static constexpr double kInset = 2, kAbutting = 1e-6;
    double near_, far_;
};

// A line starts with a shape that has none ahead of it in its band, and takes all that the band holds.
std::vector<int> ReadLineByLine(std::vector<Entry> entries) {
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.near, entry.start); });
    double widest = 0;
    for (const Entry& entry : entries) widest = std::max(widest, entry.far - entry.near);

    std::vector<Entry> starts;
    std::ranges::copy_if(entries, std::back_inserter(starts), [&](const Entry& entry) {
        const Band band(entry);
        return std::ranges::none_of(band.Candidates(entries, widest), [&](const Entry& other) {
            return other.item != entry.item && band.Holds(other) &&
                   Rounded(other.start) < Rounded(entry.reach);
        });
    });
    std::ranges::sort(starts, {},
                      [](const Entry& entry) { return std::pair(Rounded(entry.near), entry.item); });

    std::vector<int> order;
    std::vector<bool> placed(entries.size());
    for (const Entry& start : starts) {
        const Band band(start);
        std::vector<Entry> line;
        std::ranges::copy_if(band.Candidates(entries, widest), std::back_inserter(line),
                             [&](const Entry& entry) { return band.Holds(entry); });
        std::ranges::sort(line, {},
                          [](const Entry& entry) { return std::pair(Rounded(entry.start), entry.depth); });
        for (const Entry& entry : line) {
            if (!placed[entry.item]) order.push_back(entry.item);
            placed[entry.item] = true;
        }
    }
    return order;
}

// Of each shape in view, by its id, how many stand in front of it.
std::unordered_map<int, int> StackingDepths() {
    std::unordered_map<int, int> depths;
    int inFront = 0;
    for (const IVGShape& shape : ShapesInView()) depths.emplace(shape.get_ID(), inFront++);
    return depths;
}

// The bounds are read once: asking the host what lies in each band would cost a pass over the page per shape.
std::vector<IVGShape> InReadingOrder(const IVGShapeRange& selection, Entry (*seen)(int, const Bounds&)) {
    const std::unordered_map<int, int> depths = StackingDepths();
    std::vector<Entry> entries;
    std::vector<IVGShape> shapes;
    for (const IVGShape& shape : selection) {
        Entry entry = seen(int(entries.size()), shape.GetBoundingBox());
        // One that is not in view, inside a group, comes after those that are.
        const auto found = depths.find(shape.get_ID());
        entry.depth = found == depths.end() ? int(depths.size()) + entry.item : -found->second;
        entries.push_back(entry);
        shapes.push_back(shape);
    }
    std::vector<IVGShape> ordered;
    for (const int item : ReadLineByLine(std::move(entries))) ordered.push_back(shapes[item]);
    return ordered;
}

void TurnTaggedShapes(const IVGShapeRange& selection, const std::wstring& angle) {
    for (const IVGShape& shape : selection)
        if (OwnName(shape) == kTurnedName) TurnAndTag(shape, angle);
}

template <class Order>
std::vector<IVGShape> OrderSelection(Order order) {
    std::vector<IVGShape> ordered;
    if (!Attempt([&] { ordered = order(HostApp.get_SelectionRange()); }))
        ShowMessage(L"选择的对象超过最大距离或跟某对象重叠,请调整一下！");
    return ordered;
}

}  // namespace

std::vector<IVGShape> OrderLeftToRight() {
    const DistributionValues values = ReadDistributionValues();
    if (values.interval < 0) {
        ShowMessage(L"间隔数不能少于0！");
        return {};
    }
    return OrderSelection([&](const IVGShapeRange& selection) {
        if (std::vector<IVGShape> numbered = LayOutNumberedGrid(selection, values); !numbered.empty())
            return numbered;
        TurnTaggedShapes(selection, values.angle);
        return InReadingOrder(selection, InRow);
    });
}

std::vector<IVGShape> OrderTopToBottom() {
    return OrderSelection([](const IVGShapeRange& selection) { return InReadingOrder(selection, InColumn); });
}

}  // namespace brisel
