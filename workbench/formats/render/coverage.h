// From paths to pixels. Here lengths are pixels, and y points down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "geometry/path.h"

namespace workbench {

// The right and the bottom edge lie outside it.
struct PixelBox {
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return left >= right || top >= bottom; }
    // The part that a box touches.
    PixelBox Touched(const Box& box) const;
    // The part between the pixel edges that are nearest to a box's; a thin box keeps one pixel.
    PixelBox Snapped(const Box& box) const;

    int left, top, right, bottom;
};

// Pixels of one row, and how much of each is covered.
struct CoveredRun {
    int x, y, length;
    // None when they are covered wholly.
    const uint8_t* cover;
};

class Rasteriser {
public:
    // AGG draws an edge twice that is more than twice as long.
    static constexpr int kWidest = 8192;
    using Take = std::function<void(const CoveredRun&)>;

    explicit Rasteriser(bool antiAliased);
    ~Rasteriser();
    // Of the closed subpaths.
    void Fill(const Path& path, const Matrix& matrix, const PixelBox& within, const Take& take);

private:
    struct Cells;
    std::unique_ptr<Cells> cells_;
    bool antiAliased_;
};

// Whether the matrix makes it one rectangle along the axes.
bool IsUprightRectangle(const Path& path, const Matrix& matrix);

}  // namespace workbench
