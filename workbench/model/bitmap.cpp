/*
 * Keeps pictures as flat sample arrays and reads them as paint or as light. RgbAt takes RGB
 * samples directly and turns the other modes into light by way of CmykAt, so Converted and CutOut
 * judge pixels of different modes by the same formulas. A bitmap's body pairs shared, constant
 * pixels with the frame that they fill, and its path starts as that frame's rectangle; cropping is
 * read back by comparing the two.
 */
#include "model/bitmap.h"

#include <queue>

#include "geometry/error.h"
#include "model/samples.h"

namespace workbench {
namespace {

constexpr size_t kMostPixels = 400'000'000;

}  // namespace

Pixels::Pixels(ImageMode mode, int width, int height) : mode(mode), width(width), height(height) {
    // The sides are tested before Count(), whose cast to size_t would turn a negative width into a
    // huge number.
    if (width < 1 || height < 1 || Count() > kMostPixels)
        throw Error("a picture cannot have " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels");
    samples.assign(Count() * Channels(), mode == ImageMode::Cmyk ? 0 : 255);
}

std::array<uint8_t, 4> Pixels::CmykAt(size_t pixel) const {
    const uint8_t* s = &samples[pixel * Channels()];
    if (mode == ImageMode::Cmyk) return {s[0], s[1], s[2], s[3]};
    if (mode == ImageMode::Rgb) return InksOf({s[0], s[1], s[2]});
    const uint8_t darkness = 255 - s[0];
    if (mode != ImageMode::Duotone) return {0, 0, 0, darkness};
    std::array<uint8_t, 4> cover = {};
    for (const Colour& ink : inks) {
        const std::array look = ink.ToCmyk().channels;
        // Percent times darkness, rounded: a look of 60 at darkness 128 adds (7680 + 50) / 100 =
        // 77 to what the earlier inks have laid down.
        for (int i = 0; i < 4; ++i) cover[i] = Overprinted(cover[i], (look[i] * darkness + 50) / 100);
    }
    return cover;
}

std::array<uint8_t, 3> Pixels::RgbAt(size_t pixel) const {
    if (mode == ImageMode::Rgb) return {samples[pixel * 3], samples[pixel * 3 + 1], samples[pixel * 3 + 2]};
    return LightOf(CmykAt(pixel));
}

Pixels Pixels::Converted(ImageMode to) const {
    if (to == mode) return *this;
    // A duotone gets through only as the copy above; other modes have no inks to give it.
    if (to != ImageMode::BlackAndWhite && to != ImageMode::Grey && to != ImageMode::Rgb &&
        to != ImageMode::Cmyk)
        throw Error("a picture cannot be converted to mode " + std::to_string(int(to)));
    Pixels result(to, width, height);
    result.alpha = alpha;
    auto out = result.samples.begin();
    for (size_t i = 0; i < Count(); ++i) {
        switch (to) {
            case ImageMode::Cmyk: out = std::ranges::copy(CmykAt(i), out).out; break;
            case ImageMode::Rgb: out = std::ranges::copy(RgbAt(i), out).out; break;
            case ImageMode::Grey: *out++ = Brightness(RgbAt(i)); break;
            default: *out++ = Brightness(RgbAt(i)) < 128 ? 0 : 255;
        }
    }
    return result;
}

Pixels Pixels::CutOut() const {
    constexpr std::array<uint8_t, 3> kWhite = {255, 255, 255};
    Pixels cut = *this;
    // Alpha that is already there keeps its values; an empty one becomes opaque throughout.
    cut.alpha.resize(Count(), 255);
    std::vector<bool> seen(Count());
    std::queue<std::pair<int, int>> front;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const size_t pixel = size_t(y) * width + x;
        if (seen[pixel]) return;
        // Marked before the colour test, so a pixel is judged and queued at most once, however
        // many neighbours reach it.
        seen[pixel] = true;
        // A clear pixel lets the fill through whatever its colour; any other must be exactly
        // white, so 254, 255, 255 stops it.
        if (cut.alpha[pixel] != 0 && RgbAt(pixel) != kWhite) return;
        cut.alpha[pixel] = 0;
        front.emplace(x, y);
    };
    for (int x = 0; x < width; ++x) reach(x, 0), reach(x, height - 1);
    for (int y = 0; y < height; ++y) reach(0, y), reach(width - 1, y);
    for (; !front.empty(); front.pop()) {
        const auto [x, y] = front.front();
        reach(x - 1, y), reach(x + 1, y), reach(x, y - 1), reach(x, y + 1);
    }
    return cut;
}

BitmapBody::BitmapBody(std::shared_ptr<const Pixels> pixels, const Box& frame)
    : Body(ShapeType::Bitmap, RectanglePath(frame.At({0, 1}), frame.At({1, 0}))),
      pixels(std::move(pixels)),
      frame(frame) {
    if (frame.Width() < kEpsilon || frame.Height() < kEpsilon)
        throw Error("a bitmap needs a width and a height");
}

bool BitmapBody::Cropped() const {
    // Corners within 0.001 of the frame's sides still count as lying on them, which absorbs
    // rounding.
    const Box inner = frame.Grown(-0.001);
    if (path.subpaths.size() != 1 || path.subpaths[0].nodes.size() != 4) return true;
    return std::ranges::any_of(path.subpaths[0].nodes, [&](const Node& node) {
        return node.curved || (node.at.x > inner.left && node.at.x < inner.right) ||
               (node.at.y > inner.bottom && node.at.y < inner.top);
    });
}

Point BitmapBody::Resolution(const Matrix& matrix) const {
    constexpr double kInch = 25.4;
    const Point corner = matrix(frame.At({0, 0}));
    // Measures the edges after the matrix, so turning the picture changes nothing: 300 pixels
    // along 25.4 units are 300 dots per inch.
    return {pixels->width * kInch / Distance(corner, matrix(frame.At({1, 0}))),
            pixels->height * kInch / Distance(corner, matrix(frame.At({0, 1})))};
}

}  // namespace workbench
