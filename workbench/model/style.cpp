/*
 * Works out from a fill's settings the line a fountain runs along, the colours it paints with and
 * the word for its type.
 */
#include "model/style.h"

namespace workbench {

std::string_view FillWord(FillType type) {
    switch (type) {
        case FillType::Uniform: return "uniform";
        case FillType::Fountain: return "fountain";
        case FillType::Pattern: return "pattern";
        default: return "none";
    }
}

std::pair<Point, Point> Fountain::Axis(const Box& bounds) const {
    const Point centre = bounds.Centre(), half = bounds.At({1, 1}) - centre, along = Direction(angle);
    if (type == FountainType::Radial) return {centre, centre + half};
    // The reach is the half size measured along the axis, so the end stops fall level with the
    // corners: a half size of 20 by 10 along (0.6, 0.8) gives 12 + 8 = 20.
    const Point reach = along * (std::abs(half.x * along.x) + std::abs(half.y * along.y));
    return {centre - reach, centre + reach};
}

std::vector<Colour> Fill::Colours() const {
    if (type == FillType::Uniform) return {colour};
    if (type == FillType::Pattern) return {pattern->front, pattern->back};
    std::vector<Colour> colours;
    if (type == FillType::Fountain)
        for (const FountainStop& stop : fountain->stops) colours.push_back(stop.colour);
    return colours;
}

}  // namespace workbench
