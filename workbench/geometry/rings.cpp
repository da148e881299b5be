#include "geometry/rings.h"

#include <map>
#include <optional>
#include <set>

#include "geometry/error.h"

namespace workbench {
namespace {

// Nearer than this, a point lies on an edge but for rounding.
constexpr double kTouching = 1e-7;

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
    explicit Edges(const std::vector<Ring>& rings) {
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

    // Around all the edges.
    Box Extent() const { return all.empty() ? Box() : boxes_[1]; }

    std::vector<Edge> all;

private:
    std::vector<size_t> ends_;
    std::vector<Box> boxes_;
};

// An end that lies on the other edge is no crossing. Returns whether they cross.
bool MarkCrossing(Edge& a, Edge& b) {
    const Point along = a.to - a.from, across = b.to - b.from;
    const double before = Cross(across, a.from - b.from), after = Cross(across, a.to - b.from);
    if (before * after >= 0 || Cross(along, b.from - a.from) * Cross(along, b.to - a.from) >= 0) return false;
    if (std::min({a.DistanceTo(b.from), a.DistanceTo(b.to), b.DistanceTo(a.from), b.DistanceTo(a.to)}) <=
        kTouching)
        return false;
    const Point at = a.from + along * (before / (before - after));
    a.stops.push_back(at);
    b.stops.push_back(at);
    return true;
}

// Points that only rounding has parted become the same point.
void MergeTwins(std::vector<Ring>& rings) {
    Edges edges(rings);
    for (Edge& edge : edges.all) {
        const Edge* first = &edge;
        edges.Near(Box::Between(edge.from, edge.from), [&](const Edge& other) {
            if (Distance(other.from, edge.from) < kEpsilon) first = std::min(first, &other);
        });
        edge.from = first->from;
    }
    rings = edges.Rings();
    for (Ring& ring : rings) ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
}

// Afterwards edges meet only at their ends. Rounding a crossing may make another, so it takes a few rounds.
Edges CutWhereTheyMeet(std::vector<Ring> rings) {
    constexpr int kMostRounds = 6;
    // A scribble crosses itself with the square of its edges, which no press work needs.
    constexpr size_t kMostCrossings = 1'000'000;
    size_t crossings = 0;
    for (int round = 1;; ++round) {
        MergeTwins(rings);
        Edges edges(rings);
        if (round == kMostRounds) return edges;
        for (Edge& edge : edges.all) {
            edges.PassThrough(edge.from, kTouching);
            edges.Near(edge.Bounds(), [&](Edge& other) {
                if (&other > &edge && MarkCrossing(edge, other) && ++crossings > kMostCrossings)
                    throw Error("the outlines cross themselves too often to be shaped; simplify them first");
            });
        }
        if (std::ranges::all_of(edges.all, [](const Edge& edge) { return edge.stops.empty(); })) return edges;
        rings = edges.Rings();
    }
}

// Whether the edge bounds the fill, and if so whether that lies to its right. Of edges that coincide, the
// first answers for all.
std::optional<bool> FillsToTheRight(Edges& edges, const Edge& edge, bool nonZero) {
    // The winding is counted along a ray from the edge's middle, on the diagonal that leaves the outline
    // soonest of those that cross the edge well: one along an axis would meet every tooth of a comb.
    const Point along = edge.to - edge.from, middle = (edge.from + edge.to) * 0.5;
    const Box extent = edges.Extent();
    Point way;
    double reach = Box::kFar;
    for (const Point diagonal : {Point{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        const double out = std::min(diagonal.x > 0 ? extent.right - middle.x : middle.x - extent.left,
                                    diagonal.y > 0 ? extent.top - middle.y : middle.y - extent.bottom);
        if (std::abs(Cross(diagonal, along)) >= std::abs(Dot(diagonal, along)) / 2 && out < reach)
            way = diagonal, reach = out;
    }
    // Along the ray and across it, so that the ray points along x.
    const auto turned = [=](Point p) { return Point{Dot(p - middle, way), Cross(way, p - middle)}; };
    int beyond = 0, own = 0;
    bool first = true;
    edges.Near(Box::Between(middle, middle + way * (reach + 0.001)), [&](const Edge& other) {
        const Point a = turned(other.from), b = turned(other.to);
        const int sense = a.y < b.y ? 1 : -1;
        if ((other.from == edge.from && other.to == edge.to) ||
            (other.from == edge.to && other.to == edge.from)) {
            own += sense;
            first &= &other >= &edge;
        } else if ((a.y > 0) != (b.y > 0) && Cross(a, b) * sense > 0) {
            beyond += sense;
        }
    });
    const auto filled = [=](int winding) { return nonZero ? winding != 0 : winding % 2 != 0; };
    if (!first || along == Point{} || filled(beyond) == filled(beyond + own)) return {};
    return filled(beyond) == (turned(edge.to).y > 0);
}

struct LeftFirst {
    bool operator()(Point a, Point b) const { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
};

// From each point, where the outline goes on.
using Ways = std::multimap<Point, Point, LeftFirst>;

// The sharpest right turn keeps apart two pieces that touch at a corner.
Ways::iterator WayOn(Ways& ways, Point from, Point at) {
    const auto [begin, end] = ways.equal_range(at);
    if (begin == end) throw Error("the outline is too tangled to be shaped");
    return std::ranges::min_element(begin, end, {}, [&](const auto& way) {
        return std::atan2(Cross(at - from, way.second - at), Dot(at - from, way.second - at));
    });
}

// Follows ways back to the start, and uses them up. A loop is cut off wherever it comes to a point again.
void Trace(Ways& ways, std::vector<Ring>& loops) {
    Ring open{ways.begin()->first};
    std::set<Point, LeftFirst> visited{open[0]};
    for (auto way = ways.begin();;) {
        const auto [from, to] = *way;
        ways.erase(way);
        if (!visited.insert(to).second) {
            Ring& loop = loops.emplace_back(1, to);
            for (; open.back() != to; open.pop_back()) {
                loop.push_back(open.back());
                visited.erase(open.back());
            }
            std::reverse(loop.begin() + 1, loop.end());
            if (open.size() == 1) return;
        } else {
            open.push_back(to);
        }
        way = WayOn(ways, from, to);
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

std::vector<Ring> Untangled(std::vector<Ring> rings, bool nonZero) {
    Edges edges = CutWhereTheyMeet(std::move(rings));
    Ways ways;
    for (const Edge& edge : edges.all)
        if (const std::optional<bool> right = FillsToTheRight(edges, edge, nonZero))
            ways.emplace(*right ? edge.from : edge.to, *right ? edge.to : edge.from);
    std::vector<Ring> loops;
    while (!ways.empty()) Trace(ways, loops);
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
