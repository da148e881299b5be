#include "support/fixture.h"

namespace workbench {
namespace {

class PathDistribution : public PluginTest {
protected:
    // A path of 200 mm, whose top runs from (50, 90) to (110, 90), and a 10 x 4 object selected.
    ToolDriver Open() {
        NewDocument();
        Rectangle(50, 50, 60, 40, "path");
        object = Rectangle(0, 0, 10, 4);
        Select(object);
        host.desk.clicks = {{80, 70}};
        return Command("路径分布");
    }

    ShapePtr object;
};

TEST_F(PathDistribution, StartsAtEachCornerAndStandsOnThePath) {
    const std::pair<int, std::vector<double>> cases[] = {
        {4325, {52, 91, 10, 4}},  {4326, {98, 91, 10, 4}}, {4328, {111, 78, 4, 10}},
        {4329, {111, 52, 4, 10}}, {4330, {98, 45, 10, 4}}, {4331, {52, 45, 10, 4}},
        {4332, {45, 52, 4, 10}},  {4333, {45, 78, 4, 10}}, {4342, {52, 91, 10, 4}}};
    for (const auto& [button, place] : cases) {
        const ToolDriver window = Open();
        window.Untick("循环铺满");
        window.Set(4338, "2");
        window.Set(4341, "1");
        ExpectOneUndoStep([&, id = button] { window.Press(id); });
        EXPECT_THAT(Place(object), IsNear(place, 0.001)) << button;
        EXPECT_THAT(Selection(), ElementsAre(object->Parent()->shared_from_this()));
        EXPECT_EQ(Doc().referencePoint, ReferencePoint::TopLeft);
    }
}

TEST_F(PathDistribution, FillsThePathByEachModeAndWrapsRoundItsEnd) {
    ToolDriver window = Open();
    Resize({object}, 30, 4);
    window.Press(4330);
    EXPECT_EQ(window.Text(4339), "3.33");
    ASSERT_EQ(Selection().at(0)->members.size(), 6u);
    // 100 + 3 x 33.33 + 15 is 15 past the start.
    EXPECT_THAT(Place(Selection()[0]->members[3]), Is(50, 90, 30, 4));

    window = Open();
    Resize({object}, 30, 4);
    window.Choose(4337, "平均分布");
    window.Choose(4340, "下面");
    window.Set(4338, "10");
    window.Set(4341, "5");
    window.Untick("按路径旋转");
    window.Press(4342);
    ASSERT_EQ(Selection().at(0)->members.size(), 5u);
    // The second is at 10 + 38 + 15: 3 down the right side, and 2 + 5 inside it.
    EXPECT_THAT(Place(Selection()[0]->members[1]), Is(88, 85, 30, 4));
}

TEST_F(PathDistribution, PlacesNothingThatDoesNotFit) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"固定间隔", "191", "选择的物体或者设定间距，超过了路径排列！"},
        {"指定数量", "0", "选择的物体，超过了路径排列！"},
        {"指定数量", "21", "选择的物体或者指定数量，超过了路径排列！"}};
    for (const auto& [mode, amount, message] : cases) {
        const ToolDriver window = Open();
        window.Untick("循环铺满");
        window.Choose(4337, mode);
        window.Set(4339, amount);
        window.Press(4325);
        EXPECT_THAT(Messages(), ElementsAre(message));
        EXPECT_THAT(Place(object), Is(0, 0, 10, 4));
    }
    const ToolDriver window = Open();
    Select(Shapes{});
    const std::string before = Snapshot();
    window.Press(4325);
    EXPECT_EQ(Snapshot(), before);
}

// Filling the path with such objects would ask for millions of copies, or for more than a count holds.
TEST_F(PathDistribution, RefusesObjectsTooSmallToCount) {
    const std::tuple<double, const char*, Texts> cases[] = {
        {1e-8, "0", {}},
        {0.0001, "0", {}},
        {0.0015, "0", {"选择的物体或者设定间距，超过了路径排列！"}},
        {10, "-9.9999", {"选择的物体或者设定间距，超过了路径排列！"}},
    };
    for (const auto& [width, spacing, messages] : cases) {
        const ToolDriver window = Open();
        Resize({object}, width, 4);
        if (width == 10) window.Untick("循环铺满");
        window.Set(4339, spacing);
        window.Press(4325);
        EXPECT_THAT(Messages(), testing::ElementsAreArray(messages)) << width;
        EXPECT_EQ(PageShapes().size(), 2u) << width;
    }
}

// Each set copies every selected shape: hairlines of no width add nothing to the width of a set but a copy
// each, and a count of sets that a path holds can still ask for millions of shapes.
TEST_F(PathDistribution, RefusesMoreCopiesThanASheetHolds) {
    const std::tuple<const char*, double, int, const char*> cases[] = {
        {"固定间隔", 0.0025, 50, "选择的物体或者设定间距，超过了路径排列！"},
        {"指定数量", 0.0025, 50, "选择的物体，超过了路径排列！"},
        {"平均分布", 0.0025, 50, "选择的物体，超过了路径排列！"},
        {"指定数量", 0.0015, 0, "选择的物体，超过了路径排列！"}};
    for (const auto& [mode, width, hairlines, message] : cases) {
        const ToolDriver window = Open();
        Resize({object}, width, 4);
        Shapes selected{object};
        for (int line = 0; line < hairlines; ++line)
            selected.push_back(Draw(R"({"type": "curve", "outline": {}, "path": "M 0 0 L 0 4"})"));
        Select(selected);
        window.Choose(4337, mode);
        window.Press(4325);
        EXPECT_THAT(Messages(), ElementsAre(message)) << mode << width;
        EXPECT_EQ(PageShapes().size(), 2u + hairlines) << mode << width;
    }
}

}  // namespace
}  // namespace workbench
