// A piece of each printing plate, to paint on.
#pragma once

#include "formats/images/raster.h"
#include "formats/render/coverage.h"
#include "formats/render/inks.h"
#include "formats/render/scene.h"

namespace workbench {

// What a mark puts on one plate along a run: the same amount all along, or one for each pixel.
struct Dose {
    size_t plate;
    uint8_t amount = 0;
    const uint8_t* amounts = nullptr;
};

class Canvas {
public:
    // With `opacity` there is one more plate after the inks', for how much of the paper is covered.
    Canvas(const InkSet& inks, bool opacity, int width, int height);

    void Clear();
    void Paint(const CoveredRun& run, const Dose& dose, MergeMode merge);
    // Writes as many pixels as fit into the band from column `left` on, as the inks look together. That
    // spoils the plates.
    void Print(Raster& band, int left);

private:
    uint8_t* Row(size_t plate, int y) { return samples_.data() + (plate * height_ + y) * stride_; }
    void MergeSpots(int y, int width);
    void PrintRow(int y, int width, const RasterFormat& format, uint8_t* out);

    const InkSet& inks_;
    const size_t width_, height_, stride_;
    std::vector<uint8_t> samples_;
};

}  // namespace workbench
