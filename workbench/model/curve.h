#pragma once

#include <optional>

#include "model/shape.h"

namespace workbench {

// A node, or the segment that starts at it. Both count from 0.
struct NodePlace {
    size_t subpath, index;
};

enum class PointPlace { Outside = 0, OnOutline = 1, Inside = 2 };

// Measures and edits the path of a curve shape, in the page's coordinates. A place that is not on the curve
// is an error, and so is any use after the shape has been deleted.
class Curve {
public:
    // A point on a segment.
    struct Spot {
        size_t index;
        Segment segment;
        double t;
    };
    struct Crossing {
        Point at;
        double distance;
    };

    // An empty one that belongs to no document.
    Curve() : shape_(Shape::Make(ShapeType::Curve)), loose_(true) {}
    explicit Curve(ShapePtr shape);
    // A copy of the outline that the shape draws, whatever its kind.
    static Curve Drawn(const Shape& shape);

    size_t SubpathCount() const { return Own().subpaths.size(); }
    // For its counts: its points are in the body's coordinates.
    const Subpath& SubpathAt(size_t subpath) const;
    bool Closed() const;
    size_t NodeCount() const;
    // Counted through all subpaths.
    NodePlace NodeNumbered(size_t number) const;
    Point Position(NodePlace node) const;
    Segment SegmentAt(NodePlace start) const;
    // None at the end of an open subpath.
    std::optional<NodePlace> SegmentFrom(NodePlace node) const;

    double Length() const;
    // Beyond an end it is that end, and at a node it is on the segment that leaves it.
    Spot SpotAt(size_t subpath, double distance) const;
    // Where the segment runs at the angle; a node is left to the next segment if that reports it too.
    std::vector<double> ParametersAtAngle(NodePlace start, double degrees) const;
    // In order along this curve's subpath.
    std::vector<Crossing> Crossings(size_t subpath, const Curve& other, size_t otherSubpath) const;
    PointPlace Classify(Point point, double tolerance) const;

    void CopyFrom(const Curve& other);
    // Returns the new subpath's place.
    size_t StartSubpath(Point start);
    void Append(size_t subpath, Node node);
    void SetClosed(size_t subpath, bool closed);
    // Returns the node that is there afterwards, which may be an old one.
    NodePlace AddNode(size_t subpath, double distance);
    // With its control points.
    void MoveNode(NodePlace node, Point by);
    void BreakAt(NodePlace node);
    // A subpath that is left with a single node goes too.
    void DeleteNode(NodePlace node);
    // Lines up the control points on either side, keeping their lengths. Not at an end, nor between lines.
    void Smooth(NodePlace node);
    // Its control points stay where they are, free to move apart.
    void MakeCusp(NodePlace node);
    void SetCurved(NodePlace start, bool curved);

    // By their numbers.
    std::vector<size_t> Selection() const;
    void Select(const std::vector<size_t>& nodes) const;

private:
    const Path& Own() const;
    const Matrix& ToPage() const { return shape_->State().matrix; }
    const Path& Placed() const;
    void DropStaleMeasures() const;
    // The distances of the subpath's nodes from its start, measured until one lies beyond `distance` or has
    // the number `node`.
    const std::vector<double>& Measured(size_t subpath, double distance, size_t node = SIZE_MAX) const;
    // For a change that leaves the subpath as it is up to the node ahead of this one.
    Subpath& EditFrom(NodePlace node);
    void ReplaceSegment(NodePlace start, const Segment& placed);

    ShapePtr shape_;
    bool loose_ = false;
    // Kept for the shape's revision, so that working along a path does not measure it again at each step.
    mutable uint64_t revision_ = 0;
    mutable std::vector<std::vector<double>> distances_;
    mutable std::optional<Path> placed_;
};

}  // namespace workbench
