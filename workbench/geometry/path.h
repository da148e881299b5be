#pragma once

#include <array>
#include <vector>

#include "geometry/plane.h"

namespace workbench {

// A node, with the segment that arrives at it. The first node's is the closing segment.
struct Node {
    bool operator==(const Node&) const = default;

    Point at;
    bool curved = false;
    Point control1, control2;
    // Else a cusp. Only making a node smooth moves its control points: the type says how it was last made.
    bool smooth = false;
};

// A cubic Bézier, or with `curved` off the line between its ends.
struct Segment {
    Point At(double t) const;
    std::pair<Segment, Segment> SplitAt(double t) const;
    Segment Transformed(const Matrix& matrix) const;
    // Around its ends and control points, and so around all of it.
    Box Hull() const;
    // Whether its chord, walked at an even pace, can stand for it. Halving soon makes any segment so.
    bool Flat() const;

    Point start, control1, control2, end;
    bool curved;
};

struct Subpath {
    void LineTo(Point end) { nodes.push_back({end}); }
    void CurveTo(Point control1, Point control2, Point end) {
        nodes.push_back({end, true, control1, control2});
    }
    // Merges a last node that lies on the first.
    void Close();
    // Of a closed subpath: the first node stays the first.
    void Reverse();

    size_t SegmentCount() const { return nodes.size() < 2 && !closed ? 0 : nodes.size() - !closed; }
    // The one that starts at that node.
    Segment SegmentAt(size_t index) const;
    // Its points within `tolerance`; a closed subpath ends on its first point again.
    std::vector<Point> Flattened(double tolerance) const;
    bool operator==(const Subpath&) const = default;

    std::vector<Node> nodes;
    bool closed = false;
};

struct Path {
    Subpath& MoveTo(Point start) { return subpaths.emplace_back(Subpath{{{start}}}); }
    void Append(const Path& more) {
        subpaths.insert(subpaths.end(), more.subpaths.begin(), more.subpaths.end());
    }
    Path Transformed(const Matrix& matrix) const;
    // Turns the closed subpaths round, so that in a mirror they run the way they did.
    void ReverseClosed();
    Box Bounds(const Matrix& matrix = {}) const;
    // By the closed subpaths.
    bool Encloses(Point point) const;
    // Or the limit, if that is less.
    double DistanceTo(Point point, double limit = Box::kFar) const;
    bool operator==(const Path&) const = default;

    std::vector<Subpath> subpaths;
    // Filled by the non-zero winding rule, as glyphs are, and not by the even-odd rule.
    bool nonZero = false;
};

// The nodes follow the corners: (a.x, a.y), (b.x, a.y), (b.x, b.y), (a.x, b.y). `rounding` is in percent of
// half the shorter side, clockwise from the upper left.
Path RectanglePath(Point a, Point b, std::array<int, 4> rounding = {});
// Angles run clockwise, so that 0 to 180 is the lower half. Equal angles give the whole ellipse.
Path EllipsePath(Point centre, double radiusX, double radiusY, double start = 0, double end = 0,
                 bool pie = false);
Path LinePath(Point a, Point b);

}  // namespace workbench
