/*
 * Works out how much ink a mark puts on the plates along a run of covered pixels. The constructor
 * picks the plates and turns a fountain or a grey picture into tables of 256 amounts; Doses then
 * fills rows for one run, from FountainSteps or from Sample, and points the doses at them. The
 * rows are used again for the next run, so what Doses returns holds only until it is called again.
 */
#include "formats/render/brush.h"

#include "model/samples.h"

namespace workbench {
namespace {

// The small addition lifts a half that arithmetic has left a hair short; 0.5 gives 127.5 + 0.5 =
// 128.
uint8_t ToByte(double amount) { return uint8_t(std::clamp(amount, 0.0, 1.0) * 255 + 0.5 + 1e-9); }

bool InColour(const Pixels* pixels) { return pixels && pixels->Channels() > 1; }

}  // namespace

FountainSteps::FountainSteps(const Mark& mark, const Matrix& toPixels)
    : radial_(mark.fountain->type == FountainType::Radial) {
    const auto [from, to] = mark.fountain->Axis(mark.frame);
    // Without a length the matrix would have no inverse.
    const Point axis = Distance(from, to) < kEpsilon ? Point{1, 0} : to - from;
    // The inner matrix takes (0, 0) to the start of the axis and (1, 0) to its end, so the inverse
    // gives the place along it as x, and for a radial fountain as the distance from 0.
    fromPixels_ =
        Matrix{axis.x, axis.y, -axis.y, axis.x, from.x, from.y}.Then(mark.matrix).Then(toPixels).Inverse();
}

void FountainSteps::Read(const CoveredRun& run, uint8_t* steps) const {
    for (int i = 0; i < run.length; ++i) {
        const Point at = fromPixels_({run.x + i + 0.5, run.y + 0.5});
        steps[i] = ToByte(radial_ ? Distance(at, {}) : at.x);
    }
}

std::array<uint8_t, 256> FountainSteps::Blend(const std::vector<FountainStop>& stops,
                                              const std::vector<double>& amounts) {
    std::array<uint8_t, 256> blend = {};
    for (size_t step = 0, next = 1; step < blend.size() && stops.size() > 1; ++step) {
        const double position = step / 2.55;
        while (next + 1 < stops.size() && stops[next].position < position) ++next;
        // Two stops at one place would divide by 0; the least span makes a jump of them. Stops
        // must rise, since next does not go back.
        const double from = stops[next - 1].position, span = std::max(stops[next].position - from, kEpsilon);
        blend[step] = ToByte(
            std::lerp(amounts[next - 1], amounts[next], std::clamp((position - from) / span, 0.0, 1.0)));
    }
    return blend;
}

Brush::Brush(const Mark& mark, const Matrix& toPixels, const InkSet& inks) : mark_(mark) {
    std::vector<Colour> colours = mark.Colours();
    if (mark.pixels && mark.pixels->mode != ImageMode::Duotone)
        colours = {InColour(mark.pixels) ? Colour::Cmyk(100, 100, 100, 100) : Colour::Black()};
    // Knocking out needs a dose for plates without ink too, because a dose of 0 is what clears
    // them.
    const bool knocksOut = !mark.mixing.overprint && mark.mixing.merge == MergeMode::Normal;
    const std::vector<bool> claimed = knocksOut ? std::vector(inks.size(), true) : inks.Claimed(colours);
    const std::vector<double> amounts = inks.Amounts(mark.colour ? *mark.colour : Colour());
    // The doses keep the order of the plates; for a picture in colour, Doses counts on the first
    // four being the process plates.
    for (size_t plate = 0; plate < inks.size(); ++plate)
        if (claimed[plate]) doses_.push_back({plate, ToByte(amounts[plate])});

    if (mark.fountain) {
        steps_.emplace(mark, toPixels);
        RampFountain(inks);
    } else if (mark.pixels) {
        const Box& frame = mark.frame;
        const Matrix toBody{frame.Width() / mark.pixels->width,    0,          0,
                            -frame.Height() / mark.pixels->height, frame.left, frame.top};
        toPicture_ = toBody.Then(mark.matrix).Then(toPixels).Inverse();
        if (!InColour(mark.pixels)) RampInks(inks, colours);
    }
}

void Brush::RampFountain(const InkSet& inks) {
    const std::vector<FountainStop> stops = InkStops(*mark_.fountain);
    std::vector<std::vector<double>> byPlate(inks.size());
    for (const FountainStop& stop : stops) {
        const std::vector<double> amounts = inks.Amounts(stop.colour);
        for (size_t plate = 0; plate < inks.size(); ++plate) byPlate[plate].push_back(amounts[plate]);
    }
    // A plate without ink in any stop gets no ramp and keeps its dose from the constructor.
    for (size_t dose = 0; dose < doses_.size(); ++dose)
        if (const auto& amounts = byPlate[doses_[dose].plate];
            !amounts.empty() && std::ranges::max(amounts) > 0)
            ramps_.push_back({dose, FountainSteps::Blend(stops, amounts)});
}

void Brush::RampInks(const InkSet& inks, const std::vector<Colour>& colours) {
    for (size_t dose = 0; dose < doses_.size(); ++dose) {
        Ramp ramp{dose};
        for (const Colour& colour : colours) {
            const double amount = inks.Amounts(colour)[doses_[dose].plate];
            // Grey 0 is full ink and 255 none: an amount of 0.5 gives 128 at 0 and 64 at 127.
            for (int grey = 0; grey < 256 && amount > 0; ++grey)
                ramp.amounts[grey] = Overprinted(ramp.amounts[grey], ToByte(amount * (255 - grey) / 255));
        }
        // The amount is greatest at grey 0, so a 0 there means an empty ramp.
        if (ramp.amounts[0] > 0) ramps_.push_back(ramp);
    }
}

// Into the first rows. A pixel that covers several of the picture's is their average.
template <int channels>
void Brush::Sample(const CoveredRun& run) {
    constexpr double kMostSamples = 4;
    const Pixels& pixels = *mark_.pixels;
    const Point right{toPicture_.a, toPicture_.b}, down{toPicture_.c, toPicture_.d};
    // A step of 2.05 of the picture's pixels takes 2 samples, one of 3.5 takes 4, and longer ones
    // still take 4, which bounds the offsets at 16.
    const auto countFor = [&](Point step) {
        return int(std::clamp(std::ceil(Distance(step, {}) - 0.1), 1.0, kMostSamples));
    };
    const int across = countFor(right), count = across * countFor(down);
    Point offsets[int(kMostSamples * kMostSamples)];
    for (int i = 0; i < count; ++i)
        offsets[i] = right * ((i % across + 0.5) / across) + down * ((i / across + 0.5) / (count / across));

    const uint8_t *samples = pixels.samples.data(),
                  *alpha = pixels.alpha.empty() ? nullptr : pixels.alpha.data();
    const double lastX = pixels.width - 1, lastY = pixels.height - 1;
    uint8_t* rows = rows_.data();
    opacity_.resize(alpha ? length_ : 0);
    for (size_t x = 0; x < length_; ++x) {
        const Point corner = toPicture_({double(run.x + x), double(run.y)});
        unsigned sums[channels] = {}, weights = 0;
        for (int i = 0; i < count; ++i) {
            const Point at = corner + offsets[i];
            const size_t pixel =
                size_t(int(std::clamp(at.y, 0.0, lastY))) * pixels.width + int(std::clamp(at.x, 0.0, lastX));
            // Colours are weighted by their alpha, so clear pixels do not tint the average.
            const unsigned weight = alpha ? alpha[pixel] : 1;
            for (int c = 0; c < channels; ++c) sums[c] += samples[pixel * channels + c] * weight;
            weights += weight;
        }
        if (alpha) opacity_[x] = uint8_t(weights / count);
        std::array<uint8_t, 4> colour = {};
        // A weight of 0 or 1 needs no division: the sum is then 0 or the sample itself.
        for (int c = 0; c < channels; ++c)
            colour[c] = uint8_t(weights > 1 ? (sums[c] + weights / 2) / weights : sums[c]);
        if (channels == 3) colour = InksOf({colour[0], colour[1], colour[2]});
        for (int c = 0; c < (channels == 1 ? 1 : 4); ++c) rows[c * length_ + x] = colour[c];
    }
}

const std::vector<Dose>& Brush::Doses(const CoveredRun& run) {
    if (mark_.colour) return doses_;
    length_ = run.length;
    // Resizing can move the rows, so pointers into them are taken after it.
    rows_.resize(std::max(rows_.size(), (ramps_.size() + InkSet::kProcess) * length_));
    if (InColour(mark_.pixels)) {
        mark_.pixels->Channels() == 3 ? Sample<3>(run) : Sample<4>(run);
        for (size_t plate = 0; plate < InkSet::kProcess; ++plate) doses_[plate].amounts = Amounts(plate);
        return doses_;
    }
    const uint8_t* steps = Amounts(0);
    steps_ ? steps_->Read(run, Amounts(0)) : Sample<1>(run);
    for (size_t i = 0; i < ramps_.size(); ++i) {
        // Row 0 is the input of every ramp, so the results start at row 1.
        std::transform(steps, steps + length_, Amounts(i + 1),
                       [&amounts = ramps_[i].amounts](uint8_t step) { return amounts[step]; });
        doses_[ramps_[i].dose].amounts = Amounts(i + 1);
    }
    return doses_;
}

}  // namespace workbench
