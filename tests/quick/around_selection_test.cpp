// Bleed frame, guides and fit page, and the dialogs that set their offsets.
#include "support/fixture.h"

namespace workbench {
namespace {

class AroundSelection : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
        // The first rectangle sets the left, top and bottom edges of the selection and the second
        // only the right one, together 100 wide and 50 high. The expected numbers in these tests
        // come from that box.
        artwork = {Rectangle(10, 20, 40, 50), Rectangle(60, 30, 50, 10)};
        Select(artwork);
    }

    Shapes artwork;
};

TEST_F(AroundSelection, BleedFrameIsAThinRedRectangleAtTheTypedOffset) {
    const ToolDriver window = Command("加出血框");
    EXPECT_TRUE(window.Visible("轮廊图"));
    window.Set(1029, "3");
    ExpectOneUndoStep([&] { window.Press("确定"); });
    EXPECT_FALSE(window.IsOpen());
    const ShapePtr frame = PageShapes().back();
    EXPECT_THAT(Selection(), ElementsAre(frame));
    // An offset of 3 moves the corner from 10, 20 to 7, 17 and adds 6 to each side: 100 + 6 and 50
    // + 6.
    EXPECT_THAT(Place(frame), Is(7, 17, 106, 56));
    EXPECT_EQ(frame->Look(), (Style{.outline = {0.1, Colour::Cmyk(0, 100, 100, 0)}}));

    SetSetting("Bleed", "BL", "-2");
    // The command left its frame selected, so the artwork must be selected again, or the next
    // frame would be measured from the first.
    Select(artwork);
    Command("快捷功能").Press("加出血框");
    // The button on the panel takes the stored offset without asking. With -2 the frame lies
    // inside: 10 + 2, 20 + 2, 100 - 4 and 50 - 4.
    EXPECT_THAT(Place(Selection()), Is(12, 22, 96, 46));
}

TEST_F(AroundSelection, ContourFrameFollowsTheOutlineOutsideWhateverTheSign) {
    const ShapePtr triangle =
        Draw(R"({"type": "curve", "path": "M 20 100 L 60 100 L 20 130 Z", "fill": "red"})");
    // Returns the first selected shape, which is the new frame where one was drawn.
    const auto frameAt = [&](const char* offset, const ShapePtr& shape) {
        Select(shape);
        const ToolDriver window = Command("加出血框");
        window.Tick("轮廊图");
        window.Set(1029, offset);
        window.Press("确定");
        return Selection().at(0);
    };
    for (const char* offset : {"3", "-3"}) {
        const ShapePtr frame = frameAt(offset, triangle);
        EXPECT_THAT(Place(frame), IsNear({17, 97, 46, 36}, 0.005));
        EXPECT_EQ(frame->Look(), (Style{.outline = {0.1, Colour::Cmyk(0, 100, 100, 0)}}));
        // Curves are broken into short chords, and the middle of each chord is measured, where it
        // strays furthest from its arc. The tolerance of 0.005 leaves room for the 0.001 allowed
        // here.
        const std::vector<Point> line = frame->Contours().subpaths.at(0).Flattened(0.001);
        for (size_t i = 1; i < line.size(); ++i)
            EXPECT_NEAR(triangle->Contours().DistanceTo((line[i - 1] + line[i]) * 0.5), 3, 0.005);
        // Takes the frame away, so that the second offset starts from the same page.
        Undo();
        EXPECT_EQ(PageShapes().back(), triangle);
    }
    const ShapePtr group = GroupOf({triangle});
    // Taken after grouping, so the comparison covers the command alone: a group gets no contour
    // frame.
    const std::string before = Snapshot();
    frameAt("3", group);
    EXPECT_EQ(Snapshot(), before);
}

// The selection spans 10 to 110 and 20 to 70: an inset of half its height leaves no frame.
TEST_F(AroundSelection, BleedFrameRefusesAFrameThatWouldBeNoneInsideOutOrTooLarge) {
    const std::string before = Snapshot();
    // At -25 the height is 50 - 50 = 0, and at -100 both sides turn negative. 500000 makes the
    // width 100 + 1000000, just over the limit. A contour ignores the sign, so -500000 counts as
    // too large, not too small.
    for (const auto& [offset, contour, message] :
         {std::tuple("-25", false, "偏移值太小，框的宽和高必须大于0！"),
          {"-100", false, "偏移值太小，框的宽和高必须大于0！"},
          {"500000", false, "“偏移值”太大：页面和对象不能大于 1000000 mm！"},
          {"-500000", true, "“偏移值”太大：页面和对象不能大于 1000000 mm！"}}) {
        Select(artwork);
        const ToolDriver window = Command("加出血框");
        window.Tick("轮廊图", contour);
        window.Set(1029, offset);
        window.Press("确定");
        EXPECT_THAT(Messages(), ElementsAre(message)) << offset;
        EXPECT_EQ(Snapshot(), before) << offset;
    }
}

TEST_F(AroundSelection, TheLatestCommandDecidesWhatEnterDoes) {
    SetSetting("Bleed", "BL", "3");
    Command("加出血框");
    const ToolDriver window = Command("加辅助线");
    // Enter is pressed in the offset field after both commands have run. It must add guides and
    // store under BL_F, though the frame's command came first and only BL was set.
    window.Key(1029, L'\r');
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(Setting("Bleed", "BL_F"), "3");
    std::vector<Measures> guides;
    for (const ShapePtr& guide : Guides())
        guides.push_back({{Place(guide)[0], Place(guide)[1], guide->State().matrix.Angle()}});
    // Two upright guides stand at 10 - 3 and 110 + 3, and two level ones at 20 - 3 and 70 + 3.
    EXPECT_THAT(guides, ElementsAre(Is(7, 0, 90), Is(113, 0, 90), Is(0, 17, 0), Is(0, 73, 0)));

    ExpectOneUndoStep([&] { Command("清除导线"); });
    EXPECT_THAT(Guides(), IsEmpty());
}

// The selection is 50 high: guides inset by more than 25 would cross over, each to the other side.
TEST_F(AroundSelection, GuidesRefuseAnInsetPastTheMiddleOfTheSelection) {
    // At -25 the level guides meet at 20 + 25 = 70 - 25 = 45, which is still allowed and gives
    // four guides. At -25.5 they would be at 45.5 and 44.5, past each other.
    for (const auto& [offset, refused] : {std::pair("-25", false), {"-25.5", true}}) {
        Select(artwork);
        const ToolDriver window = Command("加辅助线");
        window.Set(1029, offset);
        window.Press("确定");
        EXPECT_EQ(Guides().size(), refused ? 0u : 4u) << offset;
        const Texts said = Messages();
        EXPECT_EQ(said, refused ? Texts{"偏移值太小，辅助线不能越过所选对象的中心！"} : Texts{}) << offset;
        // Clears the guides, so that the next count starts from none.
        Command("清除导线");
    }
}

TEST_F(AroundSelection, TheOffsetIsStoredAlsoWhenNothingIsSelectedButNotOnCancel) {
    Select(Shapes{});
    // Cancel goes first, while nothing is stored yet; after OK its empty result could not be told
    // from a stored value.
    for (const auto& [button, stored] : {std::pair("取消", ""), {"确定", "4"}}) {
        const ToolDriver window = Command("加出血框");
        window.Set(1029, "4");
        window.Press(button);
        EXPECT_FALSE(window.IsOpen());
        EXPECT_EQ(Setting("Bleed", "BL"), stored);
    }
    // Read once after both rounds, so the single message shows that Cancel raised none.
    EXPECT_THAT(Messages(), ElementsAre("请选择对象！"));
}

TEST_F(AroundSelection, FitPageLeavesTheWholeMillimetresOfTheMargin) {
    const ToolDriver dialog = Command("印前Brisel").Press("适合设置");
    EXPECT_EQ(dialog.Caption(), "适合页面四边白位值");
    EXPECT_TRUE(dialog.Visible("请输入白位值："));
    for (const char* typed : {"abc", "5.5"}) {
        dialog.Set(1029, typed);
        dialog.Press("确定");
        EXPECT_EQ(Messages().size(), 1u) << typed;
        EXPECT_TRUE(dialog.IsOpen()) << typed;
    }
    // Neither refused entry may have been stored on the way.
    EXPECT_EQ(Setting("Bleed", "Ym_F"), "");
    dialog.Set(1029, "5");
    dialog.Press("确定");
    EXPECT_FALSE(dialog.IsOpen());

    // A reference point other than the top left corner shows that the placing does not depend on
    // it.
    Doc().referencePoint = ReferencePoint::Centre;
    ExpectOneUndoStep([&] { Command("适合页面"); });
    // The margin counts on both sides: 100 + 2 * 5 and 50 + 2 * 5.
    EXPECT_THAT(PageSize(), Is(110, 60));
    EXPECT_THAT(Place(artwork), Is(5, 5, 100, 50));
    // A fraction stored before is read as the whole millimetres it starts with.
    SetSetting("Bleed", "Ym_F", "5.5");
    Command("适合页面");
    // With the full 5.5 the page would be 111 by 61.
    EXPECT_THAT(PageSize(), Is(110, 60));
}

TEST_F(AroundSelection, FitPageRefusesAPageThatWouldBeNoneOrTooLarge) {
    // A level line has no height, so a margin of 0 leaves a page of height 0. The outline of 0.2
    // does not count towards it.
    const ShapePtr line = Draw(R"({"type": "curve", "path": "M 0 10 L 50 10", "outline": {"width": 0.2}})");
    const std::string before = Snapshot();
    // For the rectangle of 40 by 50, -30 gives -20 by -10, and 1000000 gives sides above two
    // million.
    for (const auto& [margin, shape, message] :
         {std::tuple("0", line, "白位值太小，页面的宽和高必须大于0！"),
          {"-30", artwork[0], "白位值太小，页面的宽和高必须大于0！"},
          {"1000000", artwork[0], "“白位值”太大：页面和对象不能大于 1000000 mm！"}}) {
        SetSetting("Bleed", "Ym_F", margin);
        Select(shape);
        Command("适合页面");
        EXPECT_THAT(Messages(), ElementsAre(message)) << margin;
    }
    EXPECT_EQ(Snapshot(), before);
}

using BleedSettings = PluginTest;

TEST_F(BleedSettings, StoresWhatItShowsOnOkAndNothingOnCancel) {
    const ToolDriver panel = Command("快捷功能");
    // A button without settings of its own opens nothing, and the driver returned is still the
    // panel's.
    EXPECT_EQ(panel.RightClick("适合页面").Handle(), panel.Handle());
    const auto stored = [&] {
        std::string values;
        for (const char* key : {"Out_L", "Bmt_X", "LS", "Br_W", "Rd1", "Rd2", "Rd3", "Rd4", "CK1", "CK2"})
            values += Setting("Bleed", key) + " ";
        return values;
    };
    panel.RightClick("自动出血").Press("确定");
    // Nothing was changed before OK, so these are the values the dialog shows when no setting is
    // stored.
    EXPECT_EQ(stored(), "5 0.2 10 .5 1 0 1 0 0 0 ");

    // Cancel runs first and must leave the line as it was. After OK, Rd1 and Rd2 have changed
    // places, as have Rd3 and Rd4, CK1 is on, and "abc" is stored as typed.
    for (const auto& [button, expected] :
         {std::pair("取消", "5 0.2 10 .5 1 0 1 0 0 0 "), {"确定", "abc 0.2 10 .5 0 1 0 1 1 0 "}}) {
        const ToolDriver dialog = panel.RightClick("自动出血");
        // The field is off again in the second round too, since Cancel did not keep the options
        // ticked in the first.
        EXPECT_FALSE(dialog.Enabled(5009));
        dialog.Set(5007, "abc");
        for (const char* option : {"拉伸方式", "合并", "渐变色"}) dialog.Tick(option);
        EXPECT_TRUE(dialog.Enabled(5009));
        dialog.Press(button);
        EXPECT_EQ(stored(), expected);
    }
}

TEST_F(BleedSettings, RefuseALengthBeyondTheLargestPageAndStoreNothing) {
    // Each dialog is held as a function, so that it opens only when its turn comes.
    const std::tuple<std::function<ToolDriver()>, int, const char*, const char*> dialogs[] = {
        {[&] { return Command("快捷功能").RightClick("自动出血"); }, 5007, "Out_L", "“四边出血”"},
        {[&] { return Command("印前Brisel").Press("适合设置"); }, 1029, "Ym_F", "“白位值”"}};
    for (const auto& [open, field, key, name] : dialogs) {
        const ToolDriver dialog = open();
        // This reads as a number but is far out of range, so the message names the limits.
        dialog.Set(field, "1e300");
        dialog.Press("确定");
        EXPECT_THAT(Messages(), ElementsAre(std::string(name) + "须在 -1000000 到 1000000 之间！")) << key;
        EXPECT_TRUE(dialog.IsOpen());
        // The refusal left the dialog open, so it is closed before the next one is opened.
        dialog.Press("取消");
        EXPECT_EQ(Setting("Bleed", key), "") << key;
    }
}

}  // namespace
}  // namespace workbench
