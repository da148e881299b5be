#pragma once

#include <cstdint>

#include "model/shape.h"

namespace workbench {

enum class ImageMode { BlackAndWhite = 0, Grey = 2, Rgb = 4, Cmyk = 5, Duotone = 6 };

// Eight bits a sample, the channels of a pixel together, the top row first. In CMYK 255 is full ink; in the
// other modes it is white. Black and white holds only 0 and 255. A duotone is a grey picture printed in each
// of its inks.
struct Pixels {
    // All paper. A size that would exhaust memory is an error.
    Pixels(ImageMode mode, int width, int height);

    int Channels() const { return mode == ImageMode::Cmyk ? 4 : mode == ImageMode::Rgb ? 3 : 1; }
    size_t Count() const { return size_t(width) * height; }
    // How a pixel looks, by the same formulas as a Colour.
    std::array<uint8_t, 4> CmykAt(size_t pixel) const;
    std::array<uint8_t, 3> RgbAt(size_t pixel) const;
    Pixels Converted(ImageMode to) const;
    // With the white or clear pixels that reach its edge made clear.
    Pixels CutOut() const;

    ImageMode mode;
    int width, height;
    std::vector<uint8_t> samples;
    // Empty, or one for each pixel; 255 is opaque.
    std::vector<uint8_t> alpha;
    // A duotone's.
    std::vector<Colour> inks;
};

// Its path is the outline that it is cropped to.
class BitmapBody : public Body {
public:
    // Uncropped.
    BitmapBody(std::shared_ptr<const Pixels> pixels, const Box& frame);
    std::shared_ptr<Body> Clone() const override { return std::make_shared<BitmapBody>(*this); }
    bool Solid() const override { return true; }

    bool Cropped() const;
    // Dots per inch along the rows and the columns, as the matrix places them.
    Point Resolution(const Matrix& matrix) const;

    // Duplicates share them.
    std::shared_ptr<const Pixels> pixels;
    // Where the whole picture lies, in the body's coordinates.
    Box frame;
};

}  // namespace workbench
