/*
 * Runs actions that tidy or change a whole document, some through their command names and some by
 * calling the brisel functions directly. The tests set up layers, pages, views or a list of
 * prepared clicks on the host's desk, run the action, and then read the shapes and layers back
 * from the document.
 */
#include "quick/quick.h"
#include "support/automation_fixture.h"

namespace workbench {
namespace {

using DocumentActions = AutomationTest;

TEST_F(DocumentActions, MergeLayersKeepsEveryShapeInItsOrder) {
    Rectangle(0, 0, 1, 1, "a");
    Rectangle(0, 0, 1, 1, "b");
    // The layer is hidden and locked, and its shape must still be merged. It becomes the active
    // layer, so "c" is drawn on it.
    Doc().ActivePage().AddLayer({.name = "Qzt_合并", .visible = false, .editable = false});
    Rectangle(0, 0, 1, 1, "c");
    AddPage();
    Doc().ActivePage().Layers()[0]->Set(&LayerState::name, "alone");
    GoToPage(1);
    ExpectOneUndoStep([&] { Command("合并图层"); });
    ASSERT_EQ(Doc().PageAt(1).Layers().size(), 1u);
    // The first layer's name survives, and the rest of its state is the default.
    EXPECT_EQ(Doc().PageAt(1).Layers()[0]->State(), LayerState{"图层 1"});
    EXPECT_THAT(Names(PageShapes(1)), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Doc().PageAt(2).Layers()[0]->State().name, "alone");
    // The merge was started on page 1 and leaves page 2 active, whose layer it did not touch.
    EXPECT_EQ(ActivePageNumber(), 2);
}

TEST_F(DocumentActions, QuickUndoAndRedoStepThroughTheHistory) {
    const ShapePtr shape = Rectangle(0, 0, 5, 5);
    Select(shape);
    Command("锁定对象");
    // Selected again, so that the empty selection below is the work of the undo command.
    Select(shape);
    Command("快速还原");
    EXPECT_FALSE(shape->State().locked);
    EXPECT_THAT(Selection(), IsEmpty());
    Command("快速重做");
    EXPECT_TRUE(shape->State().locked);
}

// Only those that the operator could pick: a locked shape and those on a hidden or locked layer stay.
TEST_F(DocumentActions, OnlyShapesThatLieOffThePageGoToTheDesktop) {
    Rectangle(10, 10, 5, 5, "locked")->Set(&ShapeState::locked, true);
    Rectangle(10, -50, 5, 5, "locked below")->Set(&ShapeState::locked, true);
    // From -4 with a width of 5 it still covers the page between 0 and 1, so it stays. The next
    // one merely touches the page's edge and has to go.
    Rectangle(-4, 10, 5, 5, "reaching in");
    Rectangle(210, 10, 5, 5, "abutting");
    Rectangle(10, -50, 5, 5, "below");
    for (const LayerState& closed :
         {LayerState{.name = "hidden", .visible = false}, LayerState{.name = "fixed", .editable = false}}) {
        Doc().ActivePage().AddLayer(closed);
        Rectangle(10, -50, 5, 5, closed.name.c_str());
    }
    brisel::OffPageToDesktop();
    EXPECT_THAT(Names(PageShapes()),
                testing::UnorderedElementsAre("locked", "locked below", "reaching in", "hidden", "fixed"));
    EXPECT_THAT(Names(Doc().SpecialLayer(LayerKind::Desktop).shapes.Items()),
                ElementsAre("abutting", "below"));
}

TEST_F(DocumentActions, ClickThenPasteNeedsAClickOnAShape) {
    host.application.Copy({Rectangle(10, 10, 20, 20, "frame", "")});
    // The first click hits nothing, the second falls inside the frame, which spans 10 to 30, and
    // the third call finds no click left. The counts are therefore 1, 2 and 2.
    host.desk.clicks = {{100, 100}, {20, 20}};
    for (const size_t count : {1, 2, 2}) {
        brisel::ClickThenPaste();
        EXPECT_EQ(PageShapes().size(), count);
    }
}

TEST_F(DocumentActions, DeletesEverySavedView) {
    Doc().savedViews = {"a", "b", "c"};
    brisel::DeleteSavedViews();
    EXPECT_THAT(Doc().savedViews, IsEmpty());
}

}  // namespace
}  // namespace workbench
