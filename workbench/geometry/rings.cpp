#include "geometry/rings.h"

#include <map>
#include <span>

namespace workbench {
namespace {

// Nearer than this, a point lies on an edge but for rounding.
constexpr double kTouching = 1e-8;

struct Edge {
    Box Bounds() const { return Box::Between(from, to); }
    double DistanceTo(Point point) const { return Distance(point, NearestOnLine(point, from, to)); }

    Point from, to;
    // Those that it is to pass through.
    std::vector<Point> stops;
};

// The edges of some rings, in a tree of boxes. Neighbours along a ring lie together, so nothing is sorted.
class Edges {
public:
    explicit Edges(std::span<const Ring> rings) {
        for (const Ring& ring : rings) {
            for (size_t i = 0; i < ring.size(); ++i) all.push_back({ring[i], ring[(i + 1) % ring.size()]});
            ends_.push_back(all.size());
        }
        boxes_.resize(2 * all.size());
        for (size_t i = boxes_.size(); i-- > 1;) {
            boxes_[i] = i < all.size() ? boxes_[2 * i] : all[i - all.size()].Bounds();
            if (i < all.size()) boxes_[i].Add(boxes_[2 * i + 1]);
        }
    }

    template <class Visit>
    void Near(const Box& box, const Visit& visit, size_t node = 1) {
        if (all.empty() || !box.Grown(2 * kEpsilon).Overlaps(boxes_[node])) return;
        if (node >= all.size()) return visit(all[node - all.size()]);
        Near(box, visit, 2 * node);
        Near(box, visit, 2 * node + 1);
    }

    void PassThrough(Point point, double reach) {
        Near(Box::Between(point, point).Grown(reach), [&](Edge& edge) {
            const Point foot = NearestOnLine(point, edge.from, edge.to);
            const bool beside = Distance(foot, edge.from) > kTouching && Distance(foot, edge.to) > kTouching;
            if (beside && Distance(point, foot) <= reach) edge.stops.push_back(point);
        });
    }

    // With their stops.
    std::vector<Ring> Rings() {
        std::vector<Ring> rings(ends_.size());
        for (size_t ring = 0, i = 0; ring < rings.size(); ++ring) {
            for (; i < ends_[ring]; ++i) {
                Edge& edge = all[i];
                std::ranges::sort(edge.stops, {},
                                  [&](Point stop) { return Dot(stop - edge.from, edge.to - edge.from); });
                rings[ring].push_back(edge.from);
                rings[ring].insert(rings[ring].end(), edge.stops.begin(), edge.stops.end());
            }
        }
        return rings;
    }

    // The nearest corner within reach, or else the nearest point of an edge, or else the point.
    Point Attracted(Point point, double reach) {
        Point corner{Box::kFar}, foot{Box::kFar};
        const auto keepNearer = [point](Point& best, Point other) {
            if (Distance(point, other) < Distance(point, best)) best = other;
        };
        Near(Box::Between(point, point).Grown(reach), [&](const Edge& edge) {
            keepNearer(corner, edge.from);
            keepNearer(foot, NearestOnLine(point, edge.from, edge.to));
        });
        if (Distance(point, foot) > reach) return point;
        return Distance(foot, corner) <= reach ? corner : foot;
    }

    std::vector<Edge> all;

private:
    std::vector<size_t> ends_;
    std::vector<Box> boxes_;
};

// An end that lies on the other edge is no crossing.
void MarkCrossing(Edge& a, Edge& b) {
    const Point along = a.to - a.from, across = b.to - b.from;
    const double before = Cross(across, a.from - b.from), after = Cross(across, a.to - b.from);
    if (before * after >= 0 || Cross(along, b.from - a.from) * Cross(along, b.to - a.from) >= 0) return;
    if (std::min({a.DistanceTo(b.from), a.DistanceTo(b.to), b.DistanceTo(a.from), b.DistanceTo(a.to)}) <=
        kTouching)
        return;
    Point at = a.from + along * (before / (before - after));
    // Three edges through one point meet there once.
    for (const Edge* edge : {&a, &b})
        for (const Point stop : edge->stops)
            if (Distance(stop, at) <= kTouching) at = stop;
    a.stops.push_back(at);
    b.stops.push_back(at);
}

// Points that only rounding has parted become the same point.
void MergeTwins(Ring& ring) {
    Edges edges({&ring, 1});
    for (Point& point : ring) {
        size_t first = &point - ring.data();
        edges.Near(Box::Between(point, point), [&](const Edge& edge) {
            if (Distance(edge.from, point) < kEpsilon)
                first = std::min(first, size_t(&edge - edges.all.data()));
        });
        point = ring[first];
    }
}

}  // namespace

double SignedArea(const Ring& ring) {
    double twice = 0;
    for (size_t i = 2; i < ring.size(); ++i) twice += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return twice / 2;
}

Ring Corners(const Ring& ring) {
    const auto straight = [](Point a, Point b, Point c) {
        return std::abs(Cross(b - a, c - a)) <= kTouching * std::max(Distance(a, b), Distance(a, c));
    };
    Ring corners;
    for (const Point point : ring) {
        while (corners.size() > 1 && straight(corners.end()[-2], corners.back(), point)) corners.pop_back();
        corners.push_back(point);
    }
    while (corners.size() > 2) {
        if (straight(corners.end()[-2], corners.back(), corners[0]))
            corners.pop_back();
        else if (straight(corners.back(), corners[0], corners[1]))
            corners.erase(corners.begin());
        else
            break;
    }
    return corners;
}

std::vector<Ring> SimpleLoops(Ring ring) {
    if (ring.size() < 3) return {};
    MergeTwins(ring);
    Edges edges({&ring, 1});
    for (Edge& edge : edges.all) {
        edges.PassThrough(edge.from, kTouching);
        edges.Near(edge.Bounds(), [&](Edge& other) {
            if (&other > &edge) MarkCrossing(edge, other);
        });
    }
    Ring walk = std::move(edges.Rings()[0]), open;
    walk.push_back(walk[0]);
    std::vector<Ring> loops;
    std::map<std::pair<double, double>, size_t> visited;
    for (const Point point : walk) {
        const auto [known, isNew] = visited.try_emplace({point.x, point.y}, open.size());
        if (isNew) {
            open.push_back(point);
            continue;
        }
        Ring loop(open.begin() + known->second, open.end());
        for (; open.size() > known->second + 1; open.pop_back())
            visited.erase({open.back().x, open.back().y});
        if (Corners(loop).size() > 2) loops.push_back(std::move(loop));
    }
    return loops;
}

void Fuse(std::vector<Ring>& fixed, std::vector<Ring>& moved, double reach) {
    Edges fixedEdges(fixed);
    for (Ring& ring : moved) {
        for (Point& point : ring) {
            point = fixedEdges.Attracted(point, reach);
            fixedEdges.PassThrough(point, kTouching);
        }
    }
    fixed = fixedEdges.Rings();
    Edges movedEdges(moved);
    for (const Ring& ring : fixed)
        for (const Point point : ring) movedEdges.PassThrough(point, reach);
    moved = movedEdges.Rings();
}

}  // namespace workbench
