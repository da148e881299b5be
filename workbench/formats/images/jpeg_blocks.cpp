/*
 * Holds the cosine transform of 8 x 8 blocks and the zigzag order of their coefficients. Both
 * directions multiply by one matrix and its transpose; its rows are orthonormal, so one direction
 * undoes the other but for rounding.
 */
#include "formats/images/jpeg_blocks.h"

#include <cmath>
#include <numbers>

namespace workbench::jpeg {
namespace {

Block Cosines(bool transposed) {
    Block matrix;
    for (int u = 0; u < 8; ++u)
        for (int x = 0; x < 8; ++x)
            matrix[transposed ? x * 8 + u : u * 8 + x] =
                float(u == 0 ? std::sqrt(0.125) : std::cos((2 * x + 1) * u * std::numbers::pi / 16) / 2);
    return matrix;
}

// Filled while the program starts, so no static initialiser in another file may call the
// transforms.
const Block kCosines = Cosines(false), kTransposed = Cosines(true);

Block Product(const Block& left, const Block& right) {
    Block product;
    const float *a = left.data(), *b = right.data();
    for (float* row = product.data(); row != product.data() + 64; row += 8, a += 8)
        for (int x = 0; x < 8; ++x)
            row[x] = a[0] * b[x] + a[1] * b[8 + x] + a[2] * b[16 + x] + a[3] * b[24 + x] + a[4] * b[32 + x] +
                     a[5] * b[40 + x] + a[6] * b[48 + x] + a[7] * b[56 + x];
    return product;
}

}  // namespace

constinit const std::array<uint8_t, 64> kZigzag = [] {
    std::array<uint8_t, 64> order{};
    for (int diagonal = 0, count = 0; diagonal < 15; ++diagonal) {
        for (int step = 0; step <= diagonal; ++step) {
            // Odd diagonals run down and even ones up, passing over places outside the block: 0,
            // 1, 8, 16, 9, 2.
            const int y = diagonal % 2 ? step : diagonal - step, x = diagonal - y;
            if (x < 8 && y < 8) order[count++] = uint8_t(y * 8 + x);
        }
    }
    return order;
}();

// The left product transforms the columns, the right one the rows.
Block ToFrequencies(const Block& samples) { return Product(Product(kCosines, samples), kTransposed); }

Block ToSamples(const Block& frequencies) { return Product(Product(kTransposed, frequencies), kCosines); }

}  // namespace workbench::jpeg
