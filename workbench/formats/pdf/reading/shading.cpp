/*
 * Samples a shading's function into the stops of a fountain and makes a shape that is filled with
 * it. Fill works in the shading's own coordinates: it maps the area back, asks Along where the
 * ends of the fountain's axis lie on the shading, has Stops sample that stretch, and clips with
 * Reach where the shading does not extend. Clips are in the page's coordinates, so what narrows
 * them is transformed first. The matrix to the page must have an inverse.
 */
#include "formats/pdf/reading/shading.h"

namespace workbench::pdf {
namespace {

// Of the whole way, which is less than a fountain's steps show.
constexpr double kSlack = 1e-3;

// The position runs from 0 to 1 along the fountain, not along the shading; the values are
// components in the shading's colour space.
struct Sample {
    double position;
    Numbers values;
};

// Marks those between two samples that a straight blend cannot stand for.
void KeepBends(const std::vector<Sample>& samples, size_t first, size_t last, std::vector<bool>& kept) {
    double worst = 0.004;
    size_t bend = 0;
    const Sample &from = samples[first], &to = samples[last];
    for (size_t i = first + 1; i < last; ++i) {
        // Between 0 at 0 and 1 at 1, a sample of 0.8 at 0.5 is off by 0.3 and is kept if no other
        // is further off.
        const double share = (samples[i].position - from.position) / (to.position - from.position);
        for (size_t c = 0; c < from.values.size(); ++c)
            if (const double error =
                    std::abs(std::lerp(from.values[c], to.values[c], share) - samples[i].values[c]);
                error > worst)
                worst = error, bend = i;
    }
    if (bend == 0) return;
    kept[bend] = true;
    KeepBends(samples, first, bend, kept);
    KeepBends(samples, bend, last, kept);
}

}  // namespace

Shading::Shading(const Object& object, const Object& resources) : object_(object) {
    constexpr int kAxial = 2, kRadial = 3;
    const int type = object["ShadingType"].Integer(1, 7);
    if (type != kAxial && type != kRadial) Refuse("a gradient mesh");
    space_ = ColourSpace::Read(object["ColorSpace"], resources);
    function_ = Function::Read(object["Function"]);
    radial_ = type == kRadial;
    const Numbers n = object["Coords"].Numbers(radial_ ? 6 : 4);
    // The start radius in Coords shifts the end by one: it is n[2], n[3] for an axial shading and
    // n[3], n[4] for a radial one.
    start_ = {n[0], n[1]}, end_ = {n[2 + radial_], n[3 + radial_]};
    if (radial_) startRadius_ = n[2], endRadius_ = n[5];
    if (radial_ && Distance(start_, end_) > std::abs(endRadius_ - startRadius_) * kSlack)
        Refuse("a radial gradient that is off centre");
    // Along divides by this difference or length.
    if (radial_ ? startRadius_ == endRadius_ : start_ == end_) Refuse("a gradient of no length");
}

// From (0, 0) to (10, 0) the point (5, 3) gives 50 / 100 = 0.5. With radii 2 and 10 the centre
// gives -0.25: results outside 0 to 1 are places beyond the ends.
double Shading::Along(Point point) const {
    if (radial_) return (Distance(point, end_) - startRadius_) / (endRadius_ - startRadius_);
    return Dot(point - start_, end_ - start_) / Dot(end_ - start_, end_ - start_);
}

std::vector<FountainStop> Shading::Stops(double first, double last) const {
    constexpr int kSteps = 256;
    constexpr double kHair = 1e-7;
    const Numbers domain = object_["Domain"].Numbers(2, {0, 1});
    Numbers positions, bends = {0, 1};
    for (int step = 0; step <= kSteps; ++step) positions.push_back(double(step) / kSteps);
    for (const double knot : function_.knots) bends.push_back((knot - domain[0]) / (domain[1] - domain[0]));
    // Samples just before and just after a bend keep a jump in colour sharp, instead of spreading
    // it over a whole step.
    for (const double bend : bends)
        if (const double position = (bend - first) / (last - first);
            position > kSlack && position < 1 - kSlack)
            positions.insert(positions.end(), {position - kHair, position + kHair});
    std::ranges::sort(positions);

    std::vector<Sample> samples;
    for (const double position : positions) {
        // Beyond its ends the shading keeps its end colours; where it should not extend, Fill cuts
        // it off.
        const double along = std::clamp(std::lerp(first, last, position), 0.0, 1.0);
        samples.push_back({position, function_.evaluate({std::lerp(domain[0], domain[1], along)})});
        if (samples.back().values.size() != space_.Count()) Damaged();
    }
    std::vector<bool> kept(samples.size());
    kept.front() = kept.back() = true;
    KeepBends(samples, 0, samples.size() - 1, kept);
    std::vector<FountainStop> stops;
    for (size_t i = 0; i < samples.size(); ++i)
        if (kept[i]) stops.push_back({samples[i].position * 100, space_.ToColour(samples[i].values)});
    return stops;
}

// All between two places along it, as far as the bounds go.
Path Shading::Reach(const Box& bounds, double first, double last) const {
    if (radial_) {
        Path ring;
        for (const double along : {first, last})
            if (const double radius = std::lerp(startRadius_, endRadius_, along); radius > 0)
                ring.subpaths.push_back(EllipsePath(end_, radius, radius).subpaths[0]);
        return ring;
    }
    const Point axis = end_ - start_;
    // One unit is the length of the axis, both along and across. For an axis of 10 and bounds of
    // 40 by 20 centred 30 from the start, this is 90 / 10 = 9.
    const double side =
        (Distance(bounds.Centre(), start_) + bounds.Width() + bounds.Height()) / Distance(axis, {});
    return RectanglePath({first, -side}, {last, side})
        .Transformed({axis.x, axis.y, -axis.y, axis.x, start_.x, start_.y});
}

ShapePtr Shading::Fill(const Path& area, const Matrix& toPage, Clip::Ptr& clip) const {
    Path path = area.Transformed(toPage.Inverse());
    Box bounds = path.Bounds();
    // A radial fountain starts at the centre of its shape.
    if (radial_ && Distance(bounds.Centre(), end_) > (bounds.Width() + bounds.Height()) * kSlack) {
        // The bounds are joined with their mirror image through the centre: 2 to 6 about 0 becomes
        // -6 to 6. The shape is now larger than the area, so the area becomes a clip.
        bounds.Add(Box::Between(end_ * 2 - bounds.At({0, 0}), end_ * 2 - bounds.At({1, 1})));
        path = RectanglePath(bounds.At({0, 0}), bounds.At({1, 1}));
        clip = Clip::Within(clip, area);
    }
    Fountain fountain{radial_ ? FountainType::Radial : FountainType::Linear,
                      Matrix{end_.x - start_.x, end_.y - start_.y}.Angle()};
    const auto [from, to] = fountain.Axis(bounds);
    // The fountain can run against the shading, as when the start radius is the larger one, so
    // first may be above last.
    const double first = Along(from), last = Along(to), least = std::min(first, last),
                 most = std::max(first, last);
    if (!std::isfinite(last - first)) Damaged();
    fountain.stops = Stops(first, last);

    const bool cutBefore = least < -kSlack && !object_["Extend"].At(0).IsTrue(),
               cutAfter = most > 1 + kSlack && !object_["Extend"].At(1).IsTrue();
    if ((cutBefore || cutAfter) && object_["Background"]) Refuse("a gradient with a background colour");
    if (cutBefore || cutAfter)
        clip = Clip::Within(
            clip, Reach(bounds, cutBefore ? 0 : std::min(least, 0.0), cutAfter ? 1 : std::max(most, 1.0))
                      .Transformed(toPage));
    if (const Object limit = object_["BBox"])
        clip = Clip::Within(
            clip, RectanglePath(limit.ToBox().At({0, 0}), limit.ToBox().At({1, 1})).Transformed(toPage));

    const ShapePtr shape =
        FigureOf(std::move(path), {.fill = {.type = FillType::Fountain, .fountain = std::move(fountain)}});
    shape->Transform(toPage);
    return shape;
}

}  // namespace workbench::pdf
