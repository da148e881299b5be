/*
 * Arranges shapes in rows, taking their sequence from the numbers in their names and the row
 * lengths from the data value of the one named vqo1. The names are checked before anything moves,
 * and one that does not fit ends the work with an empty result. Otherwise the shapes are stacked
 * on one top-left corner, and Grid shifts each away from it by distances that it adds up as it
 * goes. The rows must therefore be placed from the top down, and each row from left to right.
 */
#include "pages/numbered_grid.h"

#include <algorithm>

#include "colour/colour.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/strings.h"

namespace brisel {
namespace {

constexpr std::wstring_view kNumberedName = L"vqo";

std::vector<IVGShape> ByNumber(const IVGShapeRange& shapes) {
    std::vector<std::pair<int, IVGShape>> numbered;
    const int count = shapes.get_Count();
    for (const IVGShape& shape : shapes) {
        const std::wstring name = OwnName(shape);
        if (!name.starts_with(kNumberedName)) return {};
        const std::wstring digits = name.substr(kNumberedName.size());
        const int number = ParseInteger(digits);
        // Comparing the digits with the number written out again lets through one spelling only:
        // "vqo7" passes, while "vqo07" or "vqo7a" makes the whole selection count as unnumbered.
        if (number < 1 || number > count || digits != IntToString(number)) return {};
        numbered.emplace_back(number, shape);
    }
    std::ranges::stable_sort(numbered, {}, [](const auto& entry) { return entry.first; });
    std::vector<IVGShape> ordered;
    for (const auto& entry : numbered) ordered.push_back(entry.second);
    return ordered;
}

std::vector<int> RowSizes(const IVGShapeRange& shapes) {
    const IVGShape first = FindByOwnName(shapes.get_Shapes(), L"vqo1", true);
    std::vector<int> sizes;
    if (!first) return sizes;
    // "3/3/2" gives {3, 3, 2}. The lower bound matters because LayOut turns each size into a
    // size_t, where a negative number would become a huge one.
    for (const std::wstring& piece : SplitString(first.get_Data().get_Value(), L"/"))
        sizes.push_back(std::clamp(ParseInteger(piece), 0, shapes.get_Count()));
    return sizes;
}

// Moves shapes that share one top-left corner to their places, row by row.
class Grid {
public:
    Grid(const IVGShapeRange& selection, const std::vector<IVGShape>& numbered,
         const DistributionValues& values)
        : shapes_(numbered), values_(values), groupSize_(size_t(values.interval) + 1) {
        size_t item = 0;
        for (const IVGShape& shape : selection) {
            widest_ = std::max(widest_, shape.get_Width());
            if (++item % groupSize_ == 0) widestClosing_ = std::max(widestClosing_, shape.get_Width());
        }
    }

    void LayOut(const std::vector<int>& rowSizes) {
        size_t used = 0;
        for (size_t row = 0; row < rowSizes.size(); ++row) {
            const size_t size = rowSizes[row];
            std::vector<size_t> places;
            for (size_t column = 0; column < size; ++column) {
                // With rows 3/3/2, order N fills the first row with places 0, 3, 6, order S with
                // 2, 1, 0, and any other order with 0, 1, 2. Places count from 0, so place 0 is
                // vqo1.
                places.push_back(values_.order == GridOrder::N   ? column * rowSizes.size() + row
                                 : values_.order == GridOrder::S ? used + size - 1 - column
                                                                 : used + column);
            }
            if (size > 0) LayOutRow(places);
            used += size;
        }
    }

private:
    void LayOutRow(const std::vector<size_t>& places) {
        const IVGShapeRange row = HostApp.CreateShapeRange();
        IVGShape tallest;
        double x = 0;
        for (size_t column = 0; column < places.size(); ++column) {
            if (places[column] >= shapes_.size()) continue;
            const IVGShape& shape = shapes_[places[column]];
            // The offset is measured from the common corner, and y grows upwards, hence the minus.
            shape.Move(x, -drop_);
            if (!tallest || shape.get_Height() > tallest.get_Height()) tallest = shape;
            x += Advance(places[column], column);
            row.Add(shape);
        }
        drop_ += values_.verticalGap;
        if (!tallest) return;
        drop_ += row.get_Height();
        // The tops already lie on one line, so Top changes nothing here; other alignments shift
        // the shapes within the height of the tallest.
        row.AlignToShapeEx(values_.rowAlignment == Align::None ? Align::Top : values_.rowAlignment, tallest);
    }

    // With an interval the shapes stand in groups, and the groups in columns of one width.
    double Advance(size_t place, size_t column) {
        if (groupSize_ == 1) return shapes_[place].get_Width() + values_.horizontalGap;
        if ((column + 1) % groupSize_ == 0) return widestClosing_ - slack_ + values_.horizontalGap;
        // The slack pushes the next shape right, and the closing step takes it back. For an
        // interval of 1, widths 50 (widest), 30 (widest closing) and 20 (next), group gap 2 and
        // horizontal gap 5: slack 10, advance 62, then 30 - 10 + 5 = 25, so the next group starts
        // at 87 = 50 + 2 + 30 + 5.
        if (place + 1 < shapes_.size()) slack_ = widestClosing_ - shapes_[place + 1].get_Width();
        return widest_ + slack_ + values_.groupGap;
    }

    const std::vector<IVGShape>& shapes_;
    const DistributionValues& values_;
    const size_t groupSize_;
    // Of all the shapes, and of those that close a group.
    double widest_ = 0, widestClosing_ = 0;
    double drop_ = 0, slack_ = 0;
};

}  // namespace

std::vector<IVGShape> LayOutNumberedGrid(const IVGShapeRange& shapes, const DistributionValues& values) {
    std::vector<IVGShape> numbered = ByNumber(shapes);
    if (numbered.empty()) return numbered;
    // Must come before the layout, whose moves are relative and assume this shared corner.
    shapes.AlignToPoint(Align::Left | Align::Top, shapes.get_LeftX(), shapes.get_TopY());
    Grid(shapes, numbered, values).LayOut(RowSizes(shapes));
    return numbered;
}

}  // namespace brisel
