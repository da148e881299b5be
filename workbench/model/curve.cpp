/*
 * Reads and edits one shape's path, taking and giving points in page coordinates while the nodes
 * stay in the body's. A segment is named by the node that it starts from but stored in the node
 * where it arrives, so many edits touch the next node as well. Lengths and the placed path are
 * measured on demand and kept until the shape's revision changes. Edits that go through EditFrom
 * keep the measures before the edited node; the others leave them to be dropped on the next
 * reading.
 */
#include "model/curve.h"

#include "geometry/error.h"
#include "geometry/measure.h"
#include "model/document.h"

namespace workbench {
namespace {

// A spacing typed wrongly must end in an error, long before memory does.
constexpr size_t kMostNodes = 1'000'000;

// The node at the segment's end.
Node Arriving(const Segment& segment) {
    // The start is not stored: it is the previous node's position.
    return segment.curved ? Node{segment.end, true, segment.control1, segment.control2} : Node{segment.end};
}

Segment AsCurve(const Segment& segment) {
    // Controls at the thirds keep a line's form: from 0 to 9 they lie at 3 and 6.
    const Point third = (segment.end - segment.start) * (1.0 / 3);
    return segment.curved
               ? segment
               : Segment{segment.start, segment.start + third, segment.end - third, segment.end, true};
}

// The node as the segment now arrives at it; it stays smooth or a cusp.
void ArriveAgain(Node& node, const Segment& segment) {
    // Arriving builds a fresh node, so the flag has to be carried over.
    const bool smooth = node.smooth;
    node = Arriving(segment);
    node.smooth = smooth;
}

size_t Previous(const Subpath& subpath, size_t index) {
    // Adding the size first keeps the unsigned sum from wrapping below zero: the node before 0 of
    // 4 is (0 + 4 - 1) % 4 = 3.
    return (index + subpath.nodes.size() - 1) % subpath.nodes.size();
}

bool IsEnd(const Subpath& subpath, size_t index) {
    return !subpath.closed && (index == 0 || index + 1 == subpath.nodes.size());
}

}  // namespace

Curve::Curve(ShapePtr shape) : shape_(std::move(shape)) { Own(); }

Curve Curve::Drawn(const Shape& shape) {
    // The copy is loose, and its path holds the contours as placed, so later changes to the shape
    // do not reach it.
    Curve copy;
    copy.shape_->EditBody().path = shape.Contours();
    return copy;
}

const Path& Curve::Own() const {
    // Checked on each access and not just on construction, since the shape may be deleted while a
    // Curve still holds it.
    if (!loose_ && !shape_->InDocument()) throw Error("the shape has been deleted");
    if (shape_->Type() != ShapeType::Curve) throw Error("the shape is not a curve");
    return shape_->State().body->path;
}

const Subpath& Curve::SubpathAt(size_t subpath) const {
    if (subpath >= SubpathCount()) throw Error("the curve has no such subpath");
    return Own().subpaths[subpath];
}

bool Curve::Closed() const {
    // A curve without subpaths is not closed, though all_of alone would say so.
    return SubpathCount() > 0 && std::ranges::all_of(Own().subpaths, &Subpath::closed);
}

size_t Curve::NodeCount() const {
    size_t count = 0;
    for (const Subpath& subpath : Own().subpaths) count += subpath.nodes.size();
    return count;
}

NodePlace Curve::NodeNumbered(size_t number) const {
    // Counts nodes through all subpaths: with 4 and 3 nodes, number 5 is not below 4, so it
    // becomes index 1 of subpath 1.
    NodePlace place{0, number};
    for (const Subpath& subpath : Own().subpaths) {
        if (place.index < subpath.nodes.size()) return place;
        place = {place.subpath + 1, place.index - subpath.nodes.size()};
    }
    throw Error("the curve has no such node");
}

Point Curve::Position(NodePlace node) const {
    const Subpath& subpath = SubpathAt(node.subpath);
    if (node.index >= subpath.nodes.size()) throw Error("the curve has no such node");
    return ToPage()(subpath.nodes[node.index].at);
}

std::optional<NodePlace> Curve::SegmentFrom(NodePlace node) const {
    // The last node of an open subpath starts no segment.
    return node.index < SubpathAt(node.subpath).SegmentCount() ? std::optional(node) : std::nullopt;
}

Segment Curve::SegmentAt(NodePlace start) const {
    if (!SegmentFrom(start)) throw Error("the curve has no such segment");
    return SubpathAt(start.subpath).SegmentAt(start.index).Transformed(ToPage());
}

void Curve::DropStaleMeasures() const {
    // Every reader of the measures must pass here first, or it could see lengths from before a
    // change made elsewhere.
    if (revision_ != shape_->Revision()) {
        distances_.clear();
        placed_.reset();
    }
    revision_ = shape_->Revision();
    distances_.resize(SubpathCount());
}

const Path& Curve::Placed() const {
    DropStaleMeasures();
    if (!placed_) placed_ = shape_->Contours();
    return *placed_;
}

const std::vector<double>& Curve::Measured(size_t subpath, double distance, size_t node) const {
    // Entry i of the list is the distance from the subpath's start to node i, and the last
    // possible entry is its full length. The cap keeps the loop from asking for a segment past the
    // end.
    node = std::min(node, SubpathAt(subpath).SegmentCount());
    DropStaleMeasures();
    std::vector<double>& distances = distances_[subpath];
    if (distances.empty()) distances.push_back(0);
    // Measures only as far as needed, going on until an entry exceeds the distance or the wanted
    // node is reached. With segments of 10, 20 and 30, distance 15 gives 0, 10, 30 and leaves the
    // third unmeasured.
    while (distances.size() <= node && distances.back() <= distance)
        distances.push_back(distances.back() + workbench::Length(SegmentAt({subpath, distances.size() - 1})));
    return distances;
}

double Curve::Length() const {
    double length = 0;
    // No length reaches kFar, so each subpath is measured to its end.
    for (size_t i = 0; i < SubpathCount(); ++i) length += Measured(i, Box::kFar).back();
    return length;
}

Curve::Spot Curve::SpotAt(size_t subpath, double distance) const {
    // A lone node has no segment, so it answers with a line of no length at its own position.
    if (!SegmentFrom({subpath, 0}))
        return {0, {.start = Position({subpath, 0}), .end = Position({subpath, 0})}, 0};
    distance = std::max(distance, 0.0);
    const std::vector<double>& distances = Measured(subpath, distance + kEpsilon);
    // Leaving out the last entry keeps the index on a real segment. With entries 0, 10, 30,
    // distance 15 gives segment 1 and 5 into it, distance 10 gives the start of segment 1, and
    // distance 35 stays on segment 1 and ends at t = 1 below.
    const size_t index =
        std::upper_bound(distances.begin(), distances.end() - 1, distance + kEpsilon) - distances.begin() - 1;
    const Segment segment = SegmentAt({subpath, index});
    const double into = distance - distances[index];
    if (distance >= distances[index + 1] - kEpsilon) return {index, segment, 1};
    return {index, segment, into <= kEpsilon ? 0 : ParameterAt(segment, into)};
}

std::vector<double> Curve::ParametersAtAngle(NodePlace start, double degrees) const {
    std::vector<double> found = ParametersAlong(SegmentAt(start), Direction(degrees));
    // A joint with this tangent on both sides would turn up in both segments. It is dropped here
    // and left to the next segment's start, so going through all segments finds it once.
    const auto next = SegmentFrom({start.subpath, (start.index + 1) % SubpathAt(start.subpath).nodes.size()});
    if (next && std::ranges::count(ParametersAlong(SegmentAt(*next), Direction(degrees)), 0.0))
        std::erase(found, 1.0);
    return found;
}

std::vector<Curve::Crossing> Curve::Crossings(size_t subpath, const Curve& other, size_t otherSubpath) const {
    constexpr double kSamePlace = 1e-4;
    const size_t count = SubpathAt(subpath).SegmentCount(),
                 otherCount = other.SubpathAt(otherSubpath).SegmentCount();
    const Subpath& across = other.Placed().subpaths[otherSubpath];
    std::vector<Crossing> found;
    for (size_t i = 0; i < count; ++i) {
        const Segment segment = SegmentAt({subpath, i});
        for (size_t j = 0; j < otherCount; ++j)
            for (const double t : Meetings(segment, across.SegmentAt(j)))
                found.push_back(
                    {segment.At(t), Measured(subpath, Box::kFar, i)[i] + workbench::Length(segment, t)});
    }
    // Sorting by distance brings together the crossings that two adjoining segments report at
    // their joint, so unique can merge them. A place that the curve passes again much later stays
    // a crossing of its own.
    std::ranges::sort(found, {}, &Crossing::distance);
    const auto same = [](const Crossing& a, const Crossing& b) { return Distance(a.at, b.at) < kSamePlace; };
    found.erase(std::unique(found.begin(), found.end(), same), found.end());
    // On a closed subpath the start can be found both at distance 0 and at the full length; the
    // first is kept.
    if (SubpathAt(subpath).closed && found.size() > 1 && same(found.front(), found.back())) found.pop_back();
    return found;
}

PointPlace Curve::Classify(Point point, double tolerance) const {
    // A negative tolerance counts as none, and the small addition lets a point exactly on the
    // outline pass the strict comparison.
    const double reach = std::max(tolerance, 0.0) + kEpsilon;
    if (Placed().DistanceTo(point, reach) < reach) return PointPlace::OnOutline;
    return Placed().Encloses(point) ? PointPlace::Inside : PointPlace::Outside;
}

Subpath& Curve::EditFrom(NodePlace node) {
    // Called for its checks, so a wrong place throws before anything has changed.
    Position(node);
    // Stale measures must go before the edit; afterwards revision_ is set to the new revision, and
    // they would pass for current.
    DropStaleMeasures();
    Subpath& subpath = shape_->EditBody().path.subpaths[node.subpath];
    std::vector<double>& distances = distances_[node.subpath];
    // Drops the distance at this node and beyond, since the segment arriving here may change. For
    // node 3, entries 0, 10, 30, 60 shrink to 0, 10, 30. The caller must therefore change nothing
    // that lies before the node.
    distances.resize(std::min(distances.size(), node.index));
    placed_.reset();
    revision_ = shape_->Revision();
    return subpath;
}

void Curve::ReplaceSegment(NodePlace start, const Segment& placed) {
    Segment changed = placed.Transformed(ToPage().Inverse());
    std::vector<Node>& nodes = EditFrom(start).nodes;
    Node& end = nodes[(start.index + 1) % nodes.size()];
    // Going to the page and back rounds, so the stored position is kept and the node does not
    // drift.
    changed.end = end.at;
    ArriveAgain(end, changed);
}

void Curve::CopyFrom(const Curve& other) {
    Own();
    // With equal matrices the nodes are copied exactly; otherwise they pass through the page. The
    // path is complete before the edit, so the other curve may be this one.
    Path path = other.ToPage() == ToPage() ? other.Own() : other.Placed().Transformed(ToPage().Inverse());
    shape_->EditBody().path = std::move(path);
}

size_t Curve::StartSubpath(Point start) {
    const size_t place = SubpathCount();
    start = ToPage().Inverse()(start);
    shape_->EditBody().path.MoveTo(start);
    return place;
}

void Curve::Append(size_t subpath, Node node) {
    // Wrapped in a segment so that the point and both controls are transformed together; its start
    // is a dummy that Arriving leaves out.
    const Segment placed{{}, node.control1, node.control2, node.at, node.curved};
    node = Arriving(placed.Transformed(ToPage().Inverse()));
    EditFrom({subpath, SubpathAt(subpath).nodes.size() - 1}).nodes.push_back(node);
}

void Curve::SetClosed(size_t subpath, bool closed) {
    if (SubpathAt(subpath).closed == closed) return;
    if (closed) return EditFrom({subpath, 0}).Close();
    // Opening at node 0 repeats that node at the end, so the outline keeps its last segment.
    BreakAt({subpath, 0});
}

NodePlace Curve::AddNode(size_t subpath, double distance) {
    const Spot spot = SpotAt(subpath, distance);
    const size_t count = SubpathAt(subpath).nodes.size();
    // A distance that falls on a node adds nothing and returns that node. At t = 1 it is the next
    // one, which wraps to 0 at the end of a closed subpath.
    if (spot.t == 0 || spot.t == 1) return {subpath, (spot.index + (spot.t == 1)) % count};
    if (count >= kMostNodes) throw Error("there is no room for more than a million nodes");
    Subpath& edited = EditFrom({subpath, spot.index});
    // Splits in the body's coordinates with a t found on the page, which works because an affine
    // matrix leaves parameters as they are.
    const auto [first, second] = edited.SegmentAt(spot.index).SplitAt(spot.t);
    // Done before the insertion shifts the indices. On the closing segment of 4 nodes, node 0 gets
    // the second half and the new node becomes number 4.
    ArriveAgain(edited.nodes[(spot.index + 1) % count], second);
    // Splitting a curve leaves no corner.
    Node added = Arriving(first);
    added.smooth = first.curved;
    edited.nodes.insert(edited.nodes.begin() + spot.index + 1, added);
    return {subpath, spot.index + 1};
}

void Curve::MoveNode(NodePlace node, Point by) {
    // Only the linear part is used below, because a displacement must not pick up the matrix's
    // translation.
    const Matrix back = ToPage().Inverse();
    by = Matrix{back.a, back.b, back.c, back.d}(by);
    std::vector<Node>& nodes = EditFrom(node).nodes;
    Node &moved = nodes[node.index], &next = nodes[(node.index + 1) % nodes.size()];
    moved.at = moved.at + by;
    if (moved.curved) moved.control2 = moved.control2 + by;
    // For the last node of an open subpath, next is node 0. This passes over it only if that node
    // is marked straight, which is why BreakAt and DeleteNode reset a new first node.
    if (next.curved) next.control1 = next.control1 + by;
}

void Curve::BreakAt(NodePlace node) {
    Position(node);
    if (IsEnd(SubpathAt(node.subpath), node.index)) return;
    std::vector<Subpath>& subpaths = shape_->EditBody().path.subpaths;
    Subpath& broken = subpaths[node.subpath];
    const auto at = broken.nodes.begin() + node.index;
    // The broken node ends one piece and starts the other: an open A B C D broken at C gives A B C
    // and C D.
    Subpath rest{{at, broken.nodes.end()}};
    rest.nodes[0] = {at->at};
    broken.nodes.erase(at + 1, broken.nodes.end());
    if (broken.closed) {
        // A closed A B C D broken at C stays one subpath, C D A B C. A keeps its controls, which
        // hold the former closing segment.
        rest.nodes.insert(rest.nodes.end(), broken.nodes.begin(), broken.nodes.end());
        broken = std::move(rest);
    } else {
        // The insertion can move the subpaths in memory, so broken is not used after it.
        subpaths.insert(subpaths.begin() + node.subpath + 1, std::move(rest));
    }
}

void Curve::DeleteNode(NodePlace node) {
    Position(node);
    std::vector<Subpath>& subpaths = shape_->EditBody().path.subpaths;
    Subpath& subpath = subpaths[node.subpath];
    if (!IsEnd(subpath, node.index)) {
        // The two segments become one, which sets out and arrives as they did.
        const Segment before = subpath.SegmentAt(Previous(subpath, node.index)),
                      after = subpath.SegmentAt(node.index);
        // Two lines make a line. If either is curved, the line's missing control comes from its
        // thirds. This must precede the erasure, which shifts the indices.
        ArriveAgain(subpath.nodes[(node.index + 1) % subpath.nodes.size()],
                    {before.start, AsCurve(before).control1, AsCurve(after).control2, after.end,
                     before.curved || after.curved});
    }
    subpath.nodes.erase(subpath.nodes.begin() + node.index);
    // A subpath of a single node is removed whole, which renumbers those after it.
    if (subpath.nodes.size() < 2)
        subpaths.erase(subpaths.begin() + node.subpath);
    else if (!subpath.closed)
        subpath.nodes[0] = {subpath.nodes[0].at};
}

void Curve::Smooth(NodePlace node) {
    const Point at = Position(node);
    const Subpath& subpath = SubpathAt(node.subpath);
    if (IsEnd(subpath, node.index) || subpath.nodes.size() < 2) return;
    const NodePlace previous{node.subpath, Previous(subpath, node.index)};
    Segment before = SegmentAt(previous), after = SegmentAt(node);
    // A line cannot give way, so the curve beside it does.
    const Point sum = Tangent(before, 1) * after.curved + Tangent(after, 0) * before.curved;
    // Each tangent counts only if the other segment is curved, so beside a line the line's own
    // direction wins. Two lines, or two tangents that point in opposite ways, sum to nothing and
    // the node is left alone.
    if (Distance(sum, {}) < kEpsilon) return;
    const Point direction = sum * (1 / Distance(sum, {}));
    // The controls turn about the node but keep their distance from it. On a line the value has no
    // effect, as Arriving ignores its controls.
    before.control2 = at - direction * Distance(at, before.control2);
    after.control1 = at + direction * Distance(at, after.control1);
    ReplaceSegment(previous, before);
    ReplaceSegment(node, after);
    EditFrom(node).nodes[node.index].smooth = true;
}

void Curve::MakeCusp(NodePlace node) {
    Position(node);
    // Only the flag changes and the controls stay, so the outline looks the same; a node that is a
    // cusp already causes no edit.
    if (SubpathAt(node.subpath).nodes[node.index].smooth) EditFrom(node).nodes[node.index].smooth = false;
}

void Curve::SetCurved(NodePlace start, bool curved) {
    const Segment segment = SegmentAt(start);
    if (segment.curved != curved)
        ReplaceSegment(start,
                       curved ? AsCurve(segment) : Segment{.start = segment.start, .end = segment.end});
}

std::vector<size_t> Curve::Selection() const {
    // Counting first also checks that the shape still exists, before its document is used below.
    const size_t count = NodeCount();
    if (loose_) return {};
    std::vector<size_t> nodes = shape_->InDocument()->SelectedNodes(*shape_);
    // The document may remember numbers from before nodes were deleted.
    std::erase_if(nodes, [count](size_t number) { return number >= count; });
    return nodes;
}

void Curve::Select(const std::vector<size_t>& nodes) const {
    if (loose_) throw Error("the curve is in no document");
    std::vector<bool> taken(NodeCount());
    std::vector<size_t> distinct;
    for (const size_t number : nodes) {
        // Nothing reaches the document until all numbers have passed, so one bad number leaves the
        // old selection. Repeats are dropped, and the order of first mention is kept.
        if (number >= taken.size()) throw Error("the curve has no such node");
        if (!taken[number]) distinct.push_back(number);
        taken[number] = true;
    }
    shape_->InDocument()->SelectNodes(*shape_, std::move(distinct));
}

}  // namespace workbench
