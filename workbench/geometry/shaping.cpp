#include "geometry/shaping.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <map>
#include <tuple>

#include "geometry/error.h"
#include "geometry/rings.h"

BOOST_GEOMETRY_REGISTER_POINT_2D(workbench::Point, double, boost::geometry::cs::cartesian, x, y)

// Two steps of the library's buffer grow with the square of a piece or of an outline: testing a point against
// a piece copies the piece's whole outline for each of its edges, and a duplicate turn is sought among all
// turns of the outline rather than those on the segments beside it. These do the same work without either.
namespace boost::geometry::detail::buffer {

template <>
template <typename TurnPoint, typename TiRStrategy, typename State>
bool piece_border<model::ring<workbench::Point>, workbench::Point>::step(
    const TurnPoint& point, const workbench::Point& p1, const workbench::Point& p2,
    const TiRStrategy& strategy, geometry::strategy::buffer::place_on_ring_type place_on_ring,
    State& state) const {
    // The strategy does not read the outline that it is given.
    static const model::ring<workbench::Point> kUnread;
    return strategy.apply(point, p1, p2, place_on_ring, m_is_convex, state, kUnread);
}

}  // namespace boost::geometry::detail::buffer

namespace boost::geometry::detail::overlay {

using BufferTurns = std::vector<buffer::buffer_turn_info<workbench::Point, geometry::segment_ratio<double>>>;
using BufferRings = buffer::buffered_ring_collection<buffer::buffered_ring<model::ring<workbench::Point>>>;

template <>
inline void discard_duplicate_start_turns<BufferTurns, BufferRings, BufferRings>(BufferTurns& turns,
                                                                                 const BufferRings& first,
                                                                                 const BufferRings& second) {
    using Where = std::tuple<signed_size_type, signed_size_type, signed_size_type>;
    std::map<Where, std::vector<size_t>> starts;
    for (size_t i = 0; i < turns.size(); ++i)
        if (turns[i].method == method_start)
            for (const auto& operation : turns[i].operations) {
                const segment_identifier& id = operation.seg_id;
                starts[{id.multi_index, id.ring_index, id.segment_index}].push_back(i);
            }
    if (starts.empty()) return;
    for (const auto& turn : turns) {
        if (turn.method == method_crosses || turn.method == method_start) continue;
        // A corresponding start lies on the same segment, on the next one, or on the first past the end.
        for (const auto& operation : turn.operations) {
            const segment_identifier& id = operation.seg_id;
            for (const signed_size_type segment :
                 {id.segment_index, id.segment_index + 1, signed_size_type(0)})
                if (const auto found = starts.find({id.multi_index, id.ring_index, segment});
                    found != starts.end())
                    for (const size_t i : found->second)
                        if (corresponding_turn(turn, turns[i], first, second)) turns[i].discarded = true;
        }
    }
}

}  // namespace boost::geometry::detail::overlay

namespace workbench {
namespace {

namespace bg = boost::geometry;
using Polygon = bg::model::polygon<Point>;
// Valid as the library needs it: no ring crosses itself or another, and outer rings run clockwise.
using Region = bg::model::multi_polygon<Polygon>;
using Line = bg::model::linestring<Point>;
using Lines = bg::model::multi_linestring<Line>;

constexpr double kFlatness = 0.002, kFusing = 0.001;

template <class Visit>
void ForEachRing(Region& region, Visit visit) {
    for (Polygon& polygon : region) {
        visit(polygon.outer());
        for (Ring& hole : polygon.inners()) visit(hole);
    }
}

// The library copes with edges that coincide exactly, but not with those that rounding has parted.
void FuseRounded(Region& a, Region& b) {
    Region* const regions[] = {&a, &b};
    std::vector<Ring> rings[2];
    for (const int i : {0, 1})
        ForEachRing(*regions[i], [&](Ring& ring) { rings[i].emplace_back(ring.begin(), ring.end() - 1); });
    Fuse(rings[0], rings[1], kEpsilon / 10);
    for (const int i : {0, 1}) {
        ForEachRing(*regions[i], [next = rings[i].begin()](Ring& ring) mutable {
            ring = std::move(*next++);
            ring.push_back(ring[0]);
        });
        bg::unique(*regions[i]);
    }
}

Box BoundsOf(const Ring& ring) {
    Box box;
    for (const Point point : ring) box.Add(point);
    return box;
}

struct Overlay {
    Region either, both, onlyFirst;
};

// Now and then the library goes astray where outlines touch. The areas tell, and a nudge that no press could
// show gets it past the place. Failing that it is an error: a wrong die line is worse than none.
Overlay Overlaid(Region a, Region b) {
    FuseRounded(a, b);
    const double slack = 1e-7 * double(bg::perimeter(a) + bg::perimeter(b));
    for (const Point nudge : {Point{}, {7e-6, 3e-6}, {-2e-5, 1e-5}, {3e-5, -5e-5}}) {
        bg::for_each_point(b, [nudge](Point& point) { point = point + nudge; });
        Overlay result;
        bg::union_(a, b, result.either);
        bg::intersection(a, b, result.both);
        bg::difference(a, b, result.onlyFirst);
        const double rest = bg::area(result.onlyFirst);
        if (std::abs(rest + bg::area(result.both) - bg::area(a)) <= slack &&
            std::abs(rest + bg::area(b) - bg::area(result.either)) <= slack)
            return result;
    }
    throw Error("the outlines are too tangled to be shaped");
}

Region Either(const Region& a, const Region& b) { return Overlaid(a, b).either; }

// The bands of a contour overlap nearly everywhere, and their union alone is checked by its area: it holds
// the larger and no more than both.
Region Joined(const Region& a, const Region& b) {
    Region result;
    bg::union_(a, b, result);
    const double slack = 1e-7 * double(bg::perimeter(a) + bg::perimeter(b)), area = bg::area(result);
    const double areaA = bg::area(a), areaB = bg::area(b);
    if (area < std::max(areaA, areaB) - slack || area > areaA + areaB + slack) return Either(a, b);
    return result;
}

// By halves, so that the members of a large group are not each merged with all before them.
template <class Item, class Merge>
Item Merged(std::span<const Item> items, Merge merge) {
    if (items.size() < 2) return items.empty() ? Item() : items[0];
    return merge(Merged(items.first(items.size() / 2), merge),
                 Merged(items.subspan(items.size() / 2), merge));
}

Region Filled(const std::vector<Ring>& rings, bool nonZero) {
    std::vector<Ring> loops = Untangled(rings, nonZero);
    // A hole belongs to the smallest piece around it.
    std::multimap<double, Ring> pieces;
    std::vector<Ring> holes;
    for (Ring& loop : loops) {
        const double area = -SignedArea(loop);
        loop.push_back(loop[0]);
        (area > 0 ? pieces.emplace(area, Ring())->second : holes.emplace_back()) = std::move(loop);
    }
    Region region;
    std::vector<Box> boxes;
    for (const auto& [area, outer] : pieces) {
        region.emplace_back().outer().assign(outer.begin(), outer.end());
        boxes.push_back(BoundsOf(outer));
    }
    for (const Ring& hole : holes) {
        const Point edge = (hole[0] + hole[1]) * 0.5;
        size_t i = 0;
        while (i < region.size() && !(boxes[i].Contains(edge) && bg::within(edge, region[i].outer()))) ++i;
        if (i < region.size()) region[i].inners().emplace_back(hole.begin(), hole.end());
    }
    return region;
}

// A path, parted into what encloses something and what does not.
struct Figure {
    explicit Figure(const Path& path) : nonZero(path.nonZero) {
        for (const Subpath& subpath : path.subpaths) {
            Ring ring = subpath.Flattened(kFlatness);
            if (!ring.empty()) ring.pop_back();
            if (subpath.closed && Corners(ring).size() > 2)
                rings.push_back(std::move(ring));
            else if (subpath.SegmentCount() > 0)
                lines.push_back(subpath);
        }
    }
    Region Area() const { return Filled(rings, nonZero); }

    std::vector<Ring> rings;
    std::vector<Subpath> lines;
    bool nonZero;
};

Line Flattened(const Subpath& subpath) {
    const std::vector<Point> points = subpath.Flattened(kFlatness);
    Line line(points.begin(), points.end());
    bg::unique(line);
    return line;
}

Subpath Through(const std::vector<Point>& points, bool closed) {
    Subpath subpath{.closed = closed};
    for (const Point point : points) subpath.LineTo(point);
    return subpath;
}

Path OutlineOf(const Region& region) {
    Path path;
    const auto add = [&](const std::vector<Point>& closed) {
        const Ring corners = Corners({closed.begin(), closed.end() - 1});
        const Box box = BoundsOf(corners);
        // A hair's breadth is no piece and no hole.
        if (std::abs(SignedArea(corners)) > kFusing / 10 * (box.Width() + box.Height()))
            path.subpaths.push_back(Through(corners, true));
    };
    for (const Polygon& polygon : region) {
        add(polygon.outer());
        for (const auto& hole : polygon.inners()) add(hole);
    }
    return path;
}

enum class Keep { Inside, Outside };

void AddCutLine(Path& path, const Subpath& subpath, const Region& cutter, Keep keep) {
    const Line line = Flattened(subpath);
    Lines pieces;
    if (line.size() < 2) return;
    if (keep == Keep::Inside)
        bg::intersection(line, cutter, pieces);
    else
        bg::difference(line, cutter, pieces);
    if (bg::length(pieces) > bg::length(line) - kEpsilon) return path.subpaths.push_back(subpath);
    for (const Line& piece : pieces)
        if (bg::length(piece) > kEpsilon) path.subpaths.push_back(Through(piece, false));
}

Path Cut(const Path& target, const Path& cutter, Keep keep) {
    Figure figure(target), blade(cutter);
    Fuse(figure.rings, blade.rings, kFusing);
    const Region bladeArea = blade.Area();
    const Overlay overlay = Overlaid(figure.Area(), bladeArea);
    Path result = OutlineOf(keep == Keep::Inside ? overlay.both : overlay.onlyFirst);
    Path lines;
    for (const Subpath& line : figure.lines) AddCutLine(lines, line, bladeArea, keep);
    const Region& lost = keep == Keep::Inside ? overlay.onlyFirst : overlay.both;
    if (OutlineOf(lost).subpaths.empty() && lines.subpaths == figure.lines) return target;
    result.Append(lines);
    return result;
}

Path WeldedPair(const Path& target, const Path& source) {
    Figure figure(target), other(source);
    Fuse(figure.rings, other.rings, kFusing);
    Path result = OutlineOf(Either(figure.Area(), other.Area()));
    result.Append({figure.lines});
    result.Append({other.lines});
    return result;
}

// The library's own would first simplify the outline by a thousandth of the distance.
struct ExactDistance : bg::strategy::buffer::distance_symmetric<double> {
    using distance_symmetric::distance_symmetric;
    double simplify_distance() const { return kEpsilon; }
};

template <class Geometry>
Region Around(const Geometry& geometry, double distance) {
    namespace buffer = bg::strategy::buffer;
    const auto steps =
        size_t(std::clamp(std::numbers::pi * std::sqrt(std::abs(distance) / kFlatness), 16.0, 4096.0));
    Region result;
    bg::buffer(geometry, result, ExactDistance(distance), buffer::side_straight(), buffer::join_round(steps),
               buffer::end_round(steps), buffer::point_circle(steps));
    if (distance > 0 && !bg::is_empty(geometry) && result.empty())
        throw Error("the outline is too tangled for a contour");
    return result;
}

// What a contour may cost: the points of its flattened outline, and of the bands around them, which the round
// ends of each stretch make several times as many.
struct ContourWork {
    void Spend(size_t points, size_t most) {
        if ((spent += points) > most)
            throw Error("the outline is too complex for a contour at that distance; simplify it first");
    }
    static constexpr size_t kMostOutline = 1'000'000, kMostBands = 10'000'000;
    size_t spent = 0;
};

// The bands of a contour, joined by halves as they come, so that only a few are held at once.
class Bands {
public:
    void Add(Region band) {
        size_t level = 0;
        for (; !held_.empty() && held_.back().first == level; ++level) {
            band = Joined(held_.back().second, band);
            held_.pop_back();
        }
        held_.emplace_back(level, std::move(band));
    }
    Region Whole() && {
        Region all;
        for (auto band = held_.rbegin(); band != held_.rend(); ++band)
            all = all.empty() ? std::move(band->second) : Joined(band->second, all);
        return all;
    }

private:
    std::vector<std::pair<size_t, Region>> held_;
};

// The band within the distance of a ring or a line, a stretch at a time: where the points lie closer together
// than the distance, the library's buffer meets each piece with all those around it, so that one of a whole
// outline grows with the square of its points.
template <class Points>
void AddBands(Bands& bands, const Points& points, double distance, ContourWork& work) {
    constexpr size_t kStretch = 16;
    if (points.size() == 1) bands.Add(Around(Line(points.begin(), points.end()), std::abs(distance)));
    for (size_t first = 0; first + 1 < points.size(); first += kStretch) {
        const Line stretch(points.begin() + first,
                           points.begin() + std::min(first + kStretch + 1, points.size()));
        Region band = Around(stretch, std::abs(distance));
        work.Spend(bg::num_points(band), ContourWork::kMostBands);
        bands.Add(std::move(band));
    }
}

}  // namespace

Path Trimmed(const Path& target, const Path& cutter) { return Cut(target, cutter, Keep::Outside); }

Path Intersected(const Path& target, const Path& cutter) {
    // Most glyphs of a mirrored text lie far from the bleed.
    Path near = target;
    const Box reach = cutter.Bounds().Grown(2 * kEpsilon);
    std::erase_if(near.subpaths,
                  [&](const Subpath& subpath) { return !reach.Overlaps(Path{{subpath}}.Bounds()); });
    return Cut(near, cutter, Keep::Inside);
}

Path Welded(std::span<const Path> paths) { return Merged(paths, WeldedPair); }

Path ContourAround(const Path& path, double distance) {
    if (std::abs(distance) < kEpsilon) return path;
    const Figure figure(path);
    ContourWork work;
    for (const Ring& ring : figure.rings) work.Spend(ring.size(), ContourWork::kMostOutline);
    for (const Subpath& line : figure.lines) work.Spend(line.nodes.size(), ContourWork::kMostOutline);
    const Region area = figure.Area();
    Bands bands;
    for (const Polygon& polygon : area) {
        AddBands(bands, polygon.outer(), distance, work);
        for (const Ring& hole : polygon.inners()) AddBands(bands, hole, distance, work);
    }
    for (const Subpath& line : figure.lines)
        if (distance > 0) AddBands(bands, Flattened(line), distance, work);
    const Region within = std::move(bands).Whole();
    return OutlineOf(distance > 0 ? Joined(area, within) : Overlaid(area, within).onlyFirst);
}

}  // namespace workbench
