/*
 * Runs commands on a test document and compares the selection, stacking and shape state that
 * result. Hiding and showing share one convention: a hidden shape moves into a tiny locked
 * container named qzt_hide, which takes over its place in the stack, and showing takes the shape
 * out again. Work that spans pages or nested shapes is wrapped in ExpectOneUndoStep, because one
 * undo has to take all of it back.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

using testing::UnorderedElementsAre;
using SelectionActions = PluginTest;

TEST_F(SelectionActions, InvertWithinThePageTheGroupOrTheEditedContainer) {
    NewDocument();
    const ShapePtr a = Rectangle(0, 0, 9, 9), b = Rectangle(10, 0, 9, 9), c = Rectangle(20, 0, 9, 9),
                   d = Rectangle(30, 0, 9, 9);
    const ShapePtr group = GroupOf({a, b}), container = Clip(Rectangle(0, 0, 50, 50), {c, d});
    const auto inverse = [&](const Shapes& selection) {
        Select(selection);
        Command("反选对象");
        return Selection();
    };
    EXPECT_THAT(inverse({}), IsEmpty());
    EXPECT_THAT(inverse({group}), ElementsAre(container));
    EXPECT_THAT(inverse({group, container}), IsEmpty());
    // For a member of a group the range is the group, so the answer is its sibling and not the
    // rest of the page.
    EXPECT_THAT(inverse({a}), ElementsAre(b));
    // An open container narrows the range to its contents; the container and the group stay out of
    // the answer.
    Doc().ActivePage().BeginEditing(*container);
    EXPECT_THAT(inverse({c}), ElementsAre(d));
}

TEST_F(SelectionActions, HiddenObjectsComeBackInTheirPlaceOnEveryPage) {
    NewDocument();
    const ShapePtr first = Rectangle(10, 20, 30, 40, "first"), member = Rectangle(0, 0, 5, 5);
    GroupOf({member}, "group");
    AddPage();
    const ShapePtr second = Rectangle(1, 2, 3, 4, "second");
    const std::string before = Snapshot();
    Select(second);
    Command("隐藏对象");
    GoToPage(1);
    Select({first, member});
    ExpectOneUndoStep([&] { Command("隐藏对象"); });

    ASSERT_THAT(Names(PageShapes()), ElementsAre("qzt_hide", "group"));
    const ShapePtr container = PageShapes()[0];
    // The container is 0.001 wide and centred on the shape it hides: the centre is 10 + 30 / 2 =
    // 25, less half of 0.001 gives 24.9995.
    EXPECT_THAT(Place(container), IsNear({24.9995, 39.9995, 0.001, 0.001}, 1e-6));
    EXPECT_FALSE(container->Look().outline.Present());
    EXPECT_THAT(container->contents.Items(), ElementsAre(first));
    // Unlocking everything has to pass over the hiding container, or hidden artwork would become
    // open to edits.
    Command("全部解锁");
    EXPECT_TRUE(container->State().locked);

    ExpectOneUndoStep([&] { Command("全部显示"); });
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ActivePageNumber(), 1);
    // The selection reaches across pages here: second lies on page 2 while page 1 stays active.
    EXPECT_THAT(Selection(), UnorderedElementsAre(first, second));
}

TEST_F(SelectionActions, ShowAllFindsHiddenObjectsInContainersInsideTheEditedOne) {
    NewDocument();
    const ShapePtr hidden = Rectangle(10, 10, 5, 5, "hidden");
    const ShapePtr speck = Clip(Rectangle(12, 12, 0.001, 0.001, "qzt_hide"), {hidden});
    speck->Set(&ShapeState::locked, true);
    const ShapePtr inner = Clip(Rectangle(0, 0, 50, 50), {speck});
    const ShapePtr outer = Clip(Rectangle(0, 0, 60, 60), {inner});
    Doc().ActivePage().BeginEditing(*outer);
    ExpectOneUndoStep([&] { Command("全部显示"); });
    // The emptied container has to go, while the shape it held stays where it was drawn.
    EXPECT_FALSE(speck->InDocument());
    EXPECT_TRUE(hidden->InDocument());
    EXPECT_THAT(Place(hidden), Is(10, 10, 5, 5));
    EXPECT_THAT(Selection(), ElementsAre(hidden));
}

TEST_F(SelectionActions, UnlockAllSelectsWhatItFreedOnTheStartPage) {
    NewDocument();
    const ShapePtr elsewhere = Rectangle(0, 0, 5, 5);
    AddPage();
    const ShapePtr member = Rectangle(0, 0, 5, 5), group = GroupOf({member, Rectangle(9, 9, 5, 5)});
    Select({elsewhere, member, group});
    Command("锁定对象");
    EXPECT_TRUE(elsewhere->State().locked && member->State().locked && group->State().locked);
    ExpectOneUndoStep([&] { Command("全部解锁"); });
    EXPECT_FALSE(elsewhere->State().locked || member->State().locked || group->State().locked);
    // The shape on page 1 is unlocked too but not selected; member is listed beside the group that
    // holds it.
    EXPECT_THAT(Selection(), ElementsAre(member, group));
    EXPECT_EQ(ActivePageNumber(), 2);
}

TEST_F(SelectionActions, PictureOverprintMultiplies) {
    NewDocument();
    const ShapePtr shape = Rectangle(0, 0, 5, 5);
    Select(shape);
    ExpectOneUndoStep([&] { Command("图片叠印"); });
    const Transparency& lens = shape->Look().transparency;
    // At 0 percent nothing fades, so the merge mode alone changes how the shape prints.
    EXPECT_EQ(std::tuple(lens.type, lens.percent, lens.appliedTo, lens.mergeMode),
              std::tuple(TransparencyType::Uniform, 0, AppliedTo::FillAndOutline, MergeMode::Multiply));
}

}  // namespace
}  // namespace workbench
