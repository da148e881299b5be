// Curves, as the plug-in meets them through automation.
#include "formats/document_file.h"
#include "formats/path_text.h"
#include "support/automation_fixture.h"

namespace workbench {
namespace {

using brisel::ActiveLayer;
using brisel::HostError;
using brisel::IVGCurve;
using brisel::IVGShape;
using brisel::IVGSubPath;
using brisel::Offset;
using brisel::PointPlace;

// Gives a point as a list of two measures, so that the same matcher serves points, nodes and
// bounds.
Measures At(brisel::Point point) { return {{point.x, point.y}}; }

// Flattens the nodes of all subpaths into x, y, x, y in path order, so one comparison covers both
// their positions and their sequence.
Measures NodesOf(const IVGCurve& curve) {
    Measures all;
    for (const brisel::IVGNode& node : curve.get_Nodes())
        all.insert(all.end(), {node.GetPosition().x, node.GetPosition().y});
    return all;
}

IVGSubPath First(const IVGCurve& curve) { return curve.get_SubPaths().get_Item(1); }

class Curves : public AutomationTest {
protected:
    // The path text goes into the JSON as it stands, so it must hold no quotation marks or
    // backslashes.
    IVGShape Drawn(const std::string& path) {
        return Wrapped(Draw(R"({"type": "curve", "path": ")" + path + "\"}"));
    }
    // A rectangle or an ellipse has no curve to ask for until it is converted; get_Curve fails
    // before that.
    static IVGCurve Converted(const IVGShape& shape) {
        shape.ConvertToCurves();
        return shape.get_Curve();
    }
};

// The walk goes 90 right, 50 down, 90 left and 50 up, 280 in all. At 150 it is 10 along the bottom
// side, at x = 100.1 - 10 = 90.1. Lengths and normals are compared without tolerance.
TEST_F(Curves, ARectangleIsWalkedFromItsFirstCornerWithExactNormals) {
    const IVGCurve curve = Converted(ActiveLayer().CreateRectangle(10.1, 60.3, 100.1, 10.3));
    EXPECT_EQ(curve.get_Length(), 280);
    // A distance before the start or past the end is held to that end, as -5 and 999 show. At a
    // corner the side about to begin decides: at 90 the normal is already that of the right side.
    const struct {
        double distance, x, y, normal;
    } spots[] = {{-5, 10.1, 60.3, 90},   {30, 40.1, 60.3, 90},   {90, 100.1, 60.3, 0},
                 {150, 90.1, 10.3, -90}, {240, 10.1, 20.3, 180}, {999, 10.1, 60.3, 180}};
    for (const auto& [distance, x, y, normal] : spots) {
        EXPECT_THAT(At(First(curve).GetPointAt(distance)), Is(x, y)) << distance;
        EXPECT_EQ(First(curve).GetPerpendicularAt(distance), normal) << distance;
    }
}

TEST_F(Curves, LengthsAndPointsAgreeWithClosedFormsAlsoAfterStretchingAndAddingNodes) {
    // The parabola y = x * x / 20 from 0 to 30, drawn at half its height.
    const IVGShape shape = Drawn("M 0 0 C 10 0 20 7.5 30 22.5");
    const IVGCurve parabola = shape.get_Curve();
    // The result is dropped, but the call matters: a length remembered from before the stretch
    // would make the checks below fail.
    parabola.get_Length();
    // The lower left corner (0, 0) has to stay put while the height doubles, or the curve would no
    // longer be y = x * x / 20.
    brisel::ActiveDocument().put_ReferencePoint(brisel::ReferencePoint::BottomLeft);
    shape.Stretch(1, 2);
    // The length of the parabola from 0 to x, which is the integral of the root of 1 + (x / 10)
    // squared.
    const auto arc = [](double x) { return x / 2 * std::hypot(1, x / 10) + 5 * std::asinh(x / 10); };
    // Each round also adds a node, in no order along the curve. The following rounds thus measure
    // across the splits, and neither length nor points may shift.
    for (const double x : {20, 3, 29, 11}) {
        EXPECT_NEAR(parabola.get_Length(), arc(30), 1e-6);
        EXPECT_THAT(At(First(parabola).GetPointAt(arc(x))), Is(x, x * x / 20));
        EXPECT_NEAR(First(parabola).GetPerpendicularAt(arc(x)), 90 + Degrees(std::atan(x / 10)), 1e-4);
        EXPECT_THAT(At(First(parabola).AddNodeAt(arc(x)).GetPosition()), Is(x, x * x / 20));
    }
    // These distances fall on nodes that exist already, two of them after being held to an end. No
    // node is added, so the two ends and the four from the loop make 6.
    for (const double taken : {-1.0, 0.0, arc(11), arc(30), 500.0}) First(parabola).AddNodeAt(taken);
    EXPECT_EQ(parabola.get_Nodes().get_Count(), 6);

    // x = 120 t (1 - t) runs out to 30, stands still and comes back.
    const IVGCurve cusp = Drawn("M 0 0 C 40 0 40 0 0 0").get_Curve();
    // Out and back gives 60. At 30.5 the point has turned and come back by 0.5, to 29.5.
    EXPECT_NEAR(cusp.get_Length(), 60, 1e-6);
    EXPECT_THAT(At(First(cusp).GetPointAt(30.5)), Is(29.5, 0));
}

TEST_F(Curves, ACircleIsRoundAndHasTwoTangentsAtAnyAngle) {
    const IVGCurve circle = Converted(ActiveLayer().CreateEllipse(60, 70, 40, 40));
    EXPECT_NEAR(circle.get_Length(), 80 * std::numbers::pi, 0.001);
    // Clockwise from the top.
    for (const double turn : {0.3, 2.0, 5.9})
        EXPECT_THAT(At(First(circle).GetPointAt(40 * turn)),
                    Is(60 + 40 * std::sin(turn), 70 + 40 * std::cos(turn)));
    // The line through each point of contact at this angle lies 40 from the centre, once on either
    // side. At 0 degrees the upper contact is the node where the path starts and ends; only one of
    // the segments meeting there may report it, or there would be more than two sides.
    for (const double angle : {0, 30, 90, 135}) {
        Measures sides;
        for (const brisel::IVGSegment& segment : First(circle).get_Segments()) {
            double first = 0, second = 0;
            if (segment.FindPointsAtAngle(angle, first, second) == 0) continue;
            // A segment touched once reports that same point in both results.
            EXPECT_EQ(first, second);
            const brisel::Point at = segment.GetPointAt(first, Offset::Fraction);
            sides.push_back(Cross(Direction(angle), {at.x - 60, at.y - 70}));
            // The sine ignores whether the tangent runs along the angle or against it.
            EXPECT_NEAR(std::sin(Radians(segment.GetTangentAt(first, Offset::Fraction) - angle)), 0, 1e-6);
        }
        std::ranges::sort(sides);
        EXPECT_THAT(sides, Is(-40, 40)) << angle;
    }
}

TEST_F(Curves, ABuiltCurveIsCopiedInPlaceAndAMirrorKeepsItsFirstNodeAndItsSense) {
    const IVGCurve built = brisel::ActiveDocument().CreateCurve();
    const IVGSubPath outline = built.CreateSubPath({10, 10});
    outline.AppendLineSegment({10, 30});
    outline.AppendCurveSegment({40, 10}, {30, 30}, {40, 20});
    // This line returns to the start, and closing then merges its end with the first node: three
    // nodes remain, not four.
    outline.AppendLineSegment({10, 10});
    outline.put_Closed(true);
    const IVGShape shape = ActiveLayer().CreateRectangle(0, 0, 100, 100);
    // The target is turned so that the copy has to take that into account: the nodes must come out
    // at the built curve's places, not turned by 30 degrees.
    shape.Rotate(30);
    const IVGCurve curve = Converted(shape);
    curve.CopyFrom(built);
    EXPECT_TRUE(curve.get_Closed());
    EXPECT_THAT(NodesOf(curve), Is(10, 10, 10, 30, 40, 10));

    shape.Flip(brisel::Mirror::LeftRight);
    // Mirrored about x = 25, the first node goes from 10 to 40 and stays first. The others follow
    // in reverse order, because a mirror swaps clockwise and anticlockwise and the reversal swaps
    // them back.
    EXPECT_THAT(NodesOf(curve), Is(40, 10, 10, 10, 40, 30));
    EXPECT_NEAR(curve.get_Length(), built.get_Length(), 1e-6);
    ExpectOneUndoStep([&] { curve.get_Nodes().get_Item(2).Move(-3, 1); });
    EXPECT_THAT(NodesOf(curve), Is(40, 10, 7, 11, 40, 30));
    Undo();
    EXPECT_NEAR(curve.get_Length(), built.get_Length(), 1e-6);
}

TEST_F(Curves, BreakingAndDeletingOpensASlitAtItsFold) {
    const IVGCurve slit = Converted(ActiveLayer().CreateRectangle(0, 0, 40, 3));
    const brisel::IVGNodes nodes = First(slit).get_Nodes();
    // Breaking a closed path at its fourth node opens it there: the path now starts at (0, 3) and
    // ends in a fifth node at the same place. Deleting that one removes the top side and leaves 3
    // + 40 + 3 = 46.
    nodes.get_Item(4).BreakPathHere();
    nodes.get_Item(5).Delete();
    EXPECT_THAT(NodesOf(slit), Is(0, 3, 0, 0, 40, 0, 40, 3));
    EXPECT_EQ(slit.get_Length(), 46);
    EXPECT_FALSE(nodes.get_Last().get_NextSegment());

    // Within an open path a break makes two subpaths, each with a node at (0, 0). The curve's
    // fourth node is then (40, 0).
    nodes.get_Item(2).BreakPathHere();
    EXPECT_EQ(slit.get_SubPaths().get_Count(), 2);
    slit.get_Nodes().get_Item(4).Delete();
    // This leaves the first subpath with a single node, and the subpath goes with it. Only the
    // straight line from (0, 0) to (40, 3) is left.
    nodes.get_First().Delete();
    EXPECT_THAT(NodesOf(slit), Is(0, 0, 40, 3));
}

TEST_F(Curves, SmoothingAZigZagMakesAWaveThroughTheSameNodesAndACuspKeepsItsShape) {
    const IVGShape shape = Drawn("M 0 0 L 3 4 L 6 0 L 9 4");
    const IVGSubPath wave = First(shape.get_Curve());
    const auto smooth = [](const Shape& curve) {
        std::vector<bool> types;
        for (const Node& node : curve.As<Body>()->path.subpaths.at(0).nodes) types.push_back(node.smooth);
        return types;
    };
    // The segments become curves first, because a smooth node shows in the control points beside
    // it and a straight line has none.
    wave.get_Segments().get_Range().put_Type(brisel::SegmentType::Curve);
    wave.get_Nodes().get_Range().put_Type(brisel::NodeType::Smooth);
    EXPECT_THAT(NodesOf(shape.get_Curve()), Is(0, 0, 3, 4, 6, 0, 9, 4));
    // A smoothed node's tangent runs parallel to the line between its neighbours. Those are (0, 0)
    // and (6, 0) for the first inner node, (3, 4) and (9, 4) for the second, so both tangents are
    // level.
    for (const auto& [segment, end] : {std::pair(1, 1), {2, 0}, {2, 1}, {3, 0}})
        EXPECT_NEAR(wave.get_Segments().get_Item(segment).GetTangentAt(end, Offset::Fraction), 0, 1e-6);
    EXPECT_THAT(smooth(*Unwrapped(shape)), ElementsAre(false, true, true, false)) << "the ends stay cusps";
    // The kinds of the nodes must be in the saved text too, not only in memory.
    EXPECT_THAT(smooth(*ParseDocument(Snapshot())->ActivePage().AllShapes().at(0)),
                ElementsAre(false, true, true, false));

    const std::string smoothed = Snapshot(), outline = PathText(Unwrapped(shape)->As<Body>()->path);
    wave.get_Nodes().get_Range().put_Type(brisel::NodeType::Cusp);
    EXPECT_THAT(smooth(*Unwrapped(shape)), testing::Each(false));
    EXPECT_EQ(PathText(Unwrapped(shape)->As<Body>()->path), outline) << "a cusp keeps its control points";
    Undo();
    EXPECT_EQ(Snapshot(), smoothed);
}

TEST_F(Curves, CrossingsComeOnceEachAlongTheSubpathAndPointsAreClassified) {
    // A parabola with its top at (15, 15), closed along y = 0, with a square hole.
    const IVGCurve arch = Drawn("M 0 0 C 10 20 20 20 30 0 Z M 14 2 L 16 2 L 16 4 L 14 4 Z").get_Curve();
    const double half = std::sqrt(75);
    // Each line is paired with the x and the offset of its crossings, in the order met along the
    // line. The second line has a node of its own on the arch's corner, and that meeting still
    // counts once. The last passes through the hole, which adds nothing because only the arch's
    // first subpath is asked.
    const std::pair<const char*, std::vector<double>> lines[] = {
        {"M 40 10 L -10 10", {15 + half, 25 - half, 15 - half, 25 + half}},
        {"M 0 -5 L 0 0 L 0 5", {0, 5}},
        {"M 0 16 L 30 16", {}},
        {"M 15 -5 C 15 0 15 20 15 25", {15, 5, 15, 20}}};
    for (const auto& [line, expected] : lines) {
        Measures found;
        for (const brisel::IVGCrossPoint& at : First(Drawn(line).get_Curve()).GetCrossPoints(First(arch)))
            found.insert(found.end(), {at.get_PositionX(), at.get_Offset()});
        EXPECT_THAT(found, IsNear(expected, 0.001)) << line;
    }
    // With a tolerance of 0.02 around the top at 15, a point 0.01 off is on the outline and points
    // 0.03 off are not. The point (15, 3) is in the hole, and (-5, 0) is level with the base but
    // beyond its end.
    const std::pair<brisel::Point, PointPlace> points[] = {
        {{15, 14.97}, PointPlace::Inside},  {{15, 15.01}, PointPlace::OnOutline},
        {{15, 15.03}, PointPlace::Outside}, {{15, 3}, PointPlace::Outside},
        {{10, 4}, PointPlace::Inside},      {{-5, 0}, PointPlace::Outside}};
    for (const auto& [point, place] : points) EXPECT_EQ(arch.ClassifyPoint(point, 0.02), place) << point.y;
}

TEST_F(Curves, NodesStaySelectedUntilAnotherShapeIs) {
    const IVGShape shape = Drawn("M 0 0 L 5 5 L 9 0");
    shape.get_Curve().get_Nodes().get_Range().Select();
    // Selecting the shape that owns the nodes leaves them selected; the selection of another shape
    // clears them.
    shape.Select();
    EXPECT_THAT(At(shape.get_Curve().get_Selection().get_Item(3).GetPosition()), Is(9, 0));
    Drawn("M 1 1 L 2 2").Select();
    EXPECT_EQ(shape.get_Curve().get_Selection().get_Count(), 0);
}

TEST_F(Curves, DegeneratePathsAreHarmlessAndWhatIsNotThereIsAnError) {
    // Paths without any length: a lone point, the same closed, and segments that go nowhere. Here
    // there is no direction to divide by or to normalise, yet the normal is 90, as for a line
    // running to the right.
    for (const char* path : {"M 5 5", "M 5 5 Z", "M 5 5 L 5 5 C 5 5 5 5 5 5"}) {
        const IVGCurve curve = Drawn(path).get_Curve();
        First(curve).AddNodeAt(1);
        First(curve).get_Segments().get_Range().put_Type(brisel::SegmentType::Curve);
        curve.get_Nodes().get_Range().put_Type(brisel::NodeType::Smooth);
        EXPECT_NEAR(curve.get_Length(), 0, 1e-6);
        EXPECT_THAT(At(First(curve).GetPointAt(3)), Is(5, 5));
        EXPECT_EQ(First(curve).GetPerpendicularAt(0), 90);
        EXPECT_EQ(First(curve).GetCrossPoints(First(curve)).get_Count(), 0);
    }
    const IVGShape shape = Drawn("M 0 0 L 9 0");
    const IVGCurve curve = shape.get_Curve();
    const brisel::IVGNode node = curve.get_Nodes().get_Last();
    EXPECT_THROW(node.Move(NAN, 0), HostError);
    // Copying an empty curve takes away the subpath to which the node belongs, so the node's
    // wrapper now points at nothing and has to fail.
    curve.CopyFrom(brisel::ActiveDocument().CreateCurve());
    EXPECT_THROW(node.Delete(), HostError);
    shape.Delete();
    EXPECT_THROW(curve.get_Length(), HostError);
    // A rectangle that has not been converted has no curve, and asking for one is an error, not an
    // empty result.
    EXPECT_THROW(ActiveLayer().CreateRectangle(0, 0, 1, 1).get_Curve(), HostError);
    EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr("out of range"), HasSubstr("no such subpath"),
                                           HasSubstr("deleted"), HasSubstr("not a curve")));
}

}  // namespace
}  // namespace workbench
