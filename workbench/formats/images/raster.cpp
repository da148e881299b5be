/*
 * Checks a claimed size before it sets memory aside, unpacks and packs samples of less than a
 * byte, and turns indices into colours. A reader fills the raster that Blank gives it; if that
 * holds indices, ApplyPalette builds a second raster and puts it in place of the first.
 */
#include "formats/images/raster.h"

#include "geometry/error.h"

namespace workbench {
namespace {

ImageMode PlainestMode(const Palette& palette) {
    ImageMode mode = palette.size() > 2 ? ImageMode::Grey : ImageMode::BlackAndWhite;
    for (const auto& [red, green, blue] : palette) {
        if (red != green || red != blue) return ImageMode::Rgb;
        if (red != 0 && red != 255) mode = ImageMode::Grey;
    }
    return mode;
}

}  // namespace

Raster Raster::Blank(const RasterFormat& format, size_t fileSize) {
    constexpr double kMostSamples = 1e9, kMostPixelsInAByte = 10'000;
    // In double, as 50000 by 50000 pixels would overflow an int.
    const double pixels = double(format.width) * format.height;
    if (format.width <= 0 || format.height <= 0) throw Error("the picture has no size");
    if (pixels * format.Channels() > kMostSamples) throw Error("the picture is too large");
    if (pixels > fileSize * kMostPixelsInAByte) throw Error("the file is cut short or damaged");
    return {format, std::vector<uint8_t>(format.RowSize() * format.height)};
}

void Raster::SetResolution(double x, double y) {
    // Files that count by the metre or the centimetre only come near a whole number of dots per inch.
    const auto tidy = [](double dpi) {
        // One dot a metre is 0.0254 dpi, so a count that is off by up to one still snaps: 299.9994
        // becomes 300.
        return std::abs(dpi - std::round(dpi)) < 0.026 ? std::round(dpi) : dpi;
    };
    if (x >= 1 && x <= 1e6 && y >= 1 && y <= 1e6) resolution = {tidy(x), tidy(y)};
}

int SampleAt(std::string_view row, size_t index, int depth) {
    const size_t bit = index * depth;
    const int byte = uint8_t(row[bit / 8]);
    // With 2 bits a sample, sample 3 starts at bit 6 and is shifted by 0. At 16 bits the byte at
    // bit / 8 is already the upper one.
    return depth >= 8 ? byte : byte >> (8 - depth - bit % 8) & ((1 << depth) - 1);
}

std::string PackedBits(std::string_view samples) {
    std::string bits(PackedSize(samples.size(), 1), '\0');
    for (size_t i = 0; i < samples.size(); ++i) bits[i / 8] |= char((samples[i] & 0x80) >> i % 8);
    return bits;
}

void ApplyPalette(Raster& raster, const Palette& palette) {
    RasterFormat format = raster;
    format.mode = PlainestMode(palette);
    // The old sample count stands in for the file size. Blank can still refuse, since RGB takes
    // three samples where the index took one.
    Raster coloured = Raster::Blank(format, raster.samples.size());
    uint8_t* out = coloured.samples.data();
    for (size_t i = 0; i < raster.samples.size(); i += raster.Channels()) {
        if (raster.samples[i] >= palette.size())
            throw Error("the picture uses a colour that its palette lacks");
        out = std::copy_n(palette[raster.samples[i]].begin(), coloured.ColourChannels(), out);
        if (raster.alpha) *out++ = raster.samples[i + 1];
    }
    raster = std::move(coloured);
}

}  // namespace workbench
