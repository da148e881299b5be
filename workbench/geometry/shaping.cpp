#include "geometry/shaping.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <map>

#include "geometry/error.h"
#include "geometry/rings.h"

BOOST_GEOMETRY_REGISTER_POINT_2D(workbench::Point, double, boost::geometry::cs::cartesian, x, y)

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
    std::vector<Region> parts;
    for (const Polygon& polygon : figure.Area()) parts.push_back(Around(polygon, distance));
    for (const Subpath& line : figure.lines)
        if (distance > 0) parts.push_back(Around(Flattened(line), distance));
    return OutlineOf(Merged<Region>(parts, Either));
}

}  // namespace workbench
