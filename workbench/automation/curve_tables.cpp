// Curves with their subpaths, segments and nodes.
#include <numeric>

#include "automation/objects.h"
#include "geometry/measure.h"
#include "model/curve.h"

namespace workbench {
namespace {

using CurvePtr = std::shared_ptr<Curve>;

// Subpaths are measured by Distance and segments by Fraction. Callers pass the kind with each
// place, and Require compares it with the one that the method works in, so a value outside both
// names is refused too.
enum class Offset { Distance = 0, Fraction = 1 };

// Something at a place of a curve; the tag tells the interfaces apart.
template <class Tag, class Place>
struct CurvePart {
    // Forwards to the curve, not to the part: in `it->SubpathAt(it.place)` the arrow reaches the
    // curve and the dot reaches the part's own place.
    Curve* operator->() const { return curve.get(); }
    // Shared ownership keeps the curve alive for as long as the caller holds one of its parts.
    CurvePtr curve;
    // A position in the curve, not a pointer to the element, so the element is looked up again at
    // each use.
    Place place;
};

using SubpathObject = CurvePart<struct SubpathTag, size_t>;
using SegmentCollection = CurvePart<struct SegmentsTag, size_t>;
using SegmentRange = CurvePart<struct SegmentRangeTag, size_t>;
using SegmentObject = CurvePart<struct SegmentTag, NodePlace>;
using NodeObject = CurvePart<struct NodeTag, NodePlace>;
// By their numbers in the curve.
using NodeRange = CurvePart<struct NodeRangeTag, std::vector<size_t>>;
using Crossings = std::vector<Curve::Crossing>;

struct SubpathCollection {
    CurvePtr curve;
};

// Of one subpath, or of the whole curve.
struct NodeCollection {
    // Asks the curve at each call, so the count follows nodes added or deleted after the
    // collection was handed out.
    size_t Count() const { return subpath ? curve->SubpathAt(*subpath).nodes.size() : curve->NodeCount(); }
    NodeObject Item(int index) const {
        // Callers count from 1 and places from 0: with 4 nodes, index 4 becomes place 3.
        const size_t place = PlaceOf(index, Count());
        // Within one subpath the place already is the node's index there. For the whole curve it
        // is a running number, which NodeNumbered turns into a subpath and an index.
        return {curve, subpath ? NodePlace{*subpath, place} : curve->NodeNumbered(place)};
    }
    // Gives curve-wide numbers even for a single subpath, because NodeRange resolves them with
    // NodeNumbered. If the subpaths have 4 and 3 nodes, the second one starts at 4 and yields 4,
    // 5, 6.
    NodeRange All() const {
        std::vector<size_t> numbers(Count());
        size_t first = 0;
        // Adds up the nodes of the earlier subpaths. For the whole curve value_or(0) skips the
        // loop, and the numbers start at 0.
        for (size_t i = 0; i < subpath.value_or(0); ++i) first += curve->SubpathAt(i).nodes.size();
        std::iota(numbers.begin(), numbers.end(), first);
        return {curve, std::move(numbers)};
    }

    CurvePtr curve;
    // Empty means the whole curve, which is what `NodeCollection{curve}` gives.
    std::optional<size_t> subpath;
};

// Refuses the wrong kind instead of converting it. The methods call it before they touch the
// curve.
void Require(Offset given, Offset wanted) {
    if (given != wanted) throw Error("a place is a distance along a subpath, or a fraction of a segment");
}

void RequireAtEnd(bool atEnd) {
    if (!atEnd) throw Error("segments are appended only at the end");
}

// The overload for subpaths: the curve itself finds the segment that lies at this distance.
Curve::Spot SpotOn(const SubpathObject& subpath, double distance, Offset kind) {
    Require(kind, Offset::Distance);
    return subpath->SpotAt(subpath.place, distance);
}

Curve::Spot SpotOn(const SegmentObject& segment, double fraction, Offset kind) {
    Require(kind, Offset::Fraction);
    // The segment is already known, so the spot is put together here from its index, its shape and
    // the fraction as the parameter t, with 0 to 1 as its bounds.
    return {segment.place.index, segment->SegmentAt(segment.place), Within(fraction, 0, 1)};
}

// The last step of both GetPointAt methods: evaluates the spot's segment at t and gives the point
// relative to the caller's origin.
void PointAt(const Curve::Spot& spot, double& x, double& y) { ToCaller(spot.segment.At(spot.t), x, y); }

// Of the tangent after a turn, in (-180, 180].
double AngleAt(const Curve::Spot& spot, double turn) {
    // Turns the tangent's direction itself rather than adding to its angle, so the result needs no
    // wrapping: a tangent at 170 degrees turned by 90 comes out as -100, not 260.
    const Point direction = Matrix::Rotation(turn)(Tangent(spot.segment, spot.t));
    const double degrees = Degrees(std::atan2(direction.y, direction.x));
    // atan2 can give -180 for a direction pointing left, when y is a negative zero or just below
    // zero. Such results become 180, so one direction does not show up as two angles.
    return degrees < -180 + kEpsilon ? 180 : degrees;
}

// Returns how many places were found and hands out at most two of them, the first and the last.
// With one, both outputs are equal; with three, the middle one shows only in the count.
size_t FindPointsAtAngle(const SegmentObject& segment, double degrees, double& first, double& second) {
    const std::vector<double> found = segment->ParametersAtAngle(segment.place, degrees);
    // With nothing found, the caller's two variables keep their values, so the returned count has
    // to be looked at first.
    if (!found.empty()) first = found.front(), second = found.back();
    return found.size();
}

// clang-format off
const Table<Shape> shapeTable({
    Get("Curve", [](ShapePtr shape) { return Curve(shape); }),
    Get("DisplayCurve", [](Shape& shape) { return Curve::Drawn(shape); }),
});

const Table<Document> documentTable({
    Method("CreateCurve", [](Document&) { return Curve(); }),
});

// Getters that hand out parts take a CurvePtr, since the part must share ownership of the curve.
// Those that return plain values make do with a reference.
const Table<Curve> curveTable("Curve", {
    Get("Closed", [](Curve& curve) { return curve.Closed(); }),
    Get("Length", [](Curve& curve) { return curve.Length(); }),
    Get("SubPaths", [](CurvePtr curve) { return SubpathCollection{curve}; }),
    Get("Nodes", [](CurvePtr curve) { return NodeCollection{curve}; }),
    Get("Selection", [](CurvePtr curve) { return NodeRange{curve, curve->Selection()}; }),
    Method("ClassifyPoint", [](Curve& curve, double x, double y, double tolerance) {
        return curve.Classify(FromCaller(x, y), tolerance);
    }),
    Method("CreateSubPath", [](CurvePtr curve, double x, double y) {
        // StartSubpath returns the new subpath's place, so the object handed back can be appended
        // to at once.
        return SubpathObject{curve, curve->StartSubpath(FromCaller(x, y))};
    }),
    Method("CopyFrom", [](Curve& curve, Curve& other) { curve.CopyFrom(other); }),
});

const Table<SubpathCollection> subpathsTable("SubPaths", {
    Get("Count", [](SubpathCollection& it) { return it.curve->SubpathCount(); }),
    Get("Item", [](SubpathCollection& it, int index) {
        return SubpathObject{it.curve, PlaceOf(index, it.curve->SubpathCount())};
    }),
});

const Table<SubpathObject> subpathTable("SubPath", {
    Get("Closed", [](SubpathObject& it) { return it->SubpathAt(it.place).closed; }),
    Put("Closed", [](SubpathObject& it, bool closed) { it->SetClosed(it.place, closed); }),
    Get("Nodes", [](SubpathObject& it) { return NodeCollection{it.curve, it.place}; }),
    Get("Segments", [](SubpathObject& it) { return SegmentCollection{it.curve, it.place}; }),
    Method("GetPointAt", [](SubpathObject& it, double& x, double& y, double distance, Offset kind) {
        PointAt(SpotOn(it, distance, kind), x, y);
    }),
    Method("GetPerpendicularAt", [](SubpathObject& it, double distance, Offset kind) {
        return AngleAt(SpotOn(it, distance, kind), 90);
    }),
    Method("GetCrossPoints", [](SubpathObject& it, SubpathObject& other, Offset kind) {
        // The kind is only checked and not passed on: crossings give their place as a distance.
        Require(kind, Offset::Distance);
        return it->Crossings(it.place, *other.curve, other.place);
    }),
    Method("AddNodeAt", [](SubpathObject& it, double distance, Offset kind) {
        Require(kind, Offset::Distance);
        return NodeObject{it.curve, it->AddNode(it.place, distance)};
    }),
    Method("AppendLineSegment", [](SubpathObject& it, double x, double y, bool atEnd) {
        // Checked before appending, so a refused call leaves the curve as it was.
        RequireAtEnd(atEnd);
        it->Append(it.place, {FromCaller(x, y)});
    }),
    Method("AppendCurveSegment", [](SubpathObject& it, double x, double y, double x1, double y1, double x2, double y2, bool atEnd) {
        RequireAtEnd(atEnd);
        // The end point comes first, then the flag for a curved segment and its two control
        // points. A line segment passes the end point alone.
        it->Append(it.place, {FromCaller(x, y), true, FromCaller(x1, y1), FromCaller(x2, y2)});
    }),
});

const Table<SegmentCollection> segmentsTable("Segments", {
    Get("Count", [](SegmentCollection& it) { return it->SubpathAt(it.place).SegmentCount(); }),
    Get("Item", [](SegmentCollection& it, int index) {
        // The inner braces form a NodePlace, the subpath and the index in it: a segment is
        // addressed by the node that it starts from.
        return SegmentObject{it.curve, {it.place, PlaceOf(index, it->SubpathAt(it.place).SegmentCount())}};
    }),
    Get("Range", [](SegmentCollection& it) { return SegmentRange{it.curve, it.place}; }),
});

const Table<SegmentRange> segmentRangeTable("SegmentRange", {
    Put("Type", [](SegmentRange& it, int curved) {
        // Walks from node 0 until a node has no segment starting from it, which also ends the loop
        // at once for a subpath without segments.
        for (size_t i = 0; it->SegmentFrom({it.place, i}); ++i) it->SetCurved({it.place, i}, Within(curved, 0, 1));
    }),
});

const Table<SegmentObject> segmentTable("Segment", {
    Get("Type", [](SegmentObject& it) { return int(it->SegmentAt(it.place).curved); }),
    Method("GetPointAt", [](SegmentObject& it, double& x, double& y, double fraction, Offset kind) {
        PointAt(SpotOn(it, fraction, kind), x, y);
    }),
    Method("GetTangentAt", [](SegmentObject& it, double fraction, Offset kind) {
        return AngleAt(SpotOn(it, fraction, kind), 0);
    }),
    Method("GetPerpendicularAt", [](SegmentObject& it, double fraction, Offset kind) {
        return AngleAt(SpotOn(it, fraction, kind), 90);
    }),
    Method("FindPointsAtAngle", [](SegmentObject& it, double degrees, double& first, double& second, Offset kind) {
        // Checked here because FindPointsAtAngle does not take the kind. The two outputs are
        // parameters along the segment.
        Require(kind, Offset::Fraction);
        return FindPointsAtAngle(it, degrees, first, second);
    }),
});

// First and Last go through Item with the caller's numbering, 1 and the count, so they follow the
// same path as any other index.
const Table<NodeCollection> nodesTable("Nodes", {
    Get("Count", [](NodeCollection& nodes) { return nodes.Count(); }),
    Get("Item", [](NodeCollection& nodes, int index) { return nodes.Item(index); }),
    Get("First", [](NodeCollection& nodes) { return nodes.Item(1); }),
    Get("Last", [](NodeCollection& nodes) { return nodes.Item(int(nodes.Count())); }),
    Get("Range", [](NodeCollection& nodes) { return nodes.All(); }),
});

const Table<NodeRange> nodeRangeTable("NodeRange", {
    Get("Count", [](NodeRange& it) { return it.place.size(); }),
    Get("Item", [](NodeRange& it, int index) {
        // Two lookups: the index picks an entry of the list, and that entry is the node's number
        // in the curve. In a range of 4, 5, 6, index 2 picks number 5.
        return NodeObject{it.curve, it->NodeNumbered(it.place[PlaceOf(index, it.place.size())])};
    }),
    Put("Type", [](NodeRange& it, int type) {
        // Type 1 makes the nodes smooth and type 0 makes them cusps.
        const bool smooth = Within(type, 0, 1) == 1;
        std::vector<NodePlace> nodes;
        // Resolves all the numbers before the first edit, so each is read against the curve as the
        // caller knew it and not as an earlier step left it.
        for (const size_t number : it.place) nodes.push_back(it->NodeNumbered(number));
        for (const NodePlace node : nodes) smooth ? it->Smooth(node) : it->MakeCusp(node);
    }),
    Method("Method36", [](NodeRange& it) { it->Select(it.place); }),
});

const Table<NodeObject> nodeTable("Node", {
    Get("NextSegment", [](NodeObject& it) {
        // A node from which no segment starts gives null instead of an error, so a caller can walk
        // along a subpath until it ends.
        return it->SegmentFrom(it.place) ? std::make_shared<SegmentObject>(it.curve, it.place) : nullptr;
    }),
    Method("GetPosition", [](NodeObject& it, double& x, double& y) { ToCaller(it->Position(it.place), x, y); }),
    Method("Move", [](NodeObject& it, double dx, double dy) { it->MoveNode(it.place, {dx, dy}); }),
    Method("Method22", [](NodeObject& it) { it->BreakAt(it.place); }),
    Method("Method23", [](NodeObject& it) { it->DeleteNode(it.place); }),
});

const Table<Crossings> crossingsTable("CrossPoints", {
    Get("Count", [](Crossings& crossings) { return crossings.size(); }),
    Get("Item", [](Crossings& crossings, int index) { return crossings[PlaceOf(index, crossings.size())]; }),
});

// Positions are converted to the caller's origin when they are read, not when the crossing is
// found, so a changed origin shows in them.
const Table<Curve::Crossing> crossingTable("CrossPoint", {
    Get("PositionX", [](Curve::Crossing& crossing) { return ToCaller(crossing.at).x; }),
    Get("PositionY", [](Curve::Crossing& crossing) { return ToCaller(crossing.at).y; }),
    Get("Offset", [](Curve::Crossing& crossing) { return crossing.distance; }),
});
// clang-format on

}  // namespace
}  // namespace workbench
