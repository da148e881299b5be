/*
 * Evaluates, splits, transforms and measures paths of lines and cubic Béziers, and builds
 * rectangles, ellipses and lines. A node stores the segment that arrives at it, so SegmentAt
 * combines two neighbours into a Segment, and the queries on a path work through those. Winding
 * and Nearest halve a segment until its chord can stand for it, and use its hull to rule out early
 * what cannot matter.
 */
#include "geometry/path.h"

namespace workbench {
namespace {

// How far along the tangents a Bézier's control points lie when it stands for an arc of the unit circle.
double ArcHandle(double degrees) { return 4.0 / 3 * std::tan(Radians(degrees) / 4); }

// Enough to keep a circle's length within 0.001 mm. One Bézier a quarter makes it 0.00088 radii too long, and
// the error falls with the sixth power of their number.
int ArcsPerQuarter(double radius) { return std::max(1, int(std::ceil(std::pow(radius, 1.0 / 6)))); }

// Takes in the points where one coordinate of a Bézier turns back.
void AddExtremes(Box& box, const Segment& segment, double Point::*axis) {
    const double p0 = segment.start.*axis, p1 = segment.control1.*axis, p2 = segment.control2.*axis,
                 p3 = segment.end.*axis;
    // Coefficients of a third of the derivative, a * t * t + b * t + c. For heights 0, 1, 1, 0
    // they are 0, -2 and 1, so q is 2: q / a is infinite and fails the range test, while c / q
    // gives t = 0.5, where the height is 0.75.
    const double a = p3 - 3 * p2 + 3 * p1 - p0, b = 2 * (p2 - 2 * p1 + p0), c = p1 - p0;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return;
    const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    for (const double t : {q / a, c / q})
        if (t > 0 && t < 1) box.Add(segment.At(t));
}

// How often the segment passes upwards to the right of the point, less how often downwards.
int Winding(const Segment& segment, Point point) {
    const Box hull = segment.Hull();
    if (hull.right < point.x || hull.top < point.y || hull.bottom > point.y) return 0;
    // Only a hull that reaches as far left as the point needs halving. For one wholly to the
    // right, the net count depends on the ends alone, so the chord will do.
    if (hull.left <= point.x && !segment.Flat()) {
        const auto [first, second] = segment.SplitAt(0.5);
        return Winding(first, point) + Winding(second, point);
    }
    const Point a = segment.start, b = segment.end;
    // An end exactly at the point's height counts as below it, so a node shared by two segments is
    // not counted twice. A level chord returns here before the division by its height.
    if ((a.y > point.y) == (b.y > point.y) || point.x >= a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
        return 0;
    return a.y < b.y ? 1 : -1;
}

// Returns the smaller of `limit` and the distance. A hull that misses the point even when grown by
// `limit` cannot improve on it, so each half is given the best distance so far.
double Nearest(const Segment& segment, Point point, double limit) {
    if (!segment.Hull().Grown(limit).Contains(point)) return limit;
    if (segment.Flat())
        return std::min(limit, Distance(point, NearestOnLine(point, segment.start, segment.end)));
    const auto [first, second] = segment.SplitAt(0.5);
    return Nearest(second, point, Nearest(first, point, std::min(limit, Distance(point, first.end))));
}

}  // namespace

Point Segment::At(double t) const {
    const double u = 1 - t;
    if (!curved) return start + (end - start) * t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

std::pair<Segment, Segment> Segment::SplitAt(double t) const {
    const auto between = [t](Point a, Point b) { return a + (b - a) * t; };
    if (!curved) return {{start, {}, {}, At(t), false}, {At(t), {}, {}, end, false}};
    const Point first = between(start, control1), middle = between(control1, control2),
                last = between(control2, end);
    const Point before = between(first, middle), after = between(middle, last), at = between(before, after);
    return {{start, first, before, at, true}, {at, after, last, end, true}};
}

Segment Segment::Transformed(const Matrix& matrix) const {
    if (!curved) return {matrix(start), {}, {}, matrix(end), false};
    return {matrix(start), matrix(control1), matrix(control2), matrix(end), true};
}

Box Segment::Hull() const {
    Box hull = Box::Between(start, end);
    if (curved) hull.Add(Box::Between(control1, control2));
    return hull;
}

bool Segment::Flat() const {
    // Far from the page it is looser, or halving would never end.
    const double tolerance = std::max(1e-5, 1e-9 * Distance(start, {}));
    const Point third = (end - start) * (1.0 / 3);
    // The control points must lie near the thirds of the chord, so a straight run at an uneven
    // pace is not flat. The negated test lets coordinates that are not numbers count as flat,
    // which ends the halving.
    return !curved || !(Distance(control1, start + third) + Distance(control2, end - third) > tolerance);
}

void Subpath::Reverse() {
    std::vector<Node> reversed;
    // Nodes A, B, C become A, C, B. Going backwards, the segment that arrives at a node is the one
    // that used to leave it, with its control points swapped.
    for (size_t i = nodes.size(); i > 0; --i) {
        const Segment leaving = SegmentAt(i % nodes.size());
        reversed.push_back({leaving.start, leaving.curved, leaving.control2, leaving.control1,
                            nodes[i % nodes.size()].smooth});
    }
    nodes = std::move(reversed);
}

void Subpath::Close() {
    if (!closed && nodes.size() > 1 && Distance(nodes.front().at, nodes.back().at) < kEpsilon) {
        // The last node holds the segment that arrives back at the start, so it replaces the first
        // node. Copying the position first keeps the start exactly where it was.
        nodes.back().at = nodes.front().at;
        nodes.front() = nodes.back();
        nodes.pop_back();
    }
    closed = true;
}

Segment Subpath::SegmentAt(size_t index) const {
    const Node& end = nodes[(index + 1) % nodes.size()];
    return {nodes[index].at, end.control1, end.control2, end.at, end.curved};
}

std::vector<Point> Subpath::Flattened(double tolerance) const {
    constexpr double kMostSteps = 4096;
    std::vector<Point> points;
    if (!nodes.empty()) points.push_back(nodes[0].at);
    for (size_t i = 0; i < SegmentCount(); ++i) {
        const Segment s = SegmentAt(i);
        if (s.curved) {
            // A chord over one nth of the curve strays by at most 0.75 * bend / (n * n). A bend of
            // 4 and a tolerance of 0.01 take 18 steps; a bend of 0 takes none, and only the end is
            // added.
            const double bend = std::max(Distance(s.start + s.control2, s.control1 * 2),
                                         Distance(s.control1 + s.end, s.control2 * 2));
            const int steps = int(std::min(kMostSteps, std::ceil(std::sqrt(0.75 * bend / tolerance))));
            for (int step = 1; step < steps; ++step) points.push_back(s.At(double(step) / steps));
        }
        points.push_back(s.end);
    }
    return points;
}

Path Path::Transformed(const Matrix& matrix) const {
    Path result = *this;
    for (Subpath& subpath : result.subpaths) {
        for (Node& node : subpath.nodes) {
            node.at = matrix(node.at);
            if (!node.curved) continue;
            node.control1 = matrix(node.control1);
            node.control2 = matrix(node.control2);
        }
    }
    return result;
}

void Path::ReverseClosed() {
    for (Subpath& subpath : subpaths)
        if (subpath.closed) subpath.Reverse();
}

Box Path::Bounds(const Matrix& matrix) const {
    Box box;
    for (const Subpath& subpath : subpaths) {
        // The nodes go in first: if a curve's control points then lie inside the box, so does the
        // curve, and its extremes need no search. Curves are transformed before that search
        // because turning one moves its extremes.
        for (const Node& node : subpath.nodes) box.Add(matrix(node.at));
        for (size_t i = 0; i < subpath.SegmentCount(); ++i) {
            const Segment s = subpath.SegmentAt(i);
            if (!s.curved) continue;
            const Segment placed = s.Transformed(matrix);
            if (box.Contains(placed.control1) && box.Contains(placed.control2)) continue;
            AddExtremes(box, placed, &Point::x);
            AddExtremes(box, placed, &Point::y);
        }
    }
    return box;
}

bool Path::Encloses(Point point) const {
    int winding = 0;
    for (const Subpath& subpath : subpaths)
        for (size_t i = 0; subpath.closed && i < subpath.SegmentCount(); ++i)
            winding += Winding(subpath.SegmentAt(i), point);
    // A point inside two nested outlines that run the same way has winding 2, which is filled by
    // the non-zero rule and a hole by the other.
    return nonZero ? winding != 0 : winding % 2 != 0;
}

double Path::DistanceTo(Point point, double limit) const {
    for (const Subpath& subpath : subpaths) {
        if (!subpath.nodes.empty()) limit = std::min(limit, Distance(point, subpath.nodes[0].at));
        for (size_t i = 0; i < subpath.SegmentCount(); ++i)
            limit = Nearest(subpath.SegmentAt(i), point, limit);
    }
    return limit;
}

Path RectanglePath(Point a, Point b, std::array<int, 4> rounding) {
    const Box box = Box::Between(a, b);
    const Point corners[] = {a, {b.x, a.y}, b, {a.x, b.y}};
    Subpath outline{.closed = true};
    outline.nodes.reserve(4);
    for (int i = 0; i < 4; ++i) {
        const Point corner = corners[i];
        const bool upper = corner.y == box.top, left = corner.x == box.left;
        const int percent = std::clamp(rounding[upper ? (left ? 0 : 1) : (left ? 3 : 2)], 0, 100);
        // A box of 40 by 20 at 50 percent gets 20 / 2 * 50 / 100 = 5. With 100 as the most, two
        // arcs on one side cannot overlap. A box without width or height gets 0, so no distance
        // divided by below is zero.
        const double radius = std::min(box.Width(), box.Height()) / 2 * percent / 100;
        if (radius == 0) {
            outline.LineTo(corner);
            continue;
        }
        const auto towards = [&](Point other) {
            return corner + (other - corner) * (radius / Distance(corner, other));
        };
        const Point from = towards(corners[(i + 3) % 4]), to = towards(corners[(i + 1) % 4]);
        outline.LineTo(from);
        outline.CurveTo(from + (corner - from) * ArcHandle(90), to + (corner - to) * ArcHandle(90), to);
    }
    return {{std::move(outline)}};
}

Path EllipsePath(Point centre, double radiusX, double radiusY, double start, double end, bool pie) {
    double sweep = std::fmod(end - start, 360);
    // Angles that are whole turns apart count as equal. From 270 to 90 the difference is -180,
    // which becomes a sweep of 180.
    const bool whole = sweep == 0;
    if (sweep <= 0) sweep += 360;
    // The whole ellipse starts at its top.
    if (whole) start = -90;

    // No arc exceeds 90 degrees. A radius of 100 needs 3 arcs a quarter, so half an ellipse takes
    // 6 of 30 degrees.
    const int arcs =
        int(std::ceil(sweep / 90)) * ArcsPerQuarter(std::max(std::abs(radiusX), std::abs(radiusY)));
    const double handle = ArcHandle(sweep / arcs);
    const auto tangent = [](Point p) { return Point{p.y, -p.x}; };
    Path circle;
    Subpath& outline = circle.MoveTo(Direction(-start));
    for (int i = 1; i <= arcs; ++i) {
        // Each end is reckoned from the start, so rounding errors do not add up, and a whole turn
        // ends on its first node for Close to merge.
        const Point from = outline.nodes.back().at, to = Direction(-start - sweep * i / arcs);
        outline.CurveTo(from + tangent(from) * handle, to - tangent(to) * handle, to);
    }
    // The origin is the unit circle's centre; Close then supplies the straight side back to the
    // start.
    if (pie && !whole) outline.LineTo({});
    if (pie || whole) outline.Close();
    return circle.Transformed({radiusX, 0, 0, radiusY, centre.x, centre.y});
}

Path LinePath(Point a, Point b) {
    Path line;
    line.MoveTo(a).LineTo(b);
    return line;
}

}  // namespace workbench
