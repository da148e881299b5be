// Pictures as their files hold them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/bitmap.h"

namespace workbench {

inline constexpr double kInch = 25.4;

struct RasterFormat {
    int ColourChannels() const { return mode == ImageMode::Cmyk ? 4 : mode == ImageMode::Rgb ? 3 : 1; }
    int Channels() const { return ColourChannels() + alpha; }
    size_t RowSize() const { return size_t(width) * Channels(); }

    // Black-and-white, grey, RGB or CMYK.
    ImageMode mode = ImageMode::Rgb;
    bool alpha = false;
    int width = 0, height = 0;
    // Dots per inch.
    Point resolution = {72, 72};
};

// A byte a sample, top row first, and each pixel's opacity after its colour. CMYK counts ink, the other modes
// light.
struct Raster : RasterFormat {
    // Refuses a size that is too large, or that a file of so few bytes cannot hold.
    static Raster Blank(const RasterFormat& format, size_t fileSize);
    uint8_t* Row(int y) { return samples.data() + y * RowSize(); }
    const uint8_t* Row(int y) const { return samples.data() + y * RowSize(); }
    // Ignores a resolution that cannot be meant.
    void SetResolution(double x, double y);

    std::vector<uint8_t> samples;
};

// A picture that is made while it is written: a plate is too large to hold at once.
struct RasterStream : RasterFormat {
    // All bands but the last have a multiple of this many rows.
    static constexpr int kRowsAtOnce = 8;
    using Take = std::function<void(const Raster& band)>;

    std::function<void(const Take&)> forEachBand;
};

// A sample of a row that has `depth` bits to each, high bits first. Of 16 bits it gives the upper 8.
int SampleAt(std::string_view row, size_t index, int depth);
// Such a sample, stretched to 0 to 255.
inline int FullScale(int sample, int depth) {
    return depth >= 8 ? sample : sample * 255 / ((1 << depth) - 1);
}
inline size_t PackedSize(size_t samples, int depth) { return (samples * depth + 7) / 8; }
// A bit for each sample, set where that is light.
std::string PackedBits(std::string_view samples);

// Red, green and blue of each entry.
using Palette = std::vector<std::array<uint8_t, 3>>;
// Turns a raster of one colour channel that holds indices into the plainest mode that shows those colours.
void ApplyPalette(Raster& raster, const Palette& palette);

}  // namespace workbench
