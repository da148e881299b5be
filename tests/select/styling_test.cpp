// The fill and outline operations, and outline repair.
#include "support/fixture.h"

namespace workbench {
namespace {

// rich and black both have 100 in the last component and differ only by the 1s in the others, so
// the rows below can tell which of the two a button used.
const Colour cyan = Colour::Cmyk(100, 0, 0, 0), red = Colour::Cmyk(0, 100, 100, 0),
             white = Colour::Cmyk(0, 0, 0, 0), black = Colour::Black(), rich = Colour::Cmyk(1, 1, 1, 100),
             cool = Colour::Cmyk(30, 1, 1, 100);

Outline Round(double width, const Colour& colour) {
    return {width, colour, LineJoin::Round, LineCaps::Round};
}

// Built on Round, so a trap has round joins and caps too. Comparing whole outlines then checks the
// colour, corners and behindFill at once.
Outline Trap(double width) {
    Outline trap = Round(width, rich);
    trap.behindFill = true;
    return trap;
}

class Styling : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
    }

    // Replaces the whole style, so the fill that Rectangle gives by default is lost. All these
    // shapes lie on the same spot, and only their stacking order tells them apart on the page.
    ShapePtr Styled(const Colour& fill, const Outline& outline, const std::string& name = "") {
        const ShapePtr shape = Rectangle(0, 0, 10, 10, name);
        shape->EditStyle() = {Fill::Uniform(fill), outline};
        return shape;
    }

    // An empty Colour leaves the shape unfilled. Only the width is given, so the rest of the
    // outline keeps its defaults, and a width of 0 counts as no outline.
    ShapePtr Line(double width) { return Styled({}, {width}); }

    // Keeps the order of the list passed in, not that of the page. A test can thus hold on to its
    // shapes and read them after they have gone into groups or containers.
    static Measures Widths(const Shapes& shapes) {
        Measures widths;
        for (const ShapePtr& shape : shapes) widths.push_back(shape->Look().outline.width);
        return widths;
    }
};

TEST_F(Styling, EachButtonPaintsAsItSays) {
    // The values after 5479 count up by one, from kSwap at 5480 to kOverOutline at 5485. Tests
    // below press 5481 and 5484 by number, which are kTrap and kOverFill, so inserting a name in
    // the middle would shift them.
    enum {
        kOutlineFromFill = 5477,
        kFillFromOutline = 5479,
        kSwap,
        kTrap,
        kCool,
        kRich,
        kOverFill,
        kOverOutline
    };
    // Each row gives the look before the press and the look expected after it. Rows that leave out
    // the last two flags expect no overprint. The width field holds 0.25 throughout and counts
    // only where changeWidth is true; without it a newly made outline gets 0.1. An outline of
    // width 0 counts as absent: {0, red} under kCool becomes a black one of 0.1, so its red is not
    // kept.
    const struct {
        int button;
        bool changeWidth;
        Colour fill;
        Outline outline;
        Colour newFill;
        Outline newOutline;
        bool fillOverprints, outlineOverprints;
    } cases[] = {
        {kOutlineFromFill, false, cyan, {}, cyan, Round(0.1, cyan), false, true},
        {kOutlineFromFill, false, cyan, {1, red}, cyan, {1, cyan}, false, true},
        {kOutlineFromFill, true, cyan, {1, red}, cyan, {0.25, cyan}, false, true},
        {kOutlineFromFill, true, {}, {1, red}, {}, {1, red}},
        {kFillFromOutline, true, {}, {1, red}, red, {1, red}},
        {kFillFromOutline, true, cyan, {}, cyan, {}},
        {kSwap, true, cyan, {1, red}, red, {1, cyan}},
        {kSwap, true, cyan, {}, {}, {0.25, cyan}},
        {kSwap, false, {}, {1, red}, red, {0, red}},
        {kSwap, false, {}, {}, {}, {}},
        {kTrap, true, white, {}, white, Trap(0.25)},
        {kTrap, false, white, {1, black}, white, {1, black}},
        {kTrap, false, cyan, {}, cyan, {}},
        {kCool, false, {}, {0, red}, cool, Round(0.1, black), false, true},
        {kCool, true, cyan, {1, red}, cool, {0.25, red}, false, true},
        {kRich, false, cyan, {1, red}, rich, Round(1, red), false, true},
        {kRich, true, cyan, {0, red}, rich, Round(0.25, black), false, true},
        {kOverFill, false, cyan, {}, cyan, {}, true, true},
        {kOverFill, true, cyan, {}, cyan, Round(0.25, cyan), true, true},
        {kOverFill, true, {}, {1, red}, {}, {0.25, red}, false, true},
        {kOverOutline, true, cyan, {1, red}, cyan, {1, red}, false, true},
        {kOverOutline, true, cyan, {}, cyan, Round(0.25, cyan), false, true},
        {kOverOutline, true, {}, {}, {}, Round(0.25, black), false, true},
        {kOverOutline, false, cyan, {}, cyan, {}},
    };
    const ToolDriver window = Command("填充轮廊");
    // The width field can be used only once its box is ticked, so the tick has to come before Set.
    EXPECT_FALSE(window.Enabled(5486));
    window.Tick("更改轮廊");
    window.Set(5486, "0.25");
    window.Tick("叠印");
    for (const auto& row : cases) {
        // The row is a reference into the array, so the subtraction gives its index, which a
        // failure then prints.
        SCOPED_TRACE(&row - cases);
        // Two equal shapes show that a button treats the whole selection and not just its first
        // shape.
        const Shapes shapes = {Styled(row.fill, row.outline), Styled(row.fill, row.outline)};
        Select(shapes);
        // Set anew for every row, because the window stays open and keeps its ticks from one row
        // to the next.
        window.Tick("更改轮廊", row.changeWidth);
        window.Press(row.button);
        EXPECT_EQ(Selection(), shapes);
        for (const ShapePtr& shape : shapes) {
            EXPECT_EQ(shape->Look(), (Style{Fill::Uniform(row.newFill), row.newOutline}));
            EXPECT_EQ(shape->State().overprintFill, row.fillOverprints);
            EXPECT_EQ(shape->State().overprintOutline, row.outlineOverprints);
        }
    }
    // No row may leave an extra shape behind: 24 rows of two shapes make 48. The trap adds a copy
    // in the next test but one, yet not for the rows here.
    EXPECT_EQ(PageShapes().size(), 2 * std::size(cases));
}

// Read as 0, the width would take the outlines away.
TEST_F(Styling, AWidthThatIsNoNumberIsRefused) {
    Select(Styled(cyan, {1, red}));
    const ToolDriver window = Command("填充轮廊");
    window.Tick("更改轮廊");
    window.Set(5486, "0,5");
    // Taken after the window is filled in, so that only the press can make a difference.
    const std::string before = Snapshot();
    window.Press(5484);
    EXPECT_THAT(Messages(), ElementsAre("“更改轮廊”的值“0,5”无法识别，请输入一个数字。"));
    EXPECT_TRUE(Snapshot() == before);
}

// The changed shape stays behind and its copy goes directly in front. The outline of 0.5 grows by
// 0.1 to 0.6, and the member without an outline gets 0.1. A group is copied as a whole, not member
// by member, which is why its name appears twice.
TEST_F(Styling, TrappedWhiteKeepsAnUnchangedCopyJustInFrontOfIt) {
    const ShapePtr outlined = Styled(white, {0.5, white}, "outlined"), member = Styled(white, {});
    const ShapePtr group = GroupOf({member, Styled(white, {})}, "group");
    // Stands in front of the selection, so a copy that went to the top of the page would come
    // after it in the list of names.
    Styled(cyan, {}, "front");
    Select({outlined, group});
    const ToolDriver window = Command("填充轮廊");
    ExpectOneUndoStep([&] { window.Press(5481); });
    const Shapes shapes = PageShapes();
    ASSERT_THAT(Names(shapes), ElementsAre("outlined", "outlined", "group", "group", "front"));
    EXPECT_EQ(shapes[0]->Look().outline, Trap(0.6));
    EXPECT_EQ(shapes[1]->Look().outline, (Outline{0.5, white}));
    EXPECT_EQ(shapes[2]->members[0]->Look().outline, Trap(0.1));
    EXPECT_FALSE(shapes[3]->members[0]->Look().outline.Present());
}

// Control numbers of the repair window: two conditions of a sign and a limit each, then the value,
// the reach and the operation to apply.
constexpr int kFirstSign = 4144, kFirstLimit = 4145, kValue = 4146, kSecondSign = 4147, kSecondLimit = 4148,
              kReach = 4149, kOperation = 4155;

TEST_F(Styling, RepairChangesTheWidthsWithinTheLimits) {
    const Shapes lines = {Line(0), Line(0.001), Line(0.08), Line(0.2), Line(0.21)};
    // Puts two of the lines in a group inside a container, so the repair has to go through
    // contents as well as groups to find them.
    Clip(lines[4], {GroupOf({lines[1], lines[2]})});
    const ToolDriver window = Command("轮廊修改");
    ExpectOneUndoStep([&] { window.Press("替换轮廊"); });
    // With the window as it opens, 0.001, 0.08 and 0.2 become 0.1. The 0 has no outline to change,
    // and 0.21 is over the upper limit.
    EXPECT_THAT(Widths(lines), Is(0, 0.1, 0.1, 0.1, 0.21));

    // Each row starts again from 0, 0.001, 0.08, 0.2 and 0.21, with a value of 0.05. Subtracting
    // turns 0.08 into 0.03 but leaves 0.001 alone, as it would fall below 0. In the last row 0.08
    // is not greater than 0.08, so only 0.2 is replaced. The sign "==" needs no second condition,
    // and the window disables it.
    const struct {
        const char *sign, *limit, *operation;
        bool twoLimits;
        std::vector<double> widths;
    } cases[] = {
        {"==", " +0.2", "+", false, {0, 0.001, 0.08, 0.25, 0.21}},
        {">", "0", "-", true, {0, 0.001, 0.03, 0.15, 0.21}},
        {">", "0.08", "改", true, {0, 0.001, 0.08, 0.05, 0.21}},
    };
    window.Set(kValue, "0.05");
    for (const auto& [sign, limit, operation, twoLimits, widths] : cases) {
        // Takes back the press before it, the first of which was made above the loop.
        Undo();
        window.Choose(kFirstSign, sign);
        EXPECT_EQ(window.Enabled(kSecondSign), twoLimits);
        EXPECT_EQ(window.Enabled(kSecondLimit), twoLimits);
        window.Set(kFirstLimit, limit);
        window.Choose(kOperation, operation);
        window.Press("替换轮廊");
        // Is allows 0.001, which would let 0 pass for 0.001, so the tolerance here is far smaller.
        EXPECT_THAT(Widths(lines), IsNear(widths, 1e-9)) << sign << limit;
    }
}

TEST_F(Styling, RepairKeepsToItsScope) {
    // Index 0 is on page 1, indexes 1 to 4 on page 2 and index 5 on page 3. The 0.9 is over the
    // limit of 0.5 and must never change.
    Shapes lines = {Line(0.1)};
    AddPage();
    for (const double width : {0.1, 0.1, 0.9, 0.1}) lines.push_back(Line(width));
    const Shapes groups = {GroupOf({lines[1]}), GroupOf({lines[2], lines[3]})};
    AddPage();
    lines.push_back(Line(0.1));
    GoToPage(2);
    const ToolDriver window = Command("轮廊修改");
    window.Choose(kFirstSign, "<");
    window.Set(kFirstLimit, "0.5");
    window.Choose(kOperation, "+");
    window.Choose(kReach, "当前选择");
    window.Press("替换轮廊");
    // With nothing selected the window asks for a selection and does not fall back on the page.
    EXPECT_THAT(Messages(), ElementsAre("请选择对象！"));
    Select(groups);
    window.Press("替换轮廊");
    // The value was left as the window opens with it, so each press adds 0.1 to what it reaches:
    // first the two thin lines in the selected groups, then index 4 as well, and last the lines on
    // the other pages.
    EXPECT_THAT(Widths(lines), Is(0.1, 0.2, 0.2, 0.9, 0.1, 0.1));
    window.Choose(kReach, "当前页面");
    window.Press("替换轮廊");
    EXPECT_THAT(Widths(lines), Is(0.1, 0.3, 0.3, 0.9, 0.2, 0.1));
    window.Choose(kReach, "整个文档");
    window.Press("替换轮廊");
    EXPECT_THAT(Widths(lines), Is(0.2, 0.4, 0.4, 0.9, 0.3, 0.2));
    // Working through the whole document must bring the operator back to the page they were on.
    EXPECT_EQ(ActivePageNumber(), 2);
}

// The width of 0.15 lies within the limits that the window opens with, so a press that went ahead
// could be seen in the line.
TEST_F(Styling, RepairRefusesWhatIsNoListedSignOrNoNumber) {
    const ShapePtr line = Line(0.15);
    // ">" is refused as the second sign although the first one takes it. One limit starts as a
    // number and runs on into a further condition, so reading only its beginning would not do.
    const std::pair<int, const char*> cases[] = {{kFirstSign, "="},
                                                 {kSecondSign, ">"},
                                                 {kFirstLimit, ""},
                                                 {kSecondLimit, "abc"},
                                                 {kSecondLimit, "0 mm} or @width>{0"},
                                                 {kValue, "0,1"},
                                                 {kValue, ""}};
    for (const auto& [control, text] : cases) {
        // A new window for each case, so that one bad entry does not cause the refusal of the
        // next.
        const ToolDriver window = Command("轮廊修改");
        window.Set(control, text);
        window.Press("替换轮廊");
        EXPECT_EQ(Messages().size(), 1u) << text;
        EXPECT_EQ(line->Look().outline.width, 0.15);
        window.Close();
    }
}

// With "<" 0.1 every shape without an outline reads as thin enough; nor may a narrowed line vanish.
TEST_F(Styling, RepairGivesNoOutlineAndTakesNoneAway) {
    OpenDocument(R"({"pages": [{"width": 100, "height": 100, "layers": [
        {"name": "hidden", "visible": false, "shapes": [{"type": "rectangle", "x": 0, "y": 0, "width": 5,
            "height": 5, "outline": {"width": 0.05}}]},
        {"name": "图层 1", "shapes": [
            {"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5, "fill": "CMYK,USER,0,0,0,100,0"},
            {"type": "text", "x": 10, "y": 20, "text": "名片", "font": "黑体", "size": 12,
             "fill": "CMYK,USER,0,0,0,100,0"},
            {"type": "rectangle", "x": 30, "y": 0, "width": 20, "height": 20,
             "contents": [{"type": "ellipse", "x": 30, "y": 0, "width": 20, "height": 20}]},
            {"type": "rectangle", "x": 0, "y": 50, "width": 5, "height": 5, "outline": {"width": 0.05},
             "locked": true},
            {"type": "rectangle", "x": 0, "y": 60, "width": 5, "height": 5, "outline": {"width": 0.05}},
            {"type": "rectangle", "x": 0, "y": 70, "width": 5, "height": 5, "outline": {"width": 0.02}}]}]}]})");
    // Lists every shape on the page with those inside it, and writes -1 for a missing outline to
    // set it apart from a very thin one.
    const auto widths = [&] {
        Measures all;
        for (const ShapePtr& shape : PageShapes())
            ForEachWithin(*shape, [&](Shape& within) {
                all.push_back(within.Look().outline.Present() ? within.Look().outline.width : -1);
            });
        return all;
    };
    const ToolDriver window = Command("轮廊修改");
    window.Choose(kFirstSign, "<");
    window.Set(kFirstLimit, "0.1");
    window.Press("替换轮廊");
    // The first 0.05 is on the hidden layer and the other is locked, so both stay. Only the last
    // two lines are repaired.
    EXPECT_THAT(widths(), Is(0.05, -1, -1, -1, -1, 0.05, 0.1, 0.1));
    window.Set(kFirstLimit, "0.5");
    window.Choose(kOperation, "-");
    window.Press("替换轮廊");
    // Both repaired lines are under 0.5, but 0.1 less 0.1 would leave them no width, so they stay
    // as they are.
    EXPECT_THAT(widths(), Is(0.05, -1, -1, -1, -1, 0.05, 0.1, 0.1));
}

// Width and colour are kept while the corners, caps and the two switches follow the window. The
// ticks add up from press to press, and the 45 set with the mitre is still there after the change
// to round corners. The shape without an outline gets none.
TEST_F(Styling, CornerRepairStylesEveryOutline) {
    const ShapePtr line = Styled({}, Trap(3)), bare = Line(0);
    const ToolDriver window = Command("轮廊修改");
    ExpectOneUndoStep([&] { window.Press("去除尖角"); });
    EXPECT_EQ(line->Look().outline, Round(3, rich));
    window.Tick("斜接45°");
    window.Tick("按比例放大");
    window.Press("去除尖角");
    EXPECT_EQ(line->Look().outline, (Outline{3, rich, LineJoin::Mitre, LineCaps::Butt, 45, false, true}));
    window.Tick("圆角");
    window.Tick("按后台填充");
    window.Press("去除尖角");
    EXPECT_EQ(line->Look().outline, (Outline{3, rich, LineJoin::Round, LineCaps::Round, 45, true, true}));
    EXPECT_EQ(bare->Look().outline, Outline{});
}

}  // namespace
}  // namespace workbench
