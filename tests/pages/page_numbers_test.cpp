/*
 * Drives the page-number window on small documents and reads the outcome back through Layout and
 * Place. BlankPages leaves a frame and a text selected as the model; generating turns that model
 * into the first number and adds copies labelled qPage. Quick restore goes by that label, which is
 * why the first number survives it and can serve as the next model. Window settings outlast the
 * documents a test builds, so later steps in a test depend on earlier ticks and entries.
 */
#include "pages/pages_fixture.h"

namespace workbench {
namespace {

constexpr int kPrefix = 4193, kFirst = 4194, kSuffix = 4195, kInterval = 4196, kCopies = 4197, kLeft = 4199,
              kRightBottom = 4202;

class PageNumbers : public PagesTest {
protected:
    // The model is a text in a frame 30 mm wide.
    void BlankPages(int count, int modelPage, double x = 20) {
        NewDocument();
        for (int i = 1; i < count; ++i) AddPage();
        GoToPage(modelPage);
        // The frame is selected first and the text second; the quick-restore test below picks them
        // out of the selection by these positions.
        Select({Rectangle(x, 10, 30, 12), Draw(R"({"type": "text", "y": 13, "text": "0", "size": 9, "x": )" +
                                               std::to_string(x + 5) + "}")});
    }
};

TEST_F(PageNumbers, RunFromTheModelsPageByIntervalAndCopies) {
    const ToolDriver window = Command("生成页码");
    // An interval of 1 leaves one page between numbers. Copies ask for further numbers, with pages
    // added to hold them: one page with 2 copies at interval 2 becomes 3 * (1 + 2) = 9 pages.
    const struct {
        int pages, start;
        const char *interval, *copies, *expected;
    } cases[] = {
        {5, 3, "0", "0", "||-1-|-2-|-3-"},
        {6, 1, "1", "0", "-1-||-2-||-3-|"},
        {2, 2, "0", "3", "|-1-|-2-|-3-|-4-"},
        {1, 1, "2", "2", "-1-|||-2-|||-3-||"},
        // The run would end before it starts: the model stays.
        {10, 10, "2", "2", "|||||||||0"},
    };
    for (const auto& row : cases) {
        BlankPages(row.pages, row.start);
        window.Set(kInterval, row.interval);
        window.Set(kCopies, row.copies);
        window.Press("生成页码");
        std::string texts = Layout();
        // Layout prints a copy's label ahead of its text. Six characters go each time, the label
        // and its space, so the table can list the numbers alone.
        for (size_t at; (at = texts.find("qPage ")) != texts.npos;) texts.erase(at, 6);
        EXPECT_EQ(texts, row.expected);
        EXPECT_EQ(ActivePageNumber(), row.start);
    }
}

TEST_F(PageNumbers, QuickRestoreLeavesOnlyTheFirstAsTheNextModel) {
    BlankPages(3, 1);
    // A braced list is evaluated from left to right, so the text is taken from the selection
    // before GroupOf runs. Frame and bar together reach from y = 8 to 22, hence the height of 14
    // below.
    Select({Selection()[1], GroupOf({Selection()[0], Rectangle(20, 8, 30, 1)})});
    const ToolDriver window = Command("生成页码");
    window.Set(kPrefix, "第");
    window.Set(kFirst, "9");
    window.Set(kSuffix, "页");
    ExpectOneUndoStep([&] { window.Press("生成页码"); });
    EXPECT_EQ(Layout(), "第9页|qPage 第10页|qPage 第11页");
    EXPECT_THAT(Place(PageShapes(3)), Is(20, 8, 30, 14));
    GoToPage(2);
    window.Press("快速还原");
    EXPECT_EQ(Layout(), "第9页||");
    EXPECT_EQ(ActivePageNumber(), 1);
}

// A number keeps its name under the tags of the overprint tools, and in a group or a container; a customer's
// name that only looks tagged is not a number.
TEST_F(PageNumbers, QuickRestoreFindsTheNumbersWhereverTheyLie) {
    NewDocument();
    Rectangle(10, 10, 5, 5, "qPage⟦*f@o⟧");
    Rectangle(20, 10, 5, 5, "qPage⟦x⟧");
    Rectangle(30, 10, 5, 5, "qPage⟦⟧");
    Rectangle(40, 10, 5, 5, "qPage2");
    GroupOf({Rectangle(50, 10, 5, 5, "in a number")}, "qPage");
    GroupOf({Rectangle(60, 10, 5, 5, "qPage"), Rectangle(70, 10, 5, 5, "beside")}, "frame");
    // This number lies in a container, which goes into a group inside the outer box; the next line
    // puts another directly in that box. Both have to go while the containers stay.
    const ShapePtr inner = Clip(Rectangle(90, 10, 5, 5, "inner box"), {Rectangle(90, 10, 2, 2, "qPage")});
    Clip(Rectangle(80, 10, 30, 5, "box"), {Rectangle(80, 10, 2, 2, "qPage⟦$o⟧"), GroupOf({inner})});
    AddPage();
    Rectangle(10, 10, 5, 5, "qPage⟦#f⟧");
    Rectangle(20, 10, 5, 5, "qPage");
    const ToolDriver window = Command("生成页码");
    ExpectOneUndoStep([&] { window.Press("快速还原"); });
    EXPECT_EQ(Layout(), "qPage⟦x⟧ qPage⟦⟧ qPage2 frame beside box inner box|");
    EXPECT_EQ(ActivePageNumber(), 1);
}

// The collector takes what the operator is working on: on a page where a container is being edited, its
// contents.
TEST_F(PageNumbers, QuickRestoreInAnEditedContainerTakesOnlyItsNumbers) {
    NewDocument();
    Rectangle(10, 10, 5, 5, "qPage");
    AddPage();
    Rectangle(10, 10, 5, 5, "qPage");
    const ShapePtr box = Clip(Rectangle(20, 10, 30, 5, "box"), {Rectangle(20, 10, 2, 2, "qPage")});
    // Page 1 has no container open, so its loose number goes; on page 2 the number in the box goes
    // and the loose one stays.
    Doc().ActivePage().BeginEditing(*box);
    const ToolDriver window = Command("生成页码");
    window.Press("快速还原");
    EXPECT_EQ(Layout(), "|qPage box");
}

TEST_F(PageNumbers, FacingPagesMirrorThePlace) {
    const ToolDriver window = Command("生成页码");
    window.Tick("生成对页");
    BlankPages(2, 1);
    AddPage(100, 100);
    GoToPage(1);
    window.Press("生成页码");
    // Odd pages mirror the model's 20 mm to the other edge: 210 - 20 - 30 = 160 here, and 100 - 20
    // - 30 = 50 on the small page 3.
    EXPECT_THAT(Place(PageShapes(1)), Is(160, 10, 30, 12));
    EXPECT_THAT(Place(PageShapes(2)), Is(20, 10, 30, 12));
    EXPECT_THAT(Place(PageShapes(3)), Is(50, 10, 30, 12));

    EXPECT_FALSE(window.Enabled(kLeft));
    window.Tick("固定位置");
    window.Tick("始码在左");
    window.Set(kLeft, "7.5");
    window.Set(kRightBottom, "4");
    BlankPages(2, 1, 150);
    window.Press("生成页码");
    // With fixed places the model's own x of 150 no longer counts. The left number takes the typed
    // 7.5, and the right one ends 12 mm from its edge: 210 - 12 - 30 = 168.
    EXPECT_THAT(Place(PageShapes(1)), Is(7.5, 12, 30, 12));
    EXPECT_THAT(Place(PageShapes(2)), Is(168, 4, 30, 12));

    window.Tick("同在一页");
    BlankPages(2, 1);
    window.Press("生成页码");
    EXPECT_EQ(Layout(), "-1- qPage -2-|qPage -3- qPage -4-");
    // The two numbers together reach from x = 7.5 to 168 + 30 = 198 and from y = 4 to 12 + 12 =
    // 24.
    EXPECT_THAT(Place(PageShapes(2)), Is(7.5, 4, 190.5, 20));
}

// On A4, A5 and A3 pages alike, a number keeps the model's distance from its page's lower-left corner.
TEST_F(PageNumbers, KeepTheirPlaceOnPagesOfEverySize) {
    const ToolDriver window = Command("生成页码");
    BlankPages(1, 1);
    AddPage(148, 210);
    AddPage(297, 420);
    GoToPage(1);
    window.Press("生成页码");
    EXPECT_EQ(Layout(), "-1-|qPage -2-|qPage -3-");
    for (const int page : {1, 2, 3}) EXPECT_THAT(Place(PageShapes(page)), Is(20, 10, 30, 12)) << page;
}

// Two numbers on a page belong to facing pages: greyed out, the box counts for nothing.
TEST_F(PageNumbers, OneNumberAPageWithoutFacingPagesWhateverTheSamePageBox) {
    const ToolDriver window = Command("生成页码");
    window.Tick("生成对页");
    window.Tick("同在一页");
    window.Untick("生成对页");
    EXPECT_FALSE(window.Enabled("同在一页"));
    BlankPages(4, 1);
    window.Press("生成页码");
    EXPECT_EQ(Layout(), "-1-|qPage -2-|qPage -3-|qPage -4-");
}

TEST_F(PageNumbers, Refusals) {
    const ToolDriver window = Command("生成页码");
    const auto generate = [&] { window.Press("生成页码"); };
    for (const char* interval : {"6", "-1", "1e300"}) {
        BlankPages(5, 1);
        window.Set(kInterval, interval);
        ExpectRefusal("间隔页数不能大于总页数！", generate);
    }
    window.Set(kInterval, "0");
    window.Tick("生成对页");
    // On a page 210 mm wide a 30 mm model touches the middle when it starts at 75; this one starts
    // at 80.
    BlankPages(2, 1, 80);
    ExpectRefusal("对页自定页码位置不能大于75", generate);
    // Grouping the same model hides its text one level down, and that is refused too.
    Select(GroupOf(PageShapes()));
    ExpectRefusal("选择的对象没有文字或对象群组（如文字对象群组，请先解散群组）！", generate);
}

}  // namespace
}  // namespace workbench
