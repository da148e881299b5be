#include "dieline/die_line_fixture.h"

namespace workbench {
namespace {

using DieLineImposition = DieLineTest;

// The glue flap and the four panels: what a line through the middle of the walls crosses, from the left.
std::vector<Box> WallsOf(const Shape& copy) {
    std::vector<Box> walls;
    for (const ShapePtr& piece : copy.members)
        if (piece->Bounds().Height() > 200) walls.push_back(BoxOf(*piece));
    std::ranges::sort(walls, {}, &Box::left);
    return walls;
}

TEST_F(DieLineImposition, PlacesTheCopiesColumnByColumn) {
    struct Case {
        const char* words;
        // The lower-left corners of the first column's copies, and the step to the next column.
        std::vector<double> corners;
        double step;
    };
    // The usual blank is 480 x 325, or 480 x 350 with two lids.
    const Case cases[] = {
        {"顺拼 4395=3", {-20, -45, -20, 285, -20, 615, -20, 945}, 483},
        {"反扣", {-20, -45, -50, 215, -20, 545, -50, 805}, 480},
        {"错位", {-20, -45, -20, 215, -20, 545, -20, 805}, 480},
        {"错位 4396=2 4421=20.6", {-20, -45, -20, 215.6}, 480},
        {"错位 4396=2 加保险扣 修位", {-20, -45, -20, 234}, 479},
        {"反扣 4396=2 复盖 修位 -外尺寸", {-20, -45, -50, 263}, 480},
        {"上下双插 4396=3", {-20, -70, -20, 215, -20, 500}, 480},
        {"上下双插 4396=2 加保险扣 修位", {-20, -72, -20, 233}, 479},
        {"平口箱 4396=2", {-20, -25, -20, 240}, 480},
        {"平口箱 复盖 4396=2 修位 -外尺寸", {-20, -25, -20, 267}, 479},
        {"平口箱 上下全平 复盖 4396=3 修位", {-20, -50, -20, 264, -20, 598}, 480},
        // Dust flaps deeper than lid and tuck allow for: rows nest only until the flaps keep the gap.
        {"错位 4396=2 4397=0 4421=15", {-20, -45, -20, 215}, 480},
        {"上下双插 4396=2 4419=50", {-20, -70, -20, 245}, 480},
        // Full flaps of card nest by its caliper, and not at all when no row is turned.
        {"平口箱 上下全平 复盖 4396=2 修位 350G卡纸 顺拼", {-20, -50, -20, 285}, 480},
        {"平口箱 上下全平 复盖 4396=2 4397=0 修位 350G卡纸 反扣", {-20, -50, -50, 259.5}, 480},
    };
    for (const auto& [words, corners, step] : cases) {
        ResetControls();
        Choose(std::string("自动拼版 ") + words);
        Shapes copies;
        ExpectOneUndoStep([&] { copies = Generate(); });
        std::vector<double> wanted = corners;
        for (size_t i = 0; i < corners.size(); ++i) wanted.push_back(corners[i] + (i % 2 ? 0 : step));
        Measures found;
        for (const ShapePtr& copy : copies)
            found.insert(found.end(), {BoxOf(*copy).left, BoxOf(*copy).bottom});
        EXPECT_THAT(found, IsNear(wanted, kDieTolerance)) << words;
        Undo();
    }
}

TEST_F(DieLineImposition, CopiesStayWholeAndClearOfEachOther) {
    for (const char* carton : {"", "加保险扣", "4420=120", "上插下平 复盖 -加保险扣", "复盖 复插 双扣 -提手",
                               "平口箱 复盖", "平口箱 上下全平 复盖", "平口箱 上下全平 复盖 复插"}) {
        ResetControls();
        Choose(std::string(carton) + " 双坑 自动拼版 4396=3 4397=2 4395=0");
        for (const char* mode : {"简单", "正常", "修位 外尺寸", "修位 -外尺寸"}) {
            for (const char* arrangement : {"顺拼", "反扣", "错位"}) {
                SCOPED_TRACE(std::string(carton) + " " + mode + " " + arrangement);
                Choose(mode), Choose(arrangement);
                const Shapes copies = Generate();
                EXPECT_EQ(Collisions(copies), 0);
                for (const ShapePtr& copy : copies) {
                    const std::vector<Box> walls = WallsOf(*copy);
                    ASSERT_EQ(walls.size(), 5u);
                    for (size_t i = 1; i < walls.size(); ++i)
                        EXPECT_NEAR(walls[i].left, walls[i - 1].right, kDieTolerance);
                }
                Undo();
            }
        }
    }
}

TEST_F(DieLineImposition, AStaggeredRowHasItsGlueFlapOnPanel3) {
    Choose("自动拼版 4394=1 4396=2");
    const ShapePtr turned = Generate().at(1);
    Shapes withPanel4;
    for (const ShapePtr& piece : turned->members) {
        if (piece->State().name == "M") withPanel4.push_back(piece);
        if (piece->State().name != "Z") continue;
        EXPECT_THAT(Place(piece), Is(-20, 285, 20, 210));
        for (const Point node : NodesOf(*piece))
            EXPECT_NEAR(std::abs(node.y - 390), Near(node.x, 0) ? 105 : 100, kDieTolerance);
    }
    EXPECT_THAT(Place(withPanel4), IsNear({410, 250, 50, 290}, kDieTolerance));
}

TEST_F(DieLineImposition, ACountBelowOneLeavesTheOneDieLineInPlace) {
    for (const char* counts : {"4394=0", "4394=-2 4396=-3"}) {
        Choose(std::string("自动拼版 ") + counts);
        const Shapes copies = Generate();
        EXPECT_EQ(copies.size(), 1u);
        EXPECT_THAT(Place(copies), IsNear({-20, -45, 480, 325}, kDieTolerance));
    }
}

}  // namespace
}  // namespace workbench
