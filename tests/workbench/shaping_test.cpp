// Trimming, welding, intersecting and contours.
#include "geometry/shaping.h"

#include <random>

#include "formats/path_text.h"
#include "geometry/error.h"
#include "geometry/rings.h"
#include "model/bitmap.h"
#include "support/automation_fixture.h"

namespace workbench {
namespace {

using brisel::IVGShape;
using Shaping = AutomationTest;

// Of outlines that do not cross; holes run the other way round.
double Area(const Path& path) {
    double area = 0;
    // Holes count as negative and so subtract themselves. The absolute value is taken at the end
    // because the outer outlines may run either way.
    for (const Subpath& subpath : path.subpaths) area += SignedArea(subpath.Flattened(1e-5));
    return std::abs(area);
}

TEST_F(Shaping, AreasAddUpAlsoWhereEdgesAndCornersAreShared) {
    // The target is a rectangle of 30 x 20 = 600. The first source shares 10 x 10 with it, so
    // trimming leaves 500 and welding gives 600 + 600 - 100 = 1100. The near misses are 0.0008 mm
    // off and the expected areas ignore them. The bow tie crosses itself at (30, 10), on the
    // target's edge: its left half lies inside, and the right half adds three nodes to the
    // target's four.
    const struct {
        const char* source;
        double area, common;
        size_t weldedNodes;
    } cases[] = {
        {"M 20 10 L 50 10 L 50 30 L 20 30 Z", 600, 100, 8},
        {"M 30 0 L 40 0 L 40 20 L 30 20 Z", 200, 0, 4},            // a whole edge
        {"M 5 20 L 25 20 L 25 21 L 5 21 Z", 20, 0, 8},             // part of an edge
        {"M 5 20.0008 L 25 20.0008 L 25 21 L 5 21 Z", 20, 0, 8},   // all but touching
        {"M 5 19 L 25 19 L 25 19.9992 L 5 19.9992 Z", 20, 20, 4},  // a slit strip
        {"M 30 20 L 40 20 L 40 30 L 30 30 Z", 100, 0, 8},          // a corner
        {"M 0 0 L 30 0 L 30 20 L 0 20 Z", 600, 600, 4},            // the same
        {"M 5 5 L 10 5 L 10 10 L 5 10 Z", 25, 25, 4},              // a hole
        {"M 20 0 L 40 20 L 40 0 L 20 20 Z", 200, 100, 7},          // a bow tie
        {"M 5 5 L 25 5 Z", 0, 0, 6},                               // no area
    };
    // Turned by 33 degrees and shifted, shared edges no longer have round coordinates and agree
    // just to within rounding.
    for (const double angle : {0, 33}) {
        const Matrix place = Matrix::Rotation(angle).Then(Matrix::Translation({-105.3, 48.1}));
        const Path target = RectanglePath({0, 20}, {30, 0}).Transformed(place);
        for (const auto& [text, area, common, weldedNodes] : cases) {
            SCOPED_TRACE(text);
            const Path source = ParsePath(text).Transformed(place),
                       welded = Welded(std::vector{target, source});
            EXPECT_THAT(
                (Measures{{Area(Intersected(target, source)), Area(Trimmed(target, source)), Area(welded)}}),
                Is(common, 600 - common, 600 + area - common));
            size_t nodes = 0;
            for (const Subpath& subpath : welded.subpaths) nodes += subpath.nodes.size();
            // Areas alone would not notice leftover nodes along a joined edge, or a sliver left
            // open.
            EXPECT_EQ(nodes, weldedNodes);
        }
    }
}

// Figures on a coarse grid touch, overlap and coincide in every way.
TEST_F(Shaping, EveryPointEndsOnItsRightSideUnderBothFillRules) {
    std::minstd_rand random;
    // There are 8 x 8 possible points, 5.1 and 3.3 mm apart, so corners often fall together.
    const auto point = [&] { return Point{random() % 8 * 5.1, random() % 8 * 3.3}; };
    const auto figure = [&] {
        // The ellipse measures two grid steps each way, which makes it touch grid lines and not
        // just cross them.
        Path path = EllipsePath(point(), 10.2, 6.6, 0, random() % 2 * 180, true);
        path.Append(RectanglePath(point(), point(), {50, 100, 0, 0}));
        Subpath& star = path.MoveTo(point());
        for (int i = 0; i < 5; ++i) star.LineTo(point());
        star.Close();
        // The star crosses itself, so the two fill rules can disagree about its inside.
        path.nonZero = random() % 2;
        return path;
    };
    for (int round = 0; round < 20; ++round) {
        const Path a = figure(), b = figure();
        const Path trimmed = Trimmed(a, b), common = Intersected(a, b), welded = Welded(std::vector{a, b});
        for (int i = 0; i < 200; ++i) {
            const Point at{random() % 4000 / 100.0, random() % 2500 / 100.0};
            // This close to an outline, rounding may put a point on either side, so such points
            // prove nothing.
            if (a.DistanceTo(at) < 0.005 || b.DistanceTo(at) < 0.005) continue;
            const bool inA = a.Encloses(at), inB = b.Encloses(at);
            ASSERT_THAT((std::array{trimmed.Encloses(at), common.Encloses(at), welded.Encloses(at)}),
                        ElementsAre(inA && !inB, inA && inB, inA || inB))
                << round;
        }
    }
}

TEST_F(Shaping, TheResultLooksLikeTheTargetAndTheFlagsSayWhatStays) {
    const ShapePtr lid = Rectangle(0, 0, 30, 20, "lid", kBlack), strip = Rectangle(5, 15, 20, 10, "strip");
    // The strip is the tool and stays. The lid is replaced by a new shape in its old place, with
    // its name and look.
    ExpectOneUndoStep([&] { Wrapped(strip).Trim(Wrapped(lid)); });
    EXPECT_THAT(Names(PageShapes()), ElementsAre("lid", "strip"));
    const ShapePtr trimmed = PageShapes()[0];
    EXPECT_FALSE(lid->InDocument());
    EXPECT_EQ(trimmed->Look(), lid->Look());
    // The strip covers 20 x 5 of the lid, and 600 - 100 = 500.
    EXPECT_NEAR(Area(trimmed->Contours()), 500, 1e-6);

    // After the trim the two just share an edge, so there is nothing in common to return.
    EXPECT_FALSE(Wrapped(strip).Intersect(Wrapped(trimmed), true, true));
    // The first flag keeps the tool and the second the target: here the strip goes and the trimmed
    // lid stays beside the result.
    const ShapePtr welded = Unwrapped(Wrapped(strip).Weld(Wrapped(trimmed), false, true));
    EXPECT_THAT(PageShapes(), ElementsAre(trimmed, welded));
    EXPECT_THAT(Place(welded), Is(0, 0, 30, 25));
}

TEST_F(Shaping, AGroupIsCutMemberByMemberAndItsPicturesAndFountainsStayInPlace) {
    const ShapePtr group = Draw(R"({"type": "group", "shapes": [
        {"type": "bitmap", "name": "photo", "x": 0, "y": 0, "width": 20, "height": 20, "rotation": 90,
         "pixels": {"mode": "cmyk", "width": 200, "height": 200, "colour": "CMYK,USER,100,0,0,0,0"}},
        {"type": "rectangle", "name": "away", "x": 50, "y": 10, "width": 5, "height": 5},
        {"type": "ellipse", "name": "dot", "x": 12, "y": 12, "width": 2, "height": 2},
        {"type": "curve", "name": "rule", "path": "M 0 15 L 100 15"},
        {"type": "rectangle", "name": "sky", "x": 30, "y": 0, "width": 50, "height": 20,
         "fill": {"fountain": "linear", "stops": ["CMYK,USER,100,0,0,0,0", "CMYK,USER,0,0,0,0,0"]}}]})");
    // The tool covers 10 to 40 both ways. It misses "away", which has to disappear from the group,
    // while the rest keep their order.
    const Shapes cut = Unwrapped(Wrapped(Rectangle(10, 10, 30, 30)).Intersect(Wrapped(group), false, false))
                           ->members.Items();
    ASSERT_THAT(Names(cut), ElementsAre("photo", "dot", "rule", "sky"));
    EXPECT_EQ(PageShapes().size(), 1u);
    EXPECT_THAT(Place(cut[0]), Is(10, 10, 10, 10));
    // 200 pixels over 20 mm are 254 dpi, and the part that is left must not be resampled.
    EXPECT_NEAR(cut[0]->As<BitmapBody>()->Resolution(cut[0]->State().matrix).x, 254, 1e-6);
    // The dot lies wholly inside the tool, so its outline must come through unchanged, not merely
    // similar.
    EXPECT_EQ(cut[1]->Contours(), group->members[2]->Contours());
    EXPECT_THAT(Place(cut[2]), Is(10, 15, 30, 0));
    EXPECT_THAT(Place(cut[3]), Is(30, 10, 10, 10));
    // The cut sky holds the full 50 x 20 rectangle as contents, so its fountain still runs over
    // the old length and is not squeezed into the 10 mm that show.
    EXPECT_THAT(Place(cut[3]->contents.Items()), Is(30, 0, 50, 20));
}

TEST_F(Shaping, AContourKeepsItsDistanceFromCurvesHolesLinesAndGlyphs) {
    Path washer = EllipsePath({}, 30, 30);
    washer.Append(EllipsePath({}, 20, 20));
    constexpr double kPi = std::numbers::pi;
    // Outwards the rim grows from 30 to 33 while the hole shrinks from 20 to 17; a negative
    // distance does the opposite.
    EXPECT_NEAR(Area(ContourAround(washer, 3)), kPi * (33 * 33 - 17 * 17), 0.5);
    EXPECT_NEAR(Area(ContourAround(washer, -3)), kPi * (27 * 27 - 23 * 23), 0.5);
    // An open line gets a band on both sides, 10 x 4 = 40, and two half circles of radius 2 at its
    // ends.
    EXPECT_NEAR(Area(ContourAround(LinePath({}, {10, 0}), 2)), 40 + 4 * kPi, 0.05);

    const Path text =
        Draw(R"({"type": "text", "x": 10, "y": 20, "text": "印前 Brisel 8", "size": 48})")->Contours();
    for (const double distance : {0.3, 3.0}) {
        const Path contour = ContourAround(text, distance);
        EXPECT_NEAR(contour.Bounds().Width(), text.Bounds().Width() + 2 * distance, 0.01);
        // Bounds alone would miss an error inside, so the nodes themselves must lie at the
        // distance from the text.
        for (const Subpath& subpath : contour.subpaths)
            for (const Node& node : subpath.nodes) ASSERT_NEAR(text.DistanceTo(node.at), distance, 0.005);
    }
}

TEST_F(Shaping, AContourRoundAComplexOutlineIsWholeAndARunawayOneIsRefused) {
    // 300 teeth, each 0.5 mm wide and as far apart, on a base 1 mm high.
    Path comb;
    Subpath& edge = comb.MoveTo({0, 0});
    for (int i = 0; i < 300; ++i)
        for (const Point corner : {Point{0, 10}, {0.5, 10}, {0.5, 1}, {1, 1}})
            edge.LineTo(corner + Point{i * 1.0, 0});
    edge.LineTo({300, 0});
    edge.Close();
    const struct {
        double distance;
        std::vector<double> bounds;
    } cases[] = {{0.2, {-0.2, -0.2, 300.2, 10.2}}, {3, {-3, -3, 303, 13}}, {-0.2, {0.2, 0.2, 299.8, 9.8}}};
    // At 0.2 mm the gaps of 0.5 mm stay open by 0.1 mm; at 3 mm they close. At -0.2 mm the teeth
    // thin to 0.1 mm and must still hang together as one outline.
    for (const auto& [distance, bounds] : cases) {
        SCOPED_TRACE(distance);
        const Path contour = ContourAround(comb, distance);
        const Box box = contour.Bounds();
        EXPECT_EQ(contour.subpaths.size(), 1);
        EXPECT_THAT((Measures{{box.left, box.bottom, box.right, box.top}}), IsNear(bounds, 0.005));
        // A node nearer than the distance would be a loop that should have been removed.
        for (const Node& node : contour.subpaths.at(0).nodes)
            ASSERT_NEAR(comb.DistanceTo(node.at), std::abs(distance), 0.005);
    }

    // 20,000 random lines form almost 200 million pairs that might cross.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> anywhere(0, 100);
    Subpath scribble{.closed = true};
    for (int i = 0; i < 20'000; ++i) scribble.LineTo({anywhere(random), anywhere(random)});
    EXPECT_THAT([&] { ContourAround({{scribble}}, 3); }, ThrowsMessage<Error>(HasSubstr("too often")));
    Subpath track;
    // The zigzag never crosses itself, so it is the sheer number of two million segments, 0.01 mm
    // apart under a distance of 3 mm, that has to be refused.
    for (int i = 0; i <= 2'000'000; ++i) track.LineTo({i * 0.01, i % 2 * 0.01});
    EXPECT_THAT([&] { ContourAround({{track}}, 3); }, ThrowsMessage<Error>(HasSubstr("too complex")));
}

}  // namespace
}  // namespace workbench
