// The shape collector and the point picks.
#include "support/automation_fixture.h"

namespace workbench {
namespace {

using brisel::Collect;

// Nests one of each kind: group holds member and container, container clips inner, and inner holds
// content. Along x, member covers 0 to 40, container 50 to 90 and content 60 to 70, so a point can
// be chosen that hits exactly one level.
class Collector : public AutomationTest {
protected:
    void SetUp() override {
        AutomationTest::SetUp();
        container = Clip(Rectangle(50, 0, 40, 40, "container"),
                         {GroupOf({Rectangle(60, 10, 10, 10, "content")}, "inner")});
        // Cleared so that the lock found after a collection in the first test must come from
        // collecting.
        container->Set(&ShapeState::contentsLocked, false);
        group = GroupOf({container, Rectangle(0, 0, 40, 40, "member")}, "group");
    }

    // The result arrives in the shared WorkShapes, so the names are read before another collection
    // replaces them.
    Texts Collected(Collect source) {
        brisel::CollectShapes(source);
        return NamesIn(brisel::WorkShapes.Range());
    }

    ShapePtr container, group;
};

TEST_F(Collector, ListsWhatIsInsideBeforeWhatHoldsIt) {
    EXPECT_THAT(Collected(Collect::Selection), IsEmpty());
    EXPECT_THAT(Collected(Collect::Page), ElementsAre("member", "content", "container"));
    EXPECT_TRUE(container->State().contentsLocked);
    // Unlike Page, this source lists the groups too, each after its last member: inner follows
    // content, and group closes the list.
    EXPECT_THAT(Collected(Collect::PageWithGroups),
                ElementsAre("member", "content", "inner", "container", "group"));

    Doc().ActivePage().AddLayer({"second"});
    Rectangle(0, 0, 1, 1, "above");
    EXPECT_THAT(Collected(Collect::Layer), ElementsAre("above"));
    // While a container is being edited, Page covers its contents alone.
    Doc().ActivePage().BeginEditing(*container);
    EXPECT_THAT(Collected(Collect::Page), ElementsAre("content"));
}

TEST_F(Collector, ReachesWhatAGroupClips) {
    // The group is now a container as well. What it clips comes after its members and before the
    // group itself.
    Clip(group, {Rectangle(0, 0, 5, 5, "clipped")});
    EXPECT_THAT(Collected(Collect::Page), ElementsAre("member", "content", "container", "clipped"));
    EXPECT_THAT(Collected(Collect::PageWithGroups),
                ElementsAre("member", "content", "inner", "container", "clipped", "group"));
}

TEST_F(Collector, GoesOnAfterAShapeThatFails) {
    // The failure costs only member, the first shape listed otherwise; container is still opened
    // and its content found.
    FailCalls("Shape.PowerClip");
    EXPECT_THAT(Collected(Collect::Page), ElementsAre("content", "container"));
}

TEST_F(Collector, PicksDescendWithoutChangingTheDocumentOrTheSelection) {
    const ShapePtr other = Rectangle(100, 100, 5, 5);
    const std::string before = Snapshot();
    Select(other);
    const auto picked = [&] { return Unwrapped(brisel::PickedShape)->State().name; };

    // The picks run inside an open undo group, after a change of the command's own, so a pick that
    // cleans up by undoing too much would also take back the move.
    brisel::ActiveDocument().BeginUndoGroup(L"command");
    Wrapped(other).Move(1, 0);
    EXPECT_TRUE(brisel::PickTopShapeAt({20, 20}));
    EXPECT_EQ(picked(), "group");
    // At height 15, x 20 lies in member, 85 in container but right of content, which ends at 70,
    // and 65 in content.
    for (const auto& [x, name] : {std::pair(20.0, "member"), {85, "container"}, {65, "content"}}) {
        EXPECT_TRUE(brisel::PickInnerShapeAt({x, 15}));
        EXPECT_EQ(picked(), name);
    }
    // A miss returns false and leaves the previous PickedShape in place.
    EXPECT_FALSE(brisel::PickInnerShapeAt({150, 200}));
    EXPECT_EQ(picked(), "content");
    brisel::ActiveDocument().EndUndoGroup();

    EXPECT_FALSE(brisel::EditingContainer());
    EXPECT_THAT(Selection(), ElementsAre(other));
    EXPECT_THAT(Place(other), Is(101, 100, 5, 5)) << "the command's own change stays";
    // One undo takes back the whole group. The match with the first snapshot shows that the picks
    // left nothing behind.
    Undo();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Collector, APickIntoAGroupLeavesTheOperatorsUndoAndRedoAlone) {
    const ShapePtr other = Rectangle(100, 100, 5, 5);
    // Closing the step here separates drawing from moving, so the undo below reverts just the move
    // and leaves one step to redo.
    Doc().history.EndStep();
    Wrapped(other).Move(1, 0);
    Doc().history.EndStep();
    Undo();
    const size_t steps = Doc().history.UndoSteps();

    EXPECT_TRUE(brisel::PickInnerShapeAt({20, 15}));
    EXPECT_EQ(Unwrapped(brisel::PickedShape)->State().name, "member");
    EXPECT_EQ(Doc().history.UndoSteps(), steps);
    ASSERT_TRUE(Doc().history.CanRedo());
    Doc().Redo();
    EXPECT_THAT(Place(other), Is(101, 100, 5, 5)) << "the operator's own step is redone";
    EXPECT_FALSE(Doc().history.CanRedo());
    // However the pick reaches inside, the group must end up with both members and its old place
    // in the page order.
    EXPECT_EQ(group->members.size(), 2u);
    EXPECT_EQ(PageShapes()[0], group);
}

TEST_F(Collector, APickPassesOverLockedMembersAndKeepsTheGroupThen) {
    // With member locked nothing else in the group lies at x 20, as container starts at 50. The
    // pick still succeeds, with the group as its result.
    for (const ShapePtr& member : group->members)
        if (member->State().name == "member") member->Set(&ShapeState::locked, true);
    EXPECT_TRUE(brisel::PickInnerShapeAt({20, 15}));
    EXPECT_EQ(Unwrapped(brisel::PickedShape)->State().name, "group");
}

}  // namespace
}  // namespace workbench
