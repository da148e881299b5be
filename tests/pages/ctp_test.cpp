// The plate list, and positioning on the plate.
#include <fstream>

#include "formats/files.h"
#include "pages/pages_fixture.h"

namespace workbench {
namespace {

// The four edges have to stay consecutive and in this order: a row's edge minus kTop indexes the
// table of directions in the placement test.
constexpr int kTop = 5368, kRight = 5369, kBottom = 5370, kLeft = 5371, kPlate = 5372, kGripper = 5373,
              kExtra = 5391, kShift = 5392, kVersion = 5388, kColourMode = 5389, kFirstPage = 4446;

using Ctp = PagesTest;

TEST_F(Ctp, WithoutSettingsOffersTwoPlatesAndStoresItsChoicesOnClosing) {
    NewDocument();
    const ToolDriver window = Command("CTP出版");
    EXPECT_EQ(window.RowsOf(kPlate), (ToolDriver::Rows{{"1030*790 48"}, {"1030*790 43"}}));
    EXPECT_EQ(window.Text(kPlate) + window.Text(kGripper) + window.Text(kVersion) + window.Text(kColourMode),
              "06.0CMYK");
    EXPECT_TRUE(window.Ticked("当前页"));
    // The number after the blank is the gripper, and choosing a plate copies it into its own
    // field.
    window.Choose(kPlate, "1030*790 43");
    EXPECT_EQ(window.Text(kGripper), "43");
    window.Choose(kVersion, "PDF/X-3");
    window.Tick("加色块");
    window.Close();
    EXPECT_EQ(Setting("CtpDg", "Ver") + Setting("CtpDg", "Add_Sk") + Setting("CtpDg", "Add_Lg"), "110");
    EXPECT_EQ(Setting("CtpDg", "pgL") + Setting("CtpDg", "pgC") + Setting("CtpDg", "pgZ"), "010");
}

TEST_F(Ctp, ThePlateListOpensReversedAndIsStoredAsShown) {
    NewDocument();
    SetSetting("CtpDg", "板材", "选择CTP板材|510*400 30|");
    // Reversing brings 510*400 30 to the top, and its gripper is shown at once. Pressing + then
    // writes the list in the shown order with the new plate last, so the stored order is turned
    // round as well.
    const ToolDriver window = Command("CTP出版");
    EXPECT_EQ(window.Text(kGripper), "30");
    window.Set(kPlate, "745*605 50");
    window.Press("+");
    EXPECT_EQ(Setting("CtpDg", "板材"), "510*400 30|选择CTP板材|745*605 50|");
    // The first entry is a prompt and survives its removal; 510*400 30 goes. The extra press after
    // the loop must not take another plate with it.
    for (const char* plate : {"选择CTP板材", "510*400 30"}) {
        window.Choose(kPlate, plate);
        window.Press("-");
    }
    window.Press("-");
    EXPECT_EQ(Setting("CtpDg", "板材"), "选择CTP板材|745*605 50|");
}

// Gripper 48 and extra 2 keep the artwork 50 from the gripper edge: its top is at 790 - 50 = 740,
// or its lower edge at 50. The shift of 6 moves it by half: (1030 - 200) / 2 = 415 becomes 412 at
// the top and 418 at the bottom. The mark stands 5 beside the artwork, and the side called left
// turns with the gripper: 612 + 5 = 617 at the top, 418 - 5 - 10 = 403 at the bottom.
TEST_F(Ctp, PlacesArtworkAndMarkByTheGripperEdge) {
    // With the colour block above it the mark is 10 by 55.
    SetSetting("CtpDg", "板材", "1030*790 48|");
    std::ofstream(ToPath(Scratch("拉归线.cdr")))
        << R"({"pages": [{"width": 50, "height": 50, "layers": [{"shapes": [
        {"type": "rectangle", "x": 3, "y": 4, "width": 10, "height": 30}]}]}]})";
    const ToolDriver window = Command("CTP出版");
    window.Set(kExtra, "2");
    window.Set(kShift, "6");
    window.Tick("加拉规线");
    window.Tick("加色块");
    const struct {
        int edge;
        bool layOnLeft;
        Point artwork, mark;
    } cases[] = {
        {kTop, true, {412, 740}, {617, 670}},    {kTop, false, {412, 740}, {397, 670}},
        {kRight, true, {540, 568}, {620, 463}},  {kRight, false, {540, 568}, {620, 583}},
        {kBottom, true, {418, 150}, {403, 120}}, {kBottom, false, {418, 150}, {623, 120}},
        {kLeft, true, {50, 562}, {120, 577}},    {kLeft, false, {50, 562}, {120, 457}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.edge);
        NumberedPages(1, 200, 100);
        window.Tick(row.edge);
        window.Tick("左拉规", row.layOnLeft);
        ExpectOneUndoStep([&] { window.Press("CTP定位"); });
        const bool upright = row.edge == kLeft || row.edge == kRight;
        EXPECT_THAT(PageSize(), upright ? Is(790, 1030) : Is(1030, 790));
        ASSERT_EQ(PageShapes().size(), 2u);
        EXPECT_THAT(Place(PageShapes()[0]), Is(row.artwork.x, row.artwork.y - 100, 200, 100));
        const ShapePtr mark = PageShapes()[1];
        EXPECT_THAT(Place(mark), upright ? Is(row.mark.x, row.mark.y - 10, 55, 10)
                                         : Is(row.mark.x, row.mark.y - 55, 10, 55));
        // The block points away from the gripper.
        const Point block = mark->members[1]->Bounds().Centre(), lay = mark->members[0]->Bounds().Centre();
        // One signed distance for each edge, positive when the block lies further from the gripper
        // than the lay mark. The 30 is made up of half the lay mark, 15, a gap of 5 and half the
        // block, 10.
        const double away[] = {lay.y - block.y, lay.x - block.x, block.y - lay.y, block.x - lay.x};
        EXPECT_NEAR(away[row.edge - kTop], 30, 0.001);
        EXPECT_EQ(mark->members[1]->Look(), Style{Fill::Uniform(Colour::Cmyk(0, 100, 0, 0))});
    }
}

TEST_F(Ctp, OnTheActivePageOnlyTheSelectionIsPlaced) {
    SetSetting("CtpDg", "板材", "500*400 30|");
    NumberedPages(2, 200, 100);
    Select(Rectangle(0, 0, 50, 20));
    const ToolDriver window = Command("CTP出版");
    window.Tick("加拉规线");
    window.Press("CTP定位");
    ASSERT_EQ(PageShapes().size(), 2u) << "there is no template for a mark";
    // The unselected shape keeps its place about the centre as the page grows to 500 by 400. The
    // selected one is centred at (500 - 50) / 2 = 225 and rests on the gripper's 30.
    EXPECT_THAT(Place(PageShapes()[0]), Is(150, 150, 200, 100));
    EXPECT_THAT(Place(PageShapes()[1]), Is(225, 30, 50, 20));
    EXPECT_THAT(SizeOfPage(2), Is(200, 100));
}

// Without a stored position the window ticks the active page as well as what is stored.
TEST_F(Ctp, ASelectionDoesNotKeepTheOtherPagesOffTheirGripper) {
    SetSetting("CtpDg", "板材", "500*400 30|");
    SetSetting("CtpDg", "pgL", "1");
    NumberedPages(2, 200, 100);
    // Only one page holds selected shapes; the other must have its own shape placed all the same.
    Select(PageShapes());
    Command("CTP出版").Press("CTP定位");
    for (const int page : {1, 2}) EXPECT_THAT(Place(PageShapes(page)), Is(150, 30, 200, 100));
}

// The origin stays where it was set, so every page of another size has to be measured afresh.
TEST_F(Ctp, PagesOfThreeSizesEachLieByTheGripper) {
    SetSetting("CtpDg", "板材", "500*400 30|");
    SetSetting("CtpDg", "pgL", "1");
    NewDocument(200, 100);
    Rectangle(0, 0, 200, 100);
    AddPage(300, 150);
    Rectangle(20, 30, 100, 50);
    AddPage(120, 250);
    Rectangle(0, 0, 120, 250);
    // Starting on the middle page shows that the active page's size is not used for the others.
    // Each shape is centred by its own width: (500 - 100) / 2 = 200, (500 - 120) / 2 = 190.
    GoToPage(2);
    Command("CTP出版").Press("CTP定位");
    const testing::Matcher<Measures> expected[] = {Is(150, 30, 200, 100), Is(200, 30, 100, 50),
                                                   Is(190, 30, 120, 250)};
    for (const int page : {1, 2, 3}) {
        EXPECT_THAT(SizeOfPage(page), Is(500, 400)) << page;
        EXPECT_THAT(Place(PageShapes(page)), expected[page - 1]) << page;
    }
}

TEST_F(Ctp, AllPagesPassesOverBlankOnes) {
    SetSetting("CtpDg", "T", "200");
    SetSetting("CtpDg", "pgL", "1");
    NumberedPages(2, 200, 100);
    AddPage();
    const ToolDriver window = Command("CTP出版");
    // The last two texts hold readable numbers that are too large, and they get the same refusal
    // as the malformed ones.
    for (const char* plate : {"", "500 400*3", "500*", "500*abc", "1e300*400", "500*5e8"}) {
        window.Set(kPlate, plate);
        ExpectRefusal("没有择板材！或板材格式错误！", [&] { window.Press("CTP定位"); });
    }
    // Without a number after the size the gripper is 0, hence y = 0 below.
    window.Set(kPlate, "500*400");
    window.Press("CTP定位");
    for (const int page : {1, 2}) EXPECT_THAT(Place(PageShapes(page)), Is(150, 0, 200, 100));
    // The blank page is still the active one and keeps its size.
    EXPECT_THAT(PageSize(), Is(210, 297));
}

TEST_F(Ctp, AWrongCustomRangeStopsEveryButton) {
    SetSetting("CtpDg", "T", "200");
    SetSetting("CtpDg", "pgZ", "1");
    NumberedPages(3);
    const ToolDriver window = Command("CTP出版");
    SetWindowTextW(window.Find(kFirstPage), L"2");
    // This plate is well formed and not yet listed, so + would add it if the range were not
    // checked first.
    window.Set(kPlate, "999*888");
    const ToolDriver::Rows plates = window.RowsOf(kPlate);
    const std::string stored = Setting("CtpDg", "板材");
    for (const char* button : {"CTP定位", "发布PDF", "PDF", "+", "-"}) {
        ExpectRefusal("请输入正确页码!", [&] { window.Press(button); });
        EXPECT_EQ(window.RowsOf(kPlate), plates) << button;
        EXPECT_EQ(Setting("CtpDg", "板材"), stored) << button;
    }
}

}  // namespace
}  // namespace workbench
