/*
 * Runs page commands and checks where shapes end up, which page is active afterwards and whether
 * the work makes one undo step. Most tests spread shapes over several pages and start from a page
 * that holds none of them. Pasting takes its target from clicks queued on the host's desk, and
 * calls of the host are made to fail where a command must cope with that.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

using PageActions = PluginTest;

TEST_F(PageActions, GroupAndUngroupWhatLiesOnEachPage) {
    NewDocument();
    Rectangle(0, 0, 9, 9, "a");
    Rectangle(-50, 0, 9, 9, "beside");
    // "b" spans -5 to 4 and so reaches into the page, which is enough to be grouped, while
    // "beside" ends at -41 and is left out.
    Select(Rectangle(-5, 0, 9, 9, "b"));
    Command("快捷功能").Press("加辅助线");
    AddPage();
    AddPage(100, 100);
    Rectangle(0, 0, 9, 9, "c");
    GoToPage(2);

    ExpectOneUndoStep([&] { Command("一键群组"); });
    EXPECT_THAT(Guides(), IsEmpty());
    ASSERT_THAT(Names(PageShapes(1)), ElementsAre("beside", ""));
    EXPECT_THAT(Names(PageShapes(1)[1]->members.Items()), ElementsAre("a", "b"));
    EXPECT_EQ(PageShapes(3).at(0)->Type(), ShapeType::Group);
    EXPECT_EQ(ActivePageNumber(), 2);

    ExpectOneUndoStep([&] { Command("一键解散"); });
    EXPECT_THAT(Names(PageShapes(1)), ElementsAre("beside", "a", "b"));
    EXPECT_THAT(Names(PageShapes(3)), ElementsAre("c"));

    // Guides that cannot be cleared do not stop it.
    FailCalls("Page.GuidesLayer");
    Command("一键群组");
    EXPECT_THAT(Names(PageShapes(1)), ElementsAre("beside", ""));
}

TEST_F(PageActions, AutoPaginateGivesEachObjectAPageOfItsSize) {
    // With a single page the objects use that page too, so there are 3 in the end. With four pages
    // and the second active, three more are inserted after it: 4 + 3 = 7, starting at page 3.
    for (const auto& [pages, firstNew] : {std::pair(1, 1), {4, 3}}) {
        NewDocument();
        for (int i = 1; i < pages; ++i) AddPage();
        GoToPage(std::min(pages, 2));
        // The last object is a level line without any height, which must get its page as well.
        const Shapes objects{Rectangle(50, 50, 30, 20), Rectangle(0, 0, 10, 40),
                             Draw(R"({"type": "curve", "path": "M 0 0 L 9 0"})")};
        Select(objects);
        ExpectOneUndoStep([&] { Command("自动分页"); });
        EXPECT_EQ(Doc().Pages().size(), pages == 1 ? 3u : 7u);
        EXPECT_EQ(ActivePageNumber(), 1);
        for (int i = 0; i < 3; ++i) EXPECT_THAT(PageShapes(firstNew + i), ElementsAre(objects[i]));
        GoToPage(firstNew + 1);
        EXPECT_THAT(PageSize(), Is(10, 40));
        EXPECT_THAT(Place(objects[1]), Is(0, 0, 10, 40));
    }
}

TEST_F(PageActions, LockContainersReachesNestedOnesOnEveryPage) {
    NewDocument();
    const ShapePtr inner = Clip(Rectangle(0, 0, 5, 5), {Rectangle(0, 0, 9, 9)});
    const ShapePtr outer = Clip(Rectangle(0, 0, 5, 5), {GroupOf({inner})});
    // Unlocked by hand first, so that the lock found at the end comes from the command.
    for (const ShapePtr& container : {inner, outer}) container->Set(&ShapeState::contentsLocked, false);
    AddPage();
    ExpectOneUndoStep([&] { Command("锁定容器"); });
    EXPECT_TRUE(inner->State().contentsLocked && outer->State().contentsLocked);
}

TEST_F(PageActions, PasteAtPointCentresOnTheClickAndNeedsAClickAndAClipboard) {
    NewDocument();
    const ShapePtr original = Rectangle(0, 0, 40, 20);
    const std::string before = Snapshot();
    // Two clicks serve three tries. The clipboard is empty at the first, and after that the paste
    // itself is made to fail.
    host.desk.clicks = {{100, 50}, {100, 50}};
    Command("指定粘贴");
    host.application.Copy({original});
    FailCalls("Layer.Paste");
    Command("指定粘贴");
    Command("指定粘贴");
    EXPECT_EQ(Snapshot(), before);
    // The batch mode must be off again even though the command failed halfway.
    EXPECT_FALSE(host.application.batchMode);

    host.desk.clicks = {{100, 50}};
    Doc().referencePoint = ReferencePoint::BottomRight;
    ExpectOneUndoStep([&] { Command("指定粘贴"); });
    // The copy is centred whatever the reference point: 100 - 40 / 2 = 80 and 50 - 20 / 2 = 40.
    EXPECT_THAT(Place(Selection()), Is(80, 40, 40, 20));
}

}  // namespace
}  // namespace workbench
