/*
 * Gives every ink a plate number and works out how much of each ink a colour needs. Spot inks must
 * be added before amounts are asked for, because the size of the results and the plate numbers
 * come from what has been added.
 */
#include "formats/render/inks.h"

#include "model/samples.h"

namespace workbench {

// The order fixes plates 0 to 3, which the canvas reads as cyan, magenta, yellow and black.
InkSet::InkSet() {
    Add(Colour::Spot("Cyan", Colour::Cmyk(100, 0, 0, 0), 100));
    Add(Colour::Spot("Magenta", Colour::Cmyk(0, 100, 0, 0), 100));
    Add(Colour::Spot("Yellow", Colour::Cmyk(0, 0, 100, 0), 100));
    Add(Colour::Spot("Black", Colour::Black(), 100));
}

// An ink that is already there keeps its first plate and look. The tint is set to 100 because the
// plate's amounts carry the strength.
void InkSet::Add(const Colour& colour) {
    if (colour.model != ColourModel::Spot || !indices_.try_emplace(colour.ink, size()).second) return;
    inks_.emplace_back(colour).tint = 100;
}

// Registration puts its tint on every plate, spots included. A spot ink that was never added makes
// at() throw.
std::vector<double> InkSet::Amounts(const Colour& colour) const {
    std::vector<double> amounts(size(), colour.model == ColourModel::Registration ? colour.tint / 100.0 : 0);
    if (colour.model == ColourModel::Spot) amounts[indices_.at(colour.ink)] = colour.tint / 100.0;
    if (colour.model == ColourModel::Cmyk)
        for (size_t i = 0; i < kProcess; ++i) amounts[i] = colour.channels[i] / 100.0;
    if (colour.model == ColourModel::Rgb || colour.model == ColourModel::Grey) {
        const std::array light = colour.ToRgb().channels;
        const std::array inks = InksOf({uint8_t(light[0]), uint8_t(light[1]), uint8_t(light[2])});
        for (size_t i = 0; i < kProcess; ++i) amounts[i] = inks[i] / 255.0;
    }
    return amounts;
}

std::vector<bool> InkSet::Claimed(const std::vector<Colour>& colours) const {
    std::vector<bool> claimed(size());
    for (const Colour& colour : colours) {
        const std::vector<double> amounts = Amounts(colour);
        for (size_t i = 0; i < size(); ++i) claimed[i] = claimed[i] || amounts[i] > 0;
        // A spot with a tint of 0 has no amount, yet it still clears its own plate.
        if (colour.model == ColourModel::Spot) claimed[indices_.at(colour.ink)] = true;
    }
    return claimed;
}

std::array<double, 4> InkSet::Look(const std::vector<Colour>& inks, const std::vector<double>& amounts) {
    std::array<double, 4> look = {};
    for (size_t ink = 0; ink < inks.size(); ++ink)
        for (size_t i = 0; i < kProcess; ++i)
            look[i] += (1 - look[i]) * amounts[ink] * inks[ink].channels[i] / 100;
    return look;
}

std::vector<FountainStop> InkStops(const Fountain& fountain) {
    constexpr int kSteps = 16;
    std::vector<FountainStop> stops;
    for (const FountainStop& to : fountain.stops) {
        if (!stops.empty() && stops.back().colour.model == ColourModel::Rgb &&
            to.colour.model == ColourModel::Rgb) {
            // A copy, since push_back can move the stops while they are read. Between stops at 0
            // and 1 come fifteen more, at 1/16 to 15/16; pairs that are not both RGB get none.
            const FountainStop from = stops.back();
            for (int step = 1; step < kSteps; ++step) {
                const double t = double(step) / kSteps;
                const auto channel = [&](int i) {
                    return int(std::lround(std::lerp(from.colour.channels[i], to.colour.channels[i], t)));
                };
                stops.push_back({std::lerp(from.position, to.position, t),
                                 Colour::Rgb(channel(0), channel(1), channel(2))});
            }
        }
        stops.push_back(to);
    }
    return stops;
}

}  // namespace workbench
