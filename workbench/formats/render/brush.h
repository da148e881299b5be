#pragma once

#include "formats/render/canvas.h"

namespace workbench {

// Where along a mark's fountain each pixel lies, in 256 steps.
class FountainSteps {
public:
    FountainSteps(const Mark& mark, const Matrix& toPixels);
    void Read(const CoveredRun& run, uint8_t* steps) const;
    // What the amounts at the stops blend to, at each step.
    static std::array<uint8_t, 256> Blend(const std::vector<FountainStop>& stops,
                                          const std::vector<double>& amounts);

private:
    // To where the fountain is the unit circle's radius, or the x axis from 0 to 1.
    Matrix fromPixels_;
    bool radial_;
};

// A mark's colour, fountain or picture, as doses of ink.
class Brush {
public:
    Brush(const Mark& mark, const Matrix& toPixels, const InkSet& inks);

    // They are good until it is asked again.
    const std::vector<Dose>& Doses(const CoveredRun& run);
    // A picture's own opacity along that run, if it has any.
    const uint8_t* Opacity() const { return opacity_.empty() ? nullptr : opacity_.data(); }

private:
    // A plate whose amount follows a fountain's step, or the grey of a picture.
    struct Ramp {
        size_t dose;
        std::array<uint8_t, 256> amounts;
    };

    void RampFountain(const InkSet& inks);
    void RampInks(const InkSet& inks, const std::vector<Colour>& colours);
    template <int channels>
    void Sample(const CoveredRun& run);
    uint8_t* Amounts(size_t row) { return &rows_[row * length_]; }

    const Mark& mark_;
    std::vector<Dose> doses_;
    std::vector<Ramp> ramps_;
    std::optional<FountainSteps> steps_;
    Matrix toPicture_;
    size_t length_ = 0;
    std::vector<uint8_t> rows_, opacity_;
};

}  // namespace workbench
