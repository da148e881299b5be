/*
 * Holds a piece of the printing plates as one byte per pixel and ink, and turns it into pixels of
 * the output format. Paint mixes a run into one plate at a time. Print then takes row by row,
 * first folding the spot plates into the four process plates and then converting those. The
 * folding changes the plates, so Clear has to come before the next piece is painted.
 */
#include "formats/render/canvas.h"

#include <cstring>

#include "model/samples.h"

namespace workbench {
namespace {

// Most of a sheet is paper or flat colour, so pixels are compared this many at a time.
constexpr int kWord = sizeof(uint64_t);

uint64_t WordAt(const uint8_t* samples) {
    uint64_t word;
    std::memcpy(&word, samples, kWord);
    return word;
}

// A null cover counts as 255, and a dose without its own amounts gives the same amount to the
// whole run.
template <class Mix>
void MixRun(uint8_t* plate, const CoveredRun& run, const Dose& dose, Mix mix) {
    for (int i = 0; i < run.length; ++i)
        plate[i] =
            mix(plate[i], dose.amounts ? dose.amounts[i] : dose.amount, run.cover ? run.cover[i] : 255u);
}

uint8_t* PutColour(std::array<uint8_t, 4> inks, ImageMode mode, uint8_t* out) {
    if (mode == ImageMode::Cmyk) return std::memcpy(out, inks.data(), 4), out + 4;
    const std::array light = LightOf(inks);
    if (mode == ImageMode::Rgb) return std::memcpy(out, light.data(), 3), out + 3;
    *out = mode == ImageMode::Grey ? Brightness(light) : Brightness(light) < 128 ? 0 : 255;
    return out + 1;
}

}  // namespace

// The extra word at the end of a row lets eight bytes be read or written from any column below the
// width without reaching the next row.
Canvas::Canvas(const InkSet& inks, bool opacity, int width, int height)
    : inks_(inks),
      width_(width),
      height_(height),
      stride_(width + kWord),
      samples_((inks.size() + opacity) * height * stride_) {}

void Canvas::Clear() { std::ranges::fill(samples_, uint8_t(0)); }

void Canvas::Paint(const CoveredRun& run, const Dose& dose, MergeMode merge) {
    uint8_t* plate = Row(dose.plate, run.y) + run.x;
    if (merge == MergeMode::Multiply)
        MixRun(plate, run, dose,
               [](int old, int amount, int cover) { return Overprinted(old, Product(amount, cover)); });
    else if (merge == MergeMode::RemoveInks)
        MixRun(plate, run, dose,
               [](int old, int amount, int cover) { return Product(old, 255 - Product(amount, cover)); });
    else if (run.cover)
        MixRun(plate, run, dose, [](unsigned old, unsigned amount, unsigned cover) {
            // Adding 127 rounds to the nearest value: 200 under an amount of 100 at cover 128
            // gives 38327 / 255 = 150. Full cover gives exactly the new amount.
            return uint8_t((old * (255 - cover) + amount * cover + 127) / 255);
        });
    else if (dose.amounts)
        std::memcpy(plate, dose.amounts, run.length);
    else
        std::memset(plate, dose.amount, run.length);
}

void Canvas::Print(Raster& band, int left) {
    const int width = std::min(int(width_), band.width - left);
    for (int y = 0; y < band.height; ++y) {
        MergeSpots(y, width);
        PrintRow(y, width, band, band.Row(y) + size_t(left) * band.Channels());
    }
}

// A spot's channels are percentages of process ink at full tint, so a tint of 128 with a look of
// 50 adds (6400 + 50) / 100 = 64. Words of tints that are wholly zero are skipped.
void Canvas::MergeSpots(int y, int width) {
    for (size_t spot = InkSet::kProcess; spot < inks_.size(); ++spot) {
        const uint8_t* tints = Row(spot, y);
        for (size_t process = 0; process < InkSet::kProcess; ++process) {
            uint8_t* plate = Row(process, y);
            const unsigned look = inks_[spot].channels[process];
            for (int start = 0; look > 0 && start < width; start += kWord)
                if (WordAt(tints + start) != 0)
                    for (int x = start; x < start + kWord; ++x)
                        plate[x] = Overprinted(plate[x], (tints[x] * look + 50) / 100);
        }
    }
}

void Canvas::PrintRow(int y, int width, const RasterFormat& format, uint8_t* out) {
    // Without alpha there is no opacity plate to read, so black stands in and the comparison below
    // stays valid.
    const uint8_t *cyan = Row(0, y), *magenta = Row(1, y), *yellow = Row(2, y), *black = Row(3, y),
                  *opacity = format.alpha ? Row(inks_.size(), y) : black;
    const int channels = format.Channels();
    for (int start = 0; start < width; start += kWord) {
        const auto repeats = [&](const uint8_t* plate) {
            return WordAt(plate + start) == WordAt(plate + start - kWord);
        };
        // The first word has none before it, and a last word that is cut short must not be copied
        // whole, as that would write past the width.
        if (start > 0 && start + kWord <= width && repeats(cyan) && repeats(magenta) && repeats(yellow) &&
            repeats(black) && repeats(opacity)) {
            for (int i = 0; i < channels; ++i, out += kWord) std::memcpy(out, out - kWord * channels, kWord);
            continue;
        }
        for (int x = start; x < std::min(width, start + kWord); ++x) {
            std::array inks = {cyan[x], magenta[x], yellow[x], black[x]};
            // Ink was laid down thinned by its cover, so it is divided by the opacity again: 64 at
            // alpha 128 becomes 16384 / 128 = 128. Alpha 0 is left out because it would divide by
            // zero.
            if (const int alpha = opacity[x]; format.alpha && alpha > 0 && alpha < 255)
                for (uint8_t& ink : inks) ink = uint8_t(std::min(255, (ink * 255 + alpha / 2) / alpha));
            out = PutColour(inks, format.mode, out);
            if (format.alpha)
                *out++ = format.mode == ImageMode::BlackAndWhite ? opacity[x] / 128 * 255 : opacity[x];
        }
    }
}

}  // namespace workbench
