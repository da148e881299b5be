/*
 * Replaces selected targets with copies of a source shape that the user clicks on the page. SetUp
 * draws the source and opens the window; ReplaceBySource selects the targets, queues a click and
 * presses the button, which uses that click to find the source. The tests check size, angle,
 * stacking and undo, and that the source is removed only after a copy was placed.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

class ReplaceObject : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
        source = Rectangle(100, 200, 10, 10, "source");
        window = Command("替换对象");
    }

    void ReplaceBySource(const Shapes& targets) {
        Select(targets);
        // The middle of the source at 100, 200 with size 10. The click is queued first because the
        // button asks for it while it is being pressed.
        host.desk.clicks.push_back({105, 205});
        window.Press("替换对象");
    }

    static ShapePtr Turned(const ShapePtr& shape, double degrees) {
        // Turning about the centre of the bounds keeps a rectangle's centre where it was, which
        // the expected places rely on.
        shape->Transform(Matrix::Rotation(degrees, shape->Bounds().Centre()));
        return shape;
    }

    ShapePtr source;
    ToolDriver window{host, nullptr};
};

TEST_F(ReplaceObject, CopiesTakeSizeAndAngleAsAsked) {
    // Width and height are those of the upright box around the turned copy. A 40 by 20 copy at 30
    // degrees is 40 * cos30 + 20 * 0.5 wide and 40 * 0.5 + 20 * cos30 high; fitted into 40 by 20,
    // the square source becomes 20 by 20.
    const double cos30 = std::sqrt(0.75);
    const struct {
        const char* sizing;
        bool takeAngle;
        double sourceAngle, targetAngle, width, height, angle;
    } cases[] = {
        {"大小不变", true, 20, 30, 10 * cos30 + 5, 10 * cos30 + 5, 30},
        {"强制大小", true, 20, 30, 40 * cos30 + 10, 20 * cos30 + 20, 30},
        {"强制大小", false, 90, 30, 40, 20, 90},
        {"适合对象", true, 0, 0, 20, 20, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // The source carries its angle over from the row before, so only the difference is added.
        Turned(source, row.sourceAngle - source->State().matrix.Angle());
        window.Tick(row.sizing);
        window.Tick("强制角度", row.takeAngle);
        ReplaceBySource({Turned(Rectangle(30, 40, 40, 20), row.targetAngle)});
        ASSERT_THAT(Names(Selection()), ElementsAre("source"));
        // Each target is centred on 50, 50, and its copy has to be as well.
        EXPECT_THAT(Place(Selection()), Is(50 - row.width / 2, 50 - row.height / 2, row.width, row.height));
        EXPECT_NEAR(Selection()[0]->State().matrix.Angle(), row.angle, 1e-6);
    }
    // The source and one copy per row; the targets are gone.
    EXPECT_EQ(PageShapes().size(), 1 + std::size(cases));
}

TEST_F(ReplaceObject, ALineIsFittedByItsLengthAndCentredOnALopsidedTarget) {
    Delete({source});
    // The line passes through 105, 205, so the usual click still hits it.
    Draw(
        R"({"type": "curve", "path": "M 100 205 L 110 205", "outline": {"colour": "RGB,USER,0,0,0", "width": 1}})");
    const ShapePtr wedge = Turned(Draw(R"({"type": "curve", "path": "M 0 0 L 40 0 L 0 20 Z"})"), 45);
    const Point centre = wedge->Bounds().Centre();
    window.Tick("适合对象");
    window.Untick("强制角度");
    ReplaceBySource({wedge});
    EXPECT_NEAR(Distance(BoundsOf(Selection()).Centre(), centre), 0, 1e-6);
    // A line without height can be scaled by its length alone, here from 10 to the wedge's 40.
    EXPECT_NEAR(BoundsOf(Selection()).Width(), 40, 1e-6);
}

TEST_F(ReplaceObject, CopiesTakeTheirTargetsPlacesInOneStep) {
    const ShapePtr loose = Rectangle(0, 0, 20, 20), other = Rectangle(0, 0, 5, 5, "other");
    const ShapePtr member = Rectangle(30, 0, 20, 20),
                   group = GroupOf({member, Rectangle(0, 0, 5, 5, "mate")}, "group");
    // This leaves its collection behind.
    Command("全部解锁");
    window.Untick("保留对象");
    // The source is itself a target here, yet the original has to disappear and leave only the two
    // copies.
    ExpectOneUndoStep([&] { ReplaceBySource({loose, source, member}); });
    EXPECT_EQ(Doc().history.LastStepName(), "替换对象");
    EXPECT_THAT(Names(PageShapes()), ElementsAre("source", "other", "group"));
    EXPECT_THAT(Names(group->members.Items()), ElementsAre("source", "mate"));
    EXPECT_THAT(Selection(), ElementsAre(PageShapes()[0], group->members[0]));
    // Copies of 10 by 10 centred on 10, 10 and 40, 10 together span x 5 to 45.
    EXPECT_THAT(Place(Selection()), Is(5, 5, 40, 10));
}

TEST_F(ReplaceObject, TheSourceStaysWhenNoCopyWasPlaced) {
    const ShapePtr target = Rectangle(0, 0, 20, 20), group = GroupOf({source});
    const std::string before = Snapshot();
    window.Untick("保留对象");
    // No target, a group that holds the source, and the source itself: none of these can take a
    // copy.
    for (const Shapes& targets : {Shapes{}, Shapes{group}, Shapes{source}}) ReplaceBySource(targets);
    Select(target);
    window.Press("替换对象");
    // This point misses both the target and the source.
    host.desk.clicks.push_back({150, 20});
    window.Press("替换对象");
    // Fails while the copy is being put in its place in the stack, so what was done up to then has
    // to be taken back.
    FailCalls("Shape.OrderFrontOf");
    ReplaceBySource({target});
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace workbench
