/*
 * Turns paths into runs of covered pixels with AGG, and rounds boxes to whole pixels. Fill feeds
 * the closed subpaths to the rasteriser as straight edges, then sweeps it row by row and hands
 * each run to the caller. The buffers live in Cells and are used again by the next fill, so a
 * run's cover is good only during the call that receives it.
 */
#include "formats/render/coverage.h"

#include <agg2/agg_rasterizer_scanline_aa_nogamma.h>
#include <agg2/agg_scanline_p.h>

#include <span>

namespace workbench {
namespace {

// In pixels, because curves are flattened after the matrix has been applied.
constexpr double kTolerance = 0.05;

// The limits are applied while the values are still doubles, since converting one that is too
// large for an int is undefined.
PixelBox Clamped(const PixelBox& within, double left, double top, double right, double bottom) {
    const auto across = [&](double x) {
        return int(std::max<double>(within.left, std::min<double>(within.right, x)));
    };
    const auto down = [&](double y) {
        return int(std::max<double>(within.top, std::min<double>(within.bottom, y)));
    };
    return {across(left), down(top), across(right), down(bottom)};
}

}  // namespace

PixelBox PixelBox::Touched(const Box& box) const {
    return Clamped(*this, std::floor(box.left), std::floor(box.bottom), std::ceil(box.right),
                   std::ceil(box.top));
}

PixelBox PixelBox::Snapped(const Box& box) const {
    // Two edges that meet in the middle of a pixel must go the same way.
    const auto nearest = [](double edge) { return std::floor(edge + 0.5001); };
    // A box from 3.2 to 3.4 has both edges nearest to 3, so its right edge is pushed to 4.
    // Clamping comes last, so a box beyond the limits still ends up empty.
    const double x = nearest(box.left), y = nearest(box.bottom);
    return Clamped(*this, x, y, std::max(x + 1, nearest(box.right)), std::max(y + 1, nearest(box.top)));
}

struct Rasteriser::Cells {
    static constexpr unsigned kMostBlocks = 1 << 14;

    agg::rasterizer_scanline_aa_nogamma<agg::rasterizer_sl_clip_dbl> edges{kMostBlocks};
    agg::scanline_p8 line;
    std::vector<uint8_t> cover = std::vector<uint8_t>(kWidest + 1);
};

Rasteriser::Rasteriser(bool antiAliased) : cells_(std::make_unique<Cells>()), antiAliased_(antiAliased) {}

// Defined here because the unique_ptr needs the whole of Cells to delete it, and the header only
// declares it.
Rasteriser::~Rasteriser() = default;

void Rasteriser::Fill(const Path& path, const Matrix& matrix, const PixelBox& within, const Take& take) {
    auto& [edges, line, cover] = *cells_;
    // Setting the clip box also drops the edges of the fill before, so it has to come first.
    edges.clip_box(within.left, within.top, within.right, within.bottom);
    edges.filling_rule(path.nonZero ? agg::fill_non_zero : agg::fill_even_odd);
    // A subpath at a time, for the area of a long outline can hold millions of nodes.
    for (const Subpath& subpath : path.subpaths) {
        if (!subpath.closed || subpath.nodes.empty()) continue;
        const Point start = matrix(subpath.nodes[0].at);
        edges.move_to_d(start.x, start.y);
        if (std::ranges::any_of(subpath.nodes, &Node::curved)) {
            for (const Point point : Path{{subpath}}.Transformed(matrix).subpaths[0].Flattened(kTolerance))
                edges.line_to_d(point.x, point.y);
            continue;
        }
        for (const Node& node : subpath.nodes) {
            const Point point = matrix(node.at);
            edges.line_to_d(point.x, point.y);
        }
        edges.line_to_d(start.x, start.y);
    }
    if (!edges.rewind_scanlines()) return;
    for (line.reset(edges.min_x(), edges.max_x()); edges.sweep_scanline(line);) {
        // Edges clipped to the right or the bottom limit can leave cells just past it. Those rows
        // are skipped here, and such columns get a length of zero or less below.
        if (line.y() < within.top || line.y() >= within.bottom) continue;
        for (const auto& span : std::span(line.begin(), line.num_spans())) {
            // A length below zero stands for that many pixels of one cover.
            const bool even = span.len < 0;
            const int length = std::min(std::abs(span.len), within.right - span.x);
            const auto coverAt = [&](int i) {
                return antiAliased_ ? span.covers[i] : span.covers[i] < 128 ? 0 : 255;
            };
            // A run of full cover is passed on without a cover array, which lets the canvas set
            // its bytes in one go.
            const bool whole = even && coverAt(0) == 255;
            for (int i = 0; i < length && !whole; ++i) cover[i] = uint8_t(coverAt(even ? 0 : i));
            if (length > 0 && span.x >= within.left)
                take({span.x, line.y(), length, whole ? nullptr : cover.data()});
        }
    }
}

bool IsUprightRectangle(const Path& path, const Matrix& matrix) {
    if (path.subpaths.size() != 1 || !path.subpaths[0].closed || path.subpaths[0].nodes.size() != 4)
        return false;
    const std::vector<Node>& nodes = path.subpaths[0].nodes;
    // Whether side i, from node i to the next, keeps the same x or y. Sides must alternate between
    // the two, starting with either, so a rectangle turned by 90 degrees passes too.
    const auto level = [&](int i, double Point::*axis) {
        return std::abs(matrix(nodes[i].at).*axis - matrix(nodes[(i + 1) % 4].at).*axis) < 0.001;
    };
    const auto alternates = [&](double Point::*first, double Point::*second) {
        return level(0, first) && level(1, second) && level(2, first) && level(3, second);
    };
    return std::ranges::none_of(nodes, &Node::curved) &&
           (alternates(&Point::x, &Point::y) || alternates(&Point::y, &Point::x));
}

}  // namespace workbench
