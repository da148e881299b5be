/*
 * Drives the "统一尺寸" window, which brings shapes to a common width, height or both, and checks the
 * sizes, pages and messages that result. Open() types a width of 20 and a height of 10, and the
 * tests then press a button for the side to set. Proportional scaling is on unless a test unticks
 * it. Refused input must leave the document unchanged, and a successful press is a single undo
 * step.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

class UniformSize : public PluginTest {
protected:
    ToolDriver Open() {
        const ToolDriver window = Command("统一尺寸");
        window.Set(4116, "20");
        window.Set(4117, "10");
        return window;
    }
};

TEST_F(UniformSize, SetsOneSideOrBothAndALineKeepsItsLength) {
    // Width and height of each shape in turn. In proportion, a width of 20 turns 50 x 20 into 20 x
    // 8 and 10 x 40 into 20 x 80. The vertical line has no width to scale from, so it stays 0
    // wide, and its length of 7 changes only when a height is set.
    const std::tuple<const char*, bool, std::vector<double>> cases[] = {
        {"等宽", true, {20, 8, 20, 80, 0, 7}},
        {"等宽", false, {20, 20, 20, 40, 0, 7}},
        {"等高", true, {25, 10, 2.5, 10, 0, 10}},
        {"相同", true, {20, 10, 20, 10, 0, 10}}};
    for (const auto& [button, proportional, expected] : cases) {
        NewDocument();
        const Shapes shapes{Rectangle(0, 0, 50, 20), Rectangle(0, 0, 10, 40),
                            Draw(R"({"type": "curve", "path": "M 0 0 L 0 7"})")};
        Select(shapes);
        const ToolDriver window = Open();
        window.Tick("比例缩放", proportional);
        ExpectOneUndoStep([&, name = button] { window.Press(name); });
        Measures sizes;
        for (const ShapePtr& shape : shapes) sizes.insert(sizes.end(), {Place(shape)[2], Place(shape)[3]});
        EXPECT_THAT(sizes, IsNear(expected, 0.001)) << button;
    }
}

TEST_F(UniformSize, TakesSizesFromTheSelectionAndRefusesBadOnes) {
    NewDocument();
    const ToolDriver window = Command("统一尺寸");
    window.Press("等高");
    Select(Rectangle(0, 0, 210.0004, 12.3456));
    window.Press("等高");
    window.Press("更为");
    window.Press("目标");
    // Sizes taken from the selection are rounded to three decimals without trailing zeros:
    // 210.0004 becomes 210 and 12.3456 becomes 12.346.
    EXPECT_EQ(window.Text(4116) + " " + window.Text(4129), "210 12.346");
    window.Set(4128, "-1");
    window.Press("等高");
    // Zero is accepted here where -1 was refused, so the press gets as far as resizing, and the
    // forced failure there gives the last message.
    window.Set(4128, "0");
    FailCalls("Shape.SetSize");
    window.Press("等高");
    EXPECT_THAT(Messages(), ElementsAre("请选择对象！", "改为宽度或高度不能为0！",
                                        "目标宽度或高度不能少于0！", "*Size发生错误，请反馈！"));
}

// Each typed side is within the largest page, but a thin shape scaled in proportion would grow far past it.
TEST_F(UniformSize, RefusesAThinShapeThatWouldOutgrowTheLargestPage) {
    for (const char* reach : {"当前选择", "全部页面"}) {
        NewDocument();
        Rectangle(0, 0, 50, 20);
        AddPage();
        // Raising a height of 0.01 to 1000 multiplies the width of 100 by 100000. The 10 x 10
        // square would fit, yet it must stay as it is too, since the refusal covers the whole run.
        Select(Shapes{Rectangle(0, 0, 100, 0.01), Rectangle(0, 0, 10, 10)});
        Doc().history.EndStep();
        const ToolDriver window = Open();
        window.Tick(reach);
        window.Set(4117, "1000");
        const std::string document = Snapshot();
        window.Press("等高");
        EXPECT_TRUE(Snapshot() == document) << reach;
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr("“改为高”太大"))) << reach;
        window.Close();
    }
}

TEST_F(UniformSize, GivesEachShapeAPageOrFitsEveryPage) {
    NewDocument();
    AddPage();
    const ShapePtr back = Rectangle(0, 0, 10, 40), front = Rectangle(0, 0, 50, 20);
    const ToolDriver window = Open();
    EXPECT_FALSE(window.Enabled("适合页面"));
    // The order matters, as "适合页面" is still disabled before the other options are ticked.
    for (const char* option : {"当前页面", "自动分页", "适合页面"}) window.Tick(option);
    ExpectOneUndoStep([&] { window.Press("等宽"); });
    ASSERT_EQ(Doc().Pages().size(), 3u);
    // The front shape keeps page 2 and the one behind it moves to a new page 3.
    EXPECT_THAT(PageShapes(2), ElementsAre(front));
    EXPECT_THAT(Place(back), Is(0, 0, 20, 80));

    window.Tick("全部页面");
    EXPECT_FALSE(window.Enabled("自动分页") || window.Ticked("自动分页"));
    window.Press("相同");
    GoToPage(3);
    EXPECT_THAT(PageSize(), Is(20, 10));
    // Page 1 has no shapes to fit, so it keeps its width.
    EXPECT_EQ(Doc().PageAt(1).Width(), 210);
}

}  // namespace
}  // namespace workbench
