// Single and mixed imposition, and the counts that follow the selection.
#include "impose/crop_marks.h"

namespace workbench {
namespace {

constexpr int kAcross = 6111, kGapAcross = 6112, kDown = 6113, kGapDown = 6114;

// Calling the helper again reaches the window that is already open, so a driver kept from an
// earlier call reads the new texts.
class StepAndRepeat : public PluginTest {
protected:
    ToolDriver WindowWith(const char* across, const char* down, const char* gapAcross = "0",
                          const char* gapDown = "0") {
        const ToolDriver window = Command("角线功能");
        window.Set(kAcross, across);
        window.Set(kDown, down);
        window.Set(kGapAcross, gapAcross);
        window.Set(kGapDown, gapDown);
        return window;
    }
};

// A step is size plus gap: 88.9 + 2.5 = 91.4 across and 50.8 + 0.35 = 51.15 down, so the second
// row stands at 300 - 51.15 = 248.85. The small rectangle inside the group must add no cuts at 20
// or 25.
TEST_F(StepAndRepeat, EveryCutOfAFractionalCardHasItsMark) {
    NewDocument(320, 450);
    const ShapePtr card = GroupOf({Rectangle(10, 300, 88.9, 50.8), Rectangle(20, 310, 5, 5)}, "card");
    Select(card);
    const ToolDriver window = WindowWith("3", "2", "2.5", "0.35");
    window.Tick("加角线");
    ExpectOneUndoStep([&] { window.Press("单一拼版"); });

    std::vector<Measures> cards;
    for (const ShapePtr& shape : PageShapes())
        if (shape->State().name == "card") cards.push_back(Place(shape));
    const auto at = [](double x, double y) { return Is(x, y, 88.9, 50.8); };
    EXPECT_THAT(cards, ElementsAre(at(10, 300), at(101.4, 300), at(192.8, 300), at(10, 248.85),
                                   at(101.4, 248.85), at(192.8, 248.85)));
    const MarkedCuts cuts(PageShapes());
    for (const Measures& edge : {cuts.top, cuts.bottom})
        EXPECT_THAT(edge, Is(10, 98.9, 101.4, 190.3, 192.8, 281.7));
    for (const Measures& edge : {cuts.left, cuts.right}) EXPECT_THAT(edge, Is(248.85, 299.65, 300, 350.8));
}

// The larger product of the upright and the turned page wins: a 90 by 50 card fits 2 x 5 = 10
// times on 210 by 297 and 3 x 4 = 12 times on 297 by 210. No gap follows the last card: (297 + 5)
// / (45 + 5) gives 6 rows, not 5. On equal products, as with the 400 wide card, the page stays
// upright.
TEST_F(StepAndRepeat, TheCountsFollowTheSelection) {
    const struct {
        double width, height;
        const char *gapAcross, *gapDown;
        bool keepDirection;
        const char *across, *down;
    } cases[] = {{60, 40, "0", "0", false, "3", "7"},    {90, 50, "0", "0", false, "3", "4"},
                 {90, 50, "0", "0", true, "2", "5"},     {100.5, 45, "0", "5", false, "2", "6"},
                 {29.7, 70, "0", "0", false, "10", "3"}, {100, 100, "0", "0", false, "2", "2"},
                 {400, 50, "0", "0", false, "0", "5"},   {50, 50, "-60", "abc", false, "0", "5"}};
    // One document serves all cases, so selecting must not turn the page itself: the third case
    // needs it upright to find 2 and 5.
    NewDocument();
    for (const auto& [width, height, gapAcross, gapDown, keepDirection, across, down] : cases) {
        const ToolDriver window = WindowWith("", "", gapAcross, gapDown);
        window.Tick("自动排满");
        window.Tick("按页面方向", keepDirection);
        Select(Rectangle(0.3, 0.7, width, height));
        EXPECT_THAT((Texts{window.Text(kAcross), window.Text(kDown)}), ElementsAre(across, down)) << width;
    }

    const ToolDriver window = WindowWith("8", "9");
    Select(Shapes{});
    EXPECT_FALSE(window.Enabled("单一拼版") || window.Enabled("混合拼版") || window.Enabled("生成角线"));
    Select(PageShapes());
    EXPECT_TRUE(window.Enabled("单一拼版") && window.Enabled("混合拼版") && window.Enabled("生成角线"));
    EXPECT_EQ(window.Text(kAcross), "8");
}

// 90 - 90 or 50 - 50 makes a step of zero, which yields no count. The second selection must then
// keep the typed 2 and 7 and also the turn found by the first: 14 cards on 297 by 210.
TEST_F(StepAndRepeat, ASizePlusGapOfNothingLeavesTheCountsAndTheTurn) {
    for (const auto& [gapAcross, gapDown] : {std::pair("-90", "0"), {"0", "-50"}}) {
        NewDocument();
        const ToolDriver window = WindowWith("", "");
        window.Tick("自动排满");
        const ShapePtr card = Rectangle(0.3, 0.7, 90, 50);
        Select(card);
        WindowWith("2", "7", gapAcross, gapDown);
        Select(card);
        window.Press("单一拼版");
        EXPECT_THAT((Texts{window.Text(kAcross), window.Text(kDown)}), ElementsAre("2", "7"));
        EXPECT_EQ(PageShapes().size(), 14u);
        EXPECT_THAT(PageSize(), Is(297, 210));
    }
}

TEST_F(StepAndRepeat, FillingTurnsThePageWhenMoreFitAndTheTurnOutlivesTheTick) {
    NewDocument();
    Select(Rectangle(0, 0, 90, 50));
    const ToolDriver window = Command("角线功能");
    window.Tick("自动排满");
    ExpectOneUndoStep([&] { window.Press("单一拼版"); });
    EXPECT_THAT(PageSize(), Is(297, 210));
    EXPECT_EQ(PageShapes().size(), 12u);
    // The block of 3 x 90 by 4 x 50 is centred on the turned page: (297 - 270) / 2 = 13.5 and (210
    // - 200) / 2 = 5.
    EXPECT_THAT(Place(PageShapes()), Is(13.5, 5, 270, 200));

    window.Untick("自动排满");
    NewDocument();
    Select(Rectangle(0, 0, 10, 10));
    WindowWith("4", "1").Press("单一拼版");
    EXPECT_THAT(PageSize(), Is(297, 210));
    EXPECT_EQ(PageShapes().size(), 4u);
}

// The first piece stays put with its top at 220. A row shares its top edge, and the next starts
// below the tallest piece: 220 - 25 - 3.5 = 191.5, so the third piece, 40 high, lies at 151.5. A
// count of 0 beside 4 gives a single row or column.
TEST_F(StepAndRepeat, MixedPiecesStandInRowsInTheOrderOfSelection) {
    NewDocument();
    const Shapes pieces = {Rectangle(10, 200, 30, 20), Rectangle(0, 0, 45.5, 25), Rectangle(5, 5, 20, 40),
                           Rectangle(90, 90, 10, 10)};
    const struct {
        const char *across, *down;
        std::vector<double> corners;
    } cases[] = {{"2", "2", {10, 200, 42, 195, 10, 151.5, 32, 181.5}},
                 {"4", "0", {10, 200, 42, 195, 89.5, 180, 111.5, 210}},
                 {"0", "4", {10, 200, 10, 171.5, 10, 128, 10, 114.5}}};
    for (const auto& [across, down, expected] : cases) {
        Select(pieces);
        const ToolDriver window = WindowWith(across, down, "2", "3.5");
        ExpectOneUndoStep([&] { window.Press("混合拼版"); });
        Measures corners;
        for (const ShapePtr& piece : pieces)
            corners.insert(corners.end(), {Place(piece)[0], Place(piece)[1]});
        EXPECT_THAT(corners, IsNear(expected, 0.001)) << across;
    }

    Select(pieces);
    const ToolDriver window = WindowWith("2", "2", "2", "3.5");
    window.Tick("加角线");
    window.Press("混合拼版");
    EXPECT_THAT(MarkedCuts(PageShapes()).top, Is(10, 40, 42, 87.5));
}

// The product alone cannot decide: -2 x -2 is 4, and -1 x -3 is 3, just the number of pieces.
// 99999 x 99999 is 9999800001, more than 32 bits hold. A mixed layout may leave one count at 0, so
// its first message needs both unset.
TEST_F(StepAndRepeat, WrongCountsAreRefusedAndChangeNothing) {
    NewDocument();
    const Shapes pieces = {Rectangle(0, 0, 10, 10), Rectangle(20, 20, 10, 10), Rectangle(40, 40, 10, 10)};
    constexpr char kUnset[] = "请设置好拼版数!", kMismatch[] = "请设定的拼版数跟选择物件个数一致!";
    const struct {
        bool mixed;
        const char *across, *down, *message;
    } cases[] = {
        {false, "1", "1", kUnset},   {false, "", "3", kUnset},          {false, "3", "abc", kUnset},
        {false, "-2", "-2", kUnset}, {false, "99999", "99999", kUnset}, {true, "", "abc", kUnset},
        {true, "2", "2", kMismatch}, {true, "-1", "3", kMismatch},      {true, "-1", "-3", kMismatch}};
    const std::string before = Snapshot();
    for (const auto& [mixed, across, down, message] : cases) {
        Select(mixed ? pieces : Shapes{pieces[0]});
        const ToolDriver window = WindowWith(across, down);
        window.Tick("加角线");
        window.Press(mixed ? "混合拼版" : "单一拼版");
        EXPECT_THAT(Messages(), ElementsAre(message)) << across << " x " << down;
        EXPECT_TRUE(Snapshot() == before);
    }
}

}  // namespace
}  // namespace workbench
