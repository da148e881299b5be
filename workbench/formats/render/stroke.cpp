/*
 * Turns an outline along a path into polygons to be filled. Each subpath is flattened within the
 * tolerance and rid of points that coincide; the agg pen then sets caps and joins along one side
 * and, with the points reversed, along the other. All subpaths go through one Stroker, which
 * gathers the polygons and keeps a single count of the points still allowed.
 */
#include "formats/render/stroke.h"

#include <agg2/agg_math_stroke.h>

#include "geometry/error.h"

namespace workbench {
namespace {

using Corners = agg::pod_bvector<agg::point_d>;

class Stroker {
public:
    Stroker(const Outline& outline, double tolerance) {
        // The enumerators of join and caps index these tables, so both must keep the order of
        // their enums.
        constexpr agg::line_join_e kJoins[] = {agg::miter_join_revert, agg::round_join, agg::bevel_join};
        constexpr agg::line_cap_e kCaps[] = {agg::butt_cap, agg::round_cap, agg::square_cap};
        constexpr double kFinestArc = 1e-5;
        pen_.width(outline.width);
        pen_.line_join(kJoins[int(outline.join)]);
        pen_.line_cap(kCaps[int(outline.caps)]);
        pen_.inner_join(agg::inner_jag);
        pen_.miter_limit(MitreRatio(outline));
        // At width 100 and tolerance 0.0001 the floor of 0.001 takes over, a scale of 125.
        pen_.approximation_scale(0.125 / std::max(tolerance, outline.width * kFinestArc));
    }

    // Out along one side and back along the other.
    void Add(std::vector<Point> points, bool closed) {
        // An open line A, B, C makes one polygon: cap at A, join at B, then reversed, cap at C,
        // join at B. A closed one makes two rings that run opposite ways, so the non-zero rule
        // leaves its middle empty.
        for (int side = 0; side < 2; ++side) {
            if (closed || side == 0) area.subpaths.push_back({.closed = true});
            const size_t count = points.size();
            for (size_t i = 0; i < count - !closed; ++i) {
                const Point before = points[(i + count - 1) % count], at = points[i],
                            after = points[(i + 1) % count];
                if (i == 0 && !closed)
                    pen_.calc_cap(corners_, {at.x, at.y}, {after.x, after.y}, Distance(at, after));
                else
                    pen_.calc_join(corners_, {before.x, before.y}, {at.x, at.y}, {after.x, after.y},
                                   Distance(before, at), Distance(at, after));
                // The min keeps the unsigned count from wrapping below zero.
                if ((pointsLeft_ -= std::min<size_t>(pointsLeft_, corners_.size())) == 0)
                    throw Error(
                        "an outline is too complex to be drawn at that resolution; simplify it first");
                for (unsigned j = 0; j < corners_.size(); ++j)
                    area.subpaths.back().LineTo({corners_[j].x, corners_[j].y});
            }
            std::ranges::reverse(points);
        }
    }

    Path area{.nonZero = true};

private:
    agg::math_stroke<Corners> pen_;
    Corners corners_;
    // Round joins on a fine line can make each node dozens of points.
    size_t pointsLeft_ = 10'000'000;
};

bool Coincide(Point a, Point b) { return Distance(a, b) < kEpsilon; }

}  // namespace

double MitreRatio(const Outline& outline) {
    // A limit of 90 degrees gives 1 / sin 45, about 1.41. The clamp keeps a limit of 0 from
    // dividing by zero.
    return 1 / std::sin(Radians(std::clamp(outline.mitreLimit, 0.1, 180.0)) / 2);
}

Path StrokedArea(const Path& path, const Outline& outline, double tolerance) {
    Stroker stroker(outline, tolerance);
    for (const Subpath& subpath : path.subpaths) {
        if (subpath.nodes.empty() || subpath.SegmentCount() == 0) continue;
        std::vector<Point> points = subpath.Flattened(tolerance);
        points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
        while (subpath.closed && points.size() > 1 && Coincide(points.front(), points.back()))
            points.pop_back();
        // With round caps, a line of no length is a dot.
        if (points.size() == 1 && outline.caps == LineCaps::Round)
            points.push_back(points[0] + Point{2 * kEpsilon, 0});
        // A closed subpath left with two points encloses nothing, so it is drawn as an open line
        // with caps.
        if (points.size() > 1) stroker.Add(points, subpath.closed && points.size() > 2);
    }
    return std::move(stroker.area);
}

}  // namespace workbench
