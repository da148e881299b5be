// Personalised paste and quick copy.
#include "support/fixture.h"

namespace workbench {
namespace {

using CustomPaste = PluginTest;

// The copied squares span 10 x 10, while the target is 40 x 20 turned by 90 degrees about its
// centre (70, 60), so it covers 20 x 40 from (60, 40). The pasted group must fill exactly that
// turned box.
TEST_F(CustomPaste, TakesTheSizeAngleAndPlaceOfATurnedTarget) {
    NewDocument();
    host.application.Copy({Rectangle(0, 0, 5, 5), Rectangle(5, 5, 5, 5)});
    const ShapePtr target =
        Draw(R"({"type": "rectangle", "x": 50, "y": 50, "width": 40, "height": 20, "rotation": 90})");
    Rectangle(0, 0, 1, 1, "above");
    Select(target);
    const ToolDriver window = Command("个性粘贴");
    for (const int option : {4112, 4113, 4117, 4123}) window.Tick(option);
    window.Untick("保留");
    ExpectOneUndoStep([&] { window.Press("当前选择"); });
    // Shapes are listed from back to front: the two copied rectangles, the pasted group, then
    // "above". Index 2 therefore means that the group took the target's place in the stack, and
    // with "保留" unticked the target itself is gone.
    ASSERT_EQ(PageShapes().size(), 4u);
    EXPECT_THAT(Place(PageShapes()[2]), Is(60, 40, 20, 40));
    EXPECT_EQ(PageShapes()[2]->members.size(), 2u);
}

TEST_F(CustomPaste, AClickFindsAMemberOrAnEmptyFrame) {
    NewDocument();
    host.application.Copy({Rectangle(0, 0, 4, 4)});
    const ShapePtr member = Rectangle(50, 50, 20, 20), group = GroupOf({member, Rectangle(0, 90, 5, 5)});
    Rectangle(100, 100, 20, 20, "frame", "");
    const ShapePtr grouped = Rectangle(150, 150, 20, 20, "grouped frame", "");
    GroupOf({GroupOf({grouped, Rectangle(140, 200, 5, 5)}), Rectangle(180, 150, 5, 5)}, "card");
    const ToolDriver window = Command("个性粘贴");
    for (const int option : {4118, 4122}) window.Tick(option);
    window.Untick("前面");
    // Each press uses up one click. The first hits a group member, the second the frame, the third
    // no shape at all and the fourth the frame two groups deep.
    host.desk.clicks = {{60, 60}, {110, 110}, {200, 280}, {160, 160}};
    ExpectOneUndoStep([&] { window.Press("指定对象"); });
    // The 4 x 4 copy is centred on the member's centre (60, 60), so it starts at 58. It comes
    // first in the group because "前面" is unticked, which puts it behind the member.
    EXPECT_THAT(Place(group->members[0]), Is(58, 58, 4, 4));
    for (int i = 0; i < 3; ++i) window.Press("指定对象");
    // The source, the group, the copy, its frame and the card make five. Copies for grouped shapes
    // land inside their groups, and the missed click adds nothing.
    ASSERT_EQ(PageShapes().size(), 5u);
    EXPECT_THAT(Place(PageShapes()[2]), Is(108, 108, 4, 4));
    // Behind the frame, in the group that holds it.
    ASSERT_EQ(grouped->Parent()->members.size(), 3u);
    EXPECT_THAT(Place(grouped->Parent()->members[0]), Is(158, 158, 4, 4));
}

TEST_F(CustomPaste, TheClickAndThePickComeBeforeItsUndoGroup) {
    NewDocument();
    host.application.Copy({Rectangle(0, 0, 4, 4)});
    GroupOf({Rectangle(50, 50, 20, 20), Rectangle(0, 90, 5, 5)});
    const ToolDriver window = Command("个性粘贴");
    Texts calls;
    // Records the undo calls in order and returns false, so that none of them is made to fail.
    host.server.sabotage = [&](uint64_t, std::string_view, std::string_view member) {
        if (member.find("Undo") != member.npos) calls.emplace_back(member);
        return false;
    };
    host.desk.clicks = {{200, 200}, {60, 60}};
    window.Press("指定对象");
    EXPECT_THAT(calls, IsEmpty());
    window.Press("指定对象");
    // The hook holds a reference to the local list, so it must be gone before the list is.
    host.server.sabotage = {};
    EXPECT_THAT(calls, ElementsAre("BeginUndoGroup", "EndUndoGroup")) << "the pick itself changes nothing";
    // A pick that changed the document and was then undone would leave a step to redo.
    EXPECT_FALSE(Doc().history.CanRedo());
}

TEST_F(CustomPaste, TheTargetStaysUnlessSomethingHasTakenItsPlace) {
    NewDocument();
    const ShapePtr target = Rectangle(0, 0, 5, 5);
    const ToolDriver window = Command("个性粘贴");
    window.Untick("保留");
    Select(target);
    window.Press("当前选择");
    // The selection is not renewed between the presses, so this one reports a missing object
    // instead of an empty clipboard.
    window.Press("当前选择");
    EXPECT_THAT(Messages(), ElementsAre("没有粘贴对象！", "请选择一个对象！"));
    host.application.Copy({target});
    Select(target);
    // With "保留" unticked a paste replaces the target, so the target may be deleted only once the
    // paste has succeeded.
    FailCalls("Layer.Paste");
    window.Press("当前选择");
    EXPECT_THAT(PageShapes(), ElementsAre(target));
}

class QuickCopy : public PluginTest {
protected:
    ToolDriver Open(int pages, int start) {
        NewDocument();
        for (int i = 1; i < pages; ++i) AddPage();
        GoToPage(start);
        Select(Rectangle(10, 20, 30, 40, "mark"));
        return Command("快速复制");
    }

    // How many shapes each page has.
    std::string Counts() const {
        // One digit a page, which reads correctly only while no page holds ten shapes or more.
        std::string counts;
        for (const PagePtr& page : Doc().Pages()) counts += std::to_string(page->AllShapes().size());
        return counts;
    }
};

TEST_F(QuickCopy, FollowsThePagePlanAndIsTakenBackOnce) {
    // Without an interval, 0 copies to every later page, and 3 makes three copies, adding pages 7
    // and 8 to a document of six. An interval of 3 leaves three pages free between copies: 1, 5,
    // 9.
    const std::tuple<int, int, bool, const char*, const char*> cases[] = {
        {5, 3, false, "0", "00111"}, {6, 5, false, "3", "00001111"}, {10, 1, true, "3", "1000100010"}};
    for (const auto& [pages, start, interval, number, counts] : cases) {
        const ToolDriver window = Open(pages, start);
        const std::string before = Snapshot();
        window.Tick("间隔", interval);
        window.Set(interval ? 4191 : 4193, number);
        window.Press("快速复制");
        EXPECT_EQ(Counts(), counts);
        EXPECT_EQ(ActivePageNumber(), start);
        // Page 5 carries the shape in all three plans.
        EXPECT_THAT(Place(PageShapes(5)), Is(10, 20, 30, 40));
        window.Press("快速还原");
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(window.Enabled("快速还原"));
    }
}

// A copy on a page of another size keeps its distance from that page's lower-left corner.
TEST_F(QuickCopy, KeepsItsPlaceOnPagesOfEverySize) {
    NewDocument();
    AddPage(148, 210);
    AddPage(297, 420);
    GoToPage(1);
    Select(Rectangle(10, 20, 30, 40, "mark"));
    Command("快速复制").Press("快速复制");
    EXPECT_EQ(Counts(), "111");
    for (const int page : {1, 2, 3}) EXPECT_THAT(Place(PageShapes(page)), Is(10, 20, 30, 40)) << page;
}

TEST_F(QuickCopy, ARefusalLeavesNothingToTakeBack) {
    for (const char* interval : {"12", "-1"}) {
        const ToolDriver window = Open(10, 1);
        window.Tick("间隔");
        window.Set(4191, interval);
        window.Press("快速复制");
        EXPECT_THAT(Messages(), ElementsAre("间隔页数不能大于总页数！"));
        EXPECT_FALSE(window.Enabled("快速还原"));
    }
    const ToolDriver window = Open(2, 1);
    Select(GroupOf(Selection()));
    window.Tick("容器");
    window.Press("快速复制");
    EXPECT_THAT(Messages(), ElementsAre("当选择了置入容器时，只能选择单个物件！"));
    EXPECT_EQ(Counts(), "10");
}

TEST_F(QuickCopy, ClipsSendsBackAndGroupsOnEveryPage) {
    const ToolDriver window = Open(2, 1);
    // Page 1 comes last so that the page with the selected mark is active for the press.
    for (const int page : {2, 1}) {
        GoToPage(page);
        Rectangle(0, 0, 99, 99, "art");
        SendToEnd({Rectangle(-50, 0, 5, 5, "beside")}, Side::Behind);
    }
    for (const char* option : {"容器", "置底", "群组"}) window.Tick(option);
    ExpectOneUndoStep([&] { window.Press("快速复制"); });
    for (const int page : {1, 2}) {
        // The unnamed group lies behind "beside", which was itself sent to the back before. Only
        // "art" overlaps the mark, so only it is clipped into it.
        ASSERT_THAT(Names(PageShapes(page)), ElementsAre("", "beside"));
        EXPECT_THAT(Names(PageShapes(page)[0]->members[0]->contents.Items()), ElementsAre("art"));
    }
}

}  // namespace
}  // namespace workbench
