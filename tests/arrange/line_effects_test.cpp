// Wave and zig-zag lines, and the vector bevel.
#include "support/fixture.h"

namespace workbench {
namespace {

class LineEffects : public PluginTest {
protected:
    ShapePtr Curve(const std::string& path) {
        return Draw(R"({"type": "curve", "outline": {}, "path": ")" + path + "\"}");
    }

    // x and y of each node.
    Measures NodesOf(const ShapePtr& shape) const {
        Measures numbers;
        for (const Path path = shape->Contours(); const Node& node : path.subpaths.at(0).nodes) {
            const Point at = node.at - Doc().ActivePage().LowerLeft();
            numbers.insert(numbers.end(), {at.x, at.y});
        }
        return numbers;
    }
};

TEST_F(LineEffects, NodesArePushedToAlternateSidesAndAWaveIsSmooth) {
    NewDocument();
    const ToolDriver window = Command("增强线段");
    for (const auto& [button, curved] : {std::pair(4290, false), {4289, true}}) {
        const ShapePtr line = Curve("M 0 10 L 3.5 10");
        Select(line);
        ExpectOneUndoStep([&, id = button] { window.Press(id); });
        EXPECT_THAT(NodesOf(line), Is(0, 10, 1, 10.5, 2, 9.5, 3, 10.5, 3.5, 10));
        const Subpath path = line->Contours().subpaths[0];
        EXPECT_EQ(path.SegmentAt(0).curved, curved);
        if (!curved) continue;
        EXPECT_NEAR(Cross(path.SegmentAt(0).control2 - path.nodes[1].at,
                          path.SegmentAt(1).control1 - path.nodes[1].at),
                    0, 1e-9);
    }
}

TEST_F(LineEffects, EachNodeIsPushedAcrossThePathWhereItStands) {
    NewDocument();
    const ToolDriver window = Command("增强线段");
    // Round the corner the path runs up, so the nodes beyond it go left and right. The corner and the ends
    // stay, also an end that lies a whole number of steps along.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"M 0 0 L 2.5 0 L 2.5 2.5", {0, 0, 1, 0.5, 2, -0.5, 2.5, 0, 2, 0.5, 3, 1.5, 2.5, 2.5}},
        {"M 0 0 L 2.5 0 L 2.5 2.7", {0, 0, 1, 0.5, 2, -0.5, 2.5, 0, 2, 0.5, 3, 1.5, 2, 2.5, 2.5, 2.7}}};
    for (const auto& [outline, nodes] : cases) {
        const ShapePtr line = Curve(outline);
        Select(line);
        window.Press(4290);
        EXPECT_THAT(NodesOf(line), IsNear(nodes, 1e-9)) << outline;
    }
}

TEST_F(LineEffects, OnlyOnePathWithASensibleSpacingIsChanged) {
    NewDocument();
    const ToolDriver window = Command("增强线段");
    const ShapePtr line = Curve("M 0 0 L 9 0");
    const std::tuple<ShapePtr, const char*, Texts> cases[] = {
        {Rectangle(0, 0, 5, 5), "1", {"只能选曲线！"}},
        {Curve("M 0 0 L 9 0 M 0 1 L 9 1"), "1", {"只能选择一个路径！"}},
        {line, "1e-9", {"间距太小！"}},
        {line, "0", {}},
        {line, "-1", {}},
        {line, "10", {}}};
    const std::string before = Snapshot();
    for (const auto& [shape, spacing, messages] : cases) {
        Select(shape);
        window.Set(4291, spacing);
        window.Press(4290);
        EXPECT_EQ(Messages(), messages);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(LineEffects, EachBevelRuleBuildsItsSlopes) {
    const ToolDriver window = Command("矢量斜面");
    // The line enters the outline at 10 and leaves it at 20; the slopes are 0.5 and 1.5 long.
    const std::tuple<const char*, const char*, std::vector<double>> cases[] = {
        {"内斜面", "右", {0, 5, 10, 5, 10.5, 6, 18.5, 6, 20, 5, 20.5, 5, 30, 5}},
        {"内斜面", "左", {0, 5, 9.5, 5, 10, 5, 11.5, 6, 19.5, 6, 20, 5, 30, 5}},
        {"外斜面", "左", {0, 5, 8.5, 5, 10, 6, 10.5, 6, 20, 6, 20.5, 5, 30, 5}},
        {"外斜面", "右", {0, 5, 9.5, 5, 10, 6, 11.5, 6, 19.5, 6, 20, 6, 21.5, 5, 30, 5}}};
    for (const auto& [kind, direction, nodes] : cases) {
        NewDocument();
        const ShapePtr line = Curve("M 0 5 L 30 5"), upright = Curve("M 15 -5 L 15 15"),
                       hatching = GroupOf({line, upright});
        Select({hatching, GroupOf({Rectangle(10, 0, 10, 10)})});
        window.Tick(kind);
        window.Tick(direction);
        ExpectOneUndoStep([&] { window.Press("生成"); });
        EXPECT_THAT(NodesOf(line), IsNear(nodes, 0.001)) << kind << direction;
        EXPECT_THAT(Place(upright), Is(15, -5, 1, 20));
        EXPECT_THAT(PageShapes(), ElementsAre(hatching));
    }
}

// The outline is 1 mm wide, less than the slopes of 0.5 and 1.5: the far node of each crossing is asked for
// twice, and the slopes still overlap as they should.
TEST_F(LineEffects, AnOuterBevelToTheRightAcrossANarrowOutline) {
    NewDocument();
    const ShapePtr line = Curve("M 0 5 L 30 5");
    Select({GroupOf({line}), Rectangle(10, 0, 1, 10)});
    const ToolDriver window = Command("矢量斜面");
    window.Tick("外斜面");
    window.Tick("右");
    window.Press("生成");
    EXPECT_THAT(NodesOf(line), IsNear({0, 5, 9.5, 5, 10, 6, 10.5, 6, 11, 6, 11.5, 5, 12.5, 5, 30, 5}, 0.001));
}

TEST_F(LineEffects, TheBevelKeepsBothShapesWhenTheFirstIsNoHatching) {
    NewDocument();
    Select({Rectangle(10, 0, 10, 10), GroupOf({Curve("M 0 5 L 30 5"), Curve("M 0 6 L 30 6")})});
    const std::string before = Snapshot();
    Command("矢量斜面").Press("生成");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("只选择2个对象")));
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace workbench
