/*
 * Drives the window 分布对齐 against a simulated host and checks where shapes end up. The clicks that
 * pick the anchor are queued in host.desk.clicks before a button is pressed, and a point on empty
 * ground stands for a miss. The tests cover the spacing in six layouts, and the turn angle that a
 * shape keeps in its name and data.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

class DistributeAlign : public PluginTest {
protected:
    // The anchor is selected too, and spans 100 to 120 and 100 to 110.
    void Lay() {
        NewDocument();
        anchor = Rectangle(100, 100, 20, 10);
        a = Rectangle(0, 0, 10, 4);
        b = Rectangle(30, 40, 6, 8);
        c = Rectangle(150, 200, 2, 2);
        // The order of selection differs from the order of the shapes' places, so a layout that
        // followed the selection would fail.
        Select({c, a, anchor, b});
    }

    ShapePtr anchor, a, b, c;
};

// Gaps are 1 across and 2 up and down. In the first case a starts at 120 + 1 = 121 and is 10 wide,
// so b starts at 132, and with its width of 6 c starts at 139. Sideways a lies nearest the anchor,
// upwards and downwards c does; the third and sixth cases leave each shape on the side where it
// lay.
TEST_F(DistributeAlign, LinesUnequalShapesUpOneGapApartInEveryDirection) {
    const ToolDriver window = Command("分布对齐");
    window.Set(4137, "1");
    window.Set(4138, "2");
    window.Tick(4215);
    window.Tick(4217);
    // The lower-left corners of a, b and c.
    const std::pair<int, std::vector<double>> cases[] = {
        {4209, {121, 100, 132, 100, 139, 100}}, {4210, {89, 100, 82, 100, 79, 100}},
        {4208, {82, 100, 93, 100, 121, 100}},   {4213, {105, 126, 107, 116, 109, 112}},
        {4212, {105, 80, 107, 86, 109, 96}},    {4211, {105, 84, 107, 90, 109, 112}}};
    for (const auto& [button, corners] : cases) {
        Lay();
        host.desk.clicks = {{110, 105}};
        ExpectOneUndoStep([&, id = button] { window.Press(id); });
        Measures placed;
        for (const ShapePtr& shape : {a, b, c})
            placed.insert(placed.end(), {Place(shape)[0], Place(shape)[1]});
        EXPECT_THAT(placed, IsNear(corners, 0.001)) << button;
        EXPECT_THAT(Place(anchor), Is(100, 100, 20, 10));
        EXPECT_EQ(Selection().size(), 4u);
    }
}

TEST_F(DistributeAlign, TheAngleReplacesTheLastOneAlsoWhenTheClickMisses) {
    Lay();
    const ToolDriver window = Command("分布对齐");
    host.desk.clicks = {{200, 5}};
    for (const char* angle : {"30", "90.0"}) {
        Select(a);
        window.Set(4139, angle);
        window.Press(4209);
        EXPECT_FALSE(host.application.batchMode);
    }
    // Turned about its centre at 5, 2 to 90 degrees in all, not to 30 + 90: the 10 by 4 box
    // becomes 4 by 10, with its corner at 5 - 2 and 2 - 5.
    EXPECT_THAT(Place(a), Is(3, -3, 4, 10));
    EXPECT_EQ(a->State().name + a->State().data, "kx90.0");

    Select(a);
    host.desk.clicks = {{110, 105}};
    window.Press(4209);
    // The same angle again turns nothing, so the box stays 4 by 10 and just moves to the anchor's
    // right edge at 100 + 20.
    EXPECT_THAT(Place(a), Is(120, 100, 4, 10));
    EXPECT_EQ(anchor->State().name, "");
}

// The angle kept in a customer's file may be anything: beyond a whole turn it was written by no window, and
// the shape turns as one that was never turned.
TEST_F(DistributeAlign, AKeptAngleBeyondAWholeTurnIsNoTurn) {
    // Were -400 taken as a real turn, a would be turned by 30 + 400 = 430, which looks like 70,
    // and would not match its twin at 30.
    for (const char* kept : {"1e300", "-400"}) {
        Lay();
        const ShapePtr twin = Rectangle(0, 0, 10, 4);
        a->Edit().name = "kx";
        a->Edit().data = kept;
        const ToolDriver window = Command("分布对齐");
        host.desk.clicks = {{200, 5}, {200, 5}};
        window.Set(4139, "30");
        for (const ShapePtr& shape : {a, twin}) {
            Select(shape);
            window.Press(4209);
        }
        EXPECT_THAT(FailedCalls(), IsEmpty()) << kept;
        EXPECT_THAT(Messages(), IsEmpty()) << kept;
        EXPECT_EQ(a->State().data, "30") << kept;
        EXPECT_THAT(Place(a), IsNear(Place(twin), 1e-9)) << kept;
        window.Close();
    }
}

}  // namespace
}  // namespace workbench
