/*
 * Measures segments numerically and finds where they run a given way or cross. Lengths come from
 * integrating speed over stretches halved as needed, and ParameterAt inverts that length by a
 * bracketed search. For crossings, two segments are halved until the pieces are flat or apart, and
 * the chords of flat pieces are then crossed; Piece carries the original parameters down through
 * the halving.
 */
#include "geometry/measure.h"

namespace workbench {
namespace {

constexpr double kSlack = 1e-9;

Point Velocity(const Segment& s, double t) {
    const double u = 1 - t;
    return (s.control1 - s.start) * (3 * u * u) + (s.control2 - s.control1) * (6 * u * t) +
           (s.end - s.control2) * (3 * t * t);
}

double Speed(const Segment& segment, double t) { return Distance(Velocity(segment, t), {}); }

// Lobatto's five-point rule. It looks at the ends too, and so cannot miss a cusp just inside one.
double Estimate(const Segment& segment, double from, double to) {
    // The weights sum to 180, so a steady speed of 10 from 0 to 1 gives 0.5 * 1800 / 90 = 10.
    const double middle = (from + to) / 2, half = (to - from) / 2, inner = half * std::sqrt(3.0 / 7);
    return half *
           (9 * (Speed(segment, from) + Speed(segment, to)) + 64 * Speed(segment, middle) +
            49 * (Speed(segment, middle - inner) + Speed(segment, middle + inner))) /
           90;
}

// `estimate` must be Estimate's answer for the same stretch. It is checked against the sum over
// the two halves, and if they differ too much each half is refined from its own part. `halvings`
// ends the recursion where the tolerance cannot be met.
double Refined(const Segment& segment, double from, double to, double estimate, int halvings) {
    const double middle = (from + to) / 2;
    const double first = Estimate(segment, from, middle), second = Estimate(segment, middle, to);
    if (halvings == 0 || std::abs(first + second - estimate) <= kSlack * (1 + estimate / 100))
        return first + second;
    return Refined(segment, from, middle, first, halvings - 1) +
           Refined(segment, middle, to, second, halvings - 1);
}

// The stretch of a segment between two of its parameters.
struct Piece {
    std::array<Piece, 2> Halves() const {
        const auto [first, second] = segment.SplitAt(0.5);
        return {{{first, from, (from + to) / 2}, {second, (from + to) / 2, to}}};
    }

    Segment segment;
    double from = 0, to = 1;
};

void AddMeeting(const Piece& piece, const Segment& other, std::vector<double>& found) {
    const Point along = piece.segment.end - piece.segment.start, across = other.end - other.start;
    const double length = Distance(along, {}), otherLength = Distance(across, {}),
                 turn = Cross(along, across);
    // `turn` is the sine of the angle between the chords times both lengths, so this drops chords
    // that are nearly parallel or have no length before anything is divided.
    if (std::abs(turn) <= kEpsilon * length * otherLength) return;
    const Point gap = other.start - piece.segment.start;
    const double t = Cross(gap, across) / turn, u = Cross(gap, along) / turn;
    // Ends may miss by kEpsilon of length, so that a meeting at the joint of two pieces is not
    // lost between them. A t of 0.4 on a piece from 0.25 to 0.5 is reported as 0.35.
    if (std::abs(t - 0.5) <= 0.5 + kEpsilon / length && std::abs(u - 0.5) <= 0.5 + kEpsilon / otherLength)
        found.push_back(piece.from + (piece.to - piece.from) * std::clamp(t, 0.0, 1.0));
}

void AddMeetings(const Piece& piece, const Piece& other, std::vector<double>& found) {
    const Box hull = piece.segment.Hull(), otherHull = other.segment.Hull();
    // Overlaps wants more than kEpsilon in common; without the growth, segments that only touch at
    // their ends would be ruled out.
    if (!hull.Grown(2 * kEpsilon).Overlaps(otherHull)) return;
    const bool flat = piece.segment.Flat(), otherFlat = other.segment.Flat();
    if (flat && otherFlat) return AddMeeting(piece, other.segment, found);
    if (otherFlat || (!flat && piece.to - piece.from >= other.to - other.from)) {
        for (const Piece& half : piece.Halves()) AddMeetings(half, other, found);
    } else {
        for (const Piece& half : other.Halves()) AddMeetings(piece, half, found);
    }
}

}  // namespace

double Length(const Segment& segment, double t) {
    constexpr int kMostHalvings = 20;
    if (!segment.curved) return Distance(segment.start, segment.end) * t;
    return Refined(segment, 0, t, Estimate(segment, 0, t), kMostHalvings);
}

double ParameterAt(const Segment& segment, double distance) {
    constexpr int kMostSteps = 60;
    const double length = Length(segment);
    if (distance <= 0 || distance >= length) return distance <= 0 ? 0 : 1;
    // Newton's method, which falls back on halving where the segment nearly stands still.
    double t = distance / length, low = 0, high = 1;
    for (int step = 0; segment.curved && step < kMostSteps; ++step) {
        const double excess = Length(segment, t) - distance;
        if (std::abs(excess) < kSlack) break;
        (excess < 0 ? low : high) = t;
        // A speed of zero makes t infinite. The test below then fails, as for any t outside the
        // bracket, and the midpoint is tried instead.
        t -= excess / Speed(segment, t);
        if (!(t > low && t < high)) t = (low + high) / 2;
    }
    return t;
}

Point Tangent(const Segment& segment, double t) {
    Point direction = segment.end - segment.start;
    if (segment.curved) {
        // Where a control point lies on its node, the next one gives the direction.
        const Point beyond = t < 0.5 ? segment.control2 - segment.start : segment.end - segment.control1;
        // Later candidates win: the velocity if it is long enough, else the difference that skips
        // a control point, else the chord.
        for (const Point better : {beyond, Velocity(segment, t)})
            if (Distance(better, {}) > kSlack) direction = better;
    }
    const double length = Distance(direction, {});
    return length > 0 ? direction * (1 / length) : Point{1, 0};
}

std::vector<double> ParametersAlong(const Segment& s, Point direction) {
    if (!s.curved) return {};
    // The cross product of the direction and a third of the velocity is a * t * t + b * t + p, and
    // the segment runs along the direction where that is zero.
    const double p = Cross(direction, s.control1 - s.start), q = Cross(direction, s.control2 - s.control1),
                 r = Cross(direction, s.end - s.control2);
    const double a = p - 2 * q + r, b = 2 * (q - p), discriminant = b * b - 4 * a * p;
    if (std::abs(p) + std::abs(q) + std::abs(r) < kEpsilon || discriminant < -kSlack) return {};
    // The square root takes the sign of b so that the two cannot cancel. With a at 0, the first
    // root below is infinite or not a number, and the range test drops it.
    const double half = -(b + std::copysign(std::sqrt(std::max(discriminant, 0.0)), b)) / 2;
    std::vector<double> found;
    for (const double root : {half / a, p / half}) {
        if (!(root > -kEpsilon && root < 1 + kEpsilon)) continue;
        const double t = root < kEpsilon ? 0 : root > 1 - kEpsilon ? 1 : root;
        const bool repeated = !found.empty() && std::abs(found[0] - t) < kEpsilon;
        // With control1 on the start, p is 0 and t = 0 solves the equation for every direction, so
        // the actual tangent has to confirm the root.
        if (!repeated && std::abs(Cross(direction, Tangent(s, t))) < 1e-4) found.push_back(t);
    }
    std::ranges::sort(found);
    return found;
}

std::vector<double> Meetings(const Segment& segment, const Segment& other) {
    std::vector<double> found;
    AddMeetings({segment}, {other}, found);
    return found;
}

}  // namespace workbench
