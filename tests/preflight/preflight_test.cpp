// The preflight checker's limits, options, fixes, windows and failures.
#include <regex>

#include "support/fixture.h"

#include <commctrl.h>

namespace workbench {
namespace {

// These ids hold within one window only: 4276 is the result tree here, but an edit field in the
// settings window.
constexpr int kSummary = 4279, kTree = 4276, kDetails = 4264, kCheckList = 4272, kFixList = 4281;
// One digit for each option, counted from 0. Options 0 to 23 are the checks and those from 24 on
// belong to the fixes, so a test often toggles a pair such as 20, which looks for RGB artwork, and
// 26, which mends it.
constexpr char kDefaultOptions[] = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1,1,0,1,1,1,0,1,0,1,0,1,0,1,1,1,1,1";
// Lies exactly on the default limits for four-colour black; with 89 in place of 90 it is no longer
// found.
constexpr char kRich[] = "CMYK,USER,75,67,68,90,0";
constexpr char kFailure[] = "Chk发生错误，请反馈！";

// The keys are spliced in between a comma and the closing brace, so they must hold at least one
// pair. The size in millimetres is two inches by one, which keeps the resolutions of pictures easy
// to work out.
std::string Figure(const std::string& keys, const std::string& type = "rectangle") {
    return R"({"x": 10, "y": 10, "width": 50.8, "height": 25.4, "type": ")" + type + "\", " + keys + "}";
}

// Two inches by one.
std::string Picture(const std::string& mode, int width, int height,
                    const std::string& keys = R"("name": "")") {
    // The resolution across is half the pixel width and the one down is the pixel height: 144 by
    // 2400 pixels give 72 x2400dpi. The default name is there because Figure needs some key.
    return Figure(keys + R"(, "pixels": {"colour": "red", "mode": ")" + mode + R"(", "width": )" +
                      std::to_string(width) + R"(, "height": )" + std::to_string(height) +
                      (mode == "duotone" ? R"(, "inks": []})" : "}"),
                  "bitmap");
}

std::string Holding(const std::string& type, const std::string& shapes) {
    return R"({"type": ")" + type + R"(", "shapes": [)" + shapes + "]}";
}

// Gives a bare key and value without braces, to be joined with other keys in Figure. The width is
// passed as text, so the case shows the exact decimal that is drawn.
std::string Outlined(const std::string& colour, const std::string& width) {
    return R"("outline": {"colour": ")" + colour + R"(", "width": )" + width + "}";
}

// Exactly the default hairline limit, which still counts as too thin; 0.0011 does not.
const std::string kHairline = Outlined(kBlack, "0.001");
const std::string kWhiteOverprint = R"("fill": "CMYK,USER,0,0,0,0,0", "overprintFill": true)";
// A single white stop is enough for the white overprint finding, although the other stop is red.
const std::string kWhiteStop =
    R"("fill": {"fountain": "linear", "stops": ["red", "CMYK,USER,0,0,0,0,0"]}, "overprintFill": true)";
// The same ink in fill and outline is listed once, under the fill, while it is merely reported.
// With fix 28 on, both places are converted and both are listed.
const std::string kSpotTwice =
    R"("fill": "SPOT,0/0/0/50,第一_银,100", )" + Outlined("SPOT,0/0/0/50,第一_银,100", "1");
// Uses kHairline, so it has to stay below it: these strings are built from top to bottom when the
// program starts.
const std::string kLooseContainer =
    Figure(R"("contentsLocked": false, "contents": [)" + Figure(kHairline) + "]");
const std::string kRadialLens = R"("transparency": {"fountain": "radial", "stops": ["red", "red"]})";
// Three lines of 60 pt need over 60 mm, and the frame is 25.4 mm high.
const std::string kOverflowing = Figure(R"("text": "a\nb\nc", "font": "第_体", "size": 60)", "text");

class Preflight : public PluginTest {
protected:
    // The document exists before the window opens. Tests that call NewDocument() again go on using
    // this same window.
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
        window = Command("印前检查");
    }

    // Starts from the defaults on each call, so toggles do not add up and an empty list restores
    // the defaults. Entries are one digit and a comma, which puts option 24 at index 48; flipping
    // the lowest bit turns '0' into '1' and back. An option must be below 36.
    void Toggle(const std::vector<int>& options) {
        std::string list = kDefaultOptions;
        for (const int option : options) list[2 * option] ^= 1;
        SetSetting("ChkDg", "Check_Op", list);
    }

    // Gives the first column only, which holds the whole text in the tree and in both lists of the
    // settings.
    Texts Rows(int control) const {
        Texts rows;
        for (const auto& row : window.RowsOf(control)) rows.push_back(row[0]);
        return rows;
    }

    // What the separator lists, without the shapes' ids.
    Texts Findings() {
        // The tree has one blank row between its two sections, and selecting it lists the findings
        // of all headings together. The loop moves the item along with the row texts until it
        // reaches that blank row, so it needs the rows in the order in which the tree shows them.
        HWND tree = window.Find(kTree);
        HTREEITEM item = TreeView_GetRoot(tree);
        for (const std::string& text : Rows(kTree)) {
            if (text.empty()) break;
            item = TreeView_GetNextVisible(tree, item);
        }
        host.Act([&] { TreeView_SelectItem(tree, item); });
        // Ids differ from shape to shape, so "4色黑(id:12)" is compared as "4色黑()".
        static const std::regex id("id:[0-9]+");
        Texts rows = Rows(kDetails);
        for (std::string& row : rows) row = std::regex_replace(row, id, "");
        return rows;
    }

    // Presses 查找 with the stored options, so Toggle() and SetSetting() have to come before it.
    Texts Find() {
        window.Press("查找");
        return Findings();
    }

    // Has no window until SetUp() assigns the opened one.
    ToolDriver window{host, nullptr};
};

// Each limit is tried on both sides. For pictures, 144 pixels over two inches are 72 dpi and pass,
// while 142 are 71 and too coarse; 2400 dpi pass and 2401 are too fine. A picture can be both at
// once, as with 71 x2401.
TEST_F(Preflight, ChecksKeepToTheirLimitsAndFollowTheirOwnOptions) {
    const struct {
        std::string shape;
        // Options changed from their defaults, which may switch a check off or a fix on. A
        // hairline with {24} is both found and mended, since that fix is off by default.
        std::vector<int> toggled;
        // In the order in which the window lists them. The mark √ at the end says that the run has
        // mended the finding; without it the finding is merely reported.
        Texts findings;
    } cases[] = {
        {Figure(R"("fill": "CMYK,USER,75,67,68,89,0", )" + Outlined(kBlack, "0.0011")), {}, {}},
        {Figure(Outlined(kRich, "0.001")), {}, {"4色黑()", "细线边框() 0.001mm"}},
        {Figure(Outlined(kRich, "0.001")), {1, 4}, {}},
        {Figure(kHairline), {24}, {"细线边框() 0.001mm √"}},
        {Figure(kSpotTwice), {}, {"文档专色():填充 第一_银"}},
        {Figure(kSpotTwice), {28}, {"文档专色():填充 第一_银 √", "文档专色():边框 第一_银 √"}},
        {Figure(kSpotTwice), {7}, {}},
        // Converted, an ink that looks like paper is white, and is judged so.
        {Figure(R"("fill": "SPOT,0/0/0/0,白_银,100", "overprintFill": true)"),
         {28},
         {"文档专色():填充 白_银 √", "白色叠印() √"}},
        {Figure(R"("fill": "RGB,USER,255,0,0")"), {}, {}},
        {Figure(R"("fill": "RGB,USER,255,0,0")"), {20, 26}, {"RGB矢量图()"}},
        {Figure(kWhiteOverprint), {8}, {"白色叠印() √"}},
        {Figure(kWhiteOverprint), {9}, {}},
        {Figure(Outlined("CMYK,USER,0,0,0,0,0", "1") + R"(, "overprintOutline": true)"),
         {27},
         {"白色叠印()"}},
        {Figure(kWhiteStop), {8}, {"白色叠印() √"}},
        {Figure(kWhiteStop + ", " + kRadialLens), {9}, {"透明效果渐变图形●射线():", "填充渐变●射线()"}},
        {Figure(kRadialLens), {}, {"透明效果图形●射线():"}},
        {Figure(kRadialLens), {10}, {}},
        {Figure(R"("locked": true, )" + kHairline), {}, {"锁定对象(): √", "细线边框() 0.001mm"}},
        {Figure(R"("locked": true, "fill": "RGB,USER,0,0,0", )" + Outlined("RGB,USER,255,0,0", "1")),
         {20, 26},
         {"锁定对象(): √", "RGB矢量图()"}},
        {Figure(R"("fill": "RGB,USER,0,0,0", )" + Outlined("RGB,USER,0,0,0", "1")),
         {20, 26},
         {"RGB矢量图() √"}},
        // An outline of no width prints nowhere, whatever colour it keeps.
        {Figure(R"("fill": "SPOT,0/0/0/50,第一_银,100", )" + Outlined("SPOT,0/0/0/50,银,100", "0")),
         {},
         {"文档专色():填充 第一_银"}},
        {Figure(Outlined(kRich, "0") + R"(, "overprintOutline": true, "fill": "CMYK,USER,0,0,0,0,0")"),
         {},
         {}},
        {Figure(Outlined("CMYK,USER,0,0,0,0,0", "0") + R"(, "overprintOutline": true)"), {}, {}},
        {Figure(Outlined("RGB,USER,9,9,9", "0")), {20}, {}},
        {Figure(R"("locked": true, "name": "qzt_hide")"), {}, {"锁定对象():"}},
        {Figure(R"("locked": true)"), {23}, {}},
        {kLooseContainer, {21}, {"未锁剪裁(): √", "细线边框() 0.001mm"}},
        {kLooseContainer, {22}, {"精确剪裁():", "细线边框() 0.001mm"}},
        {kOverflowing, {}, {"文档字体():文本溢出60pt 第_体"}},
        {kOverflowing, {13}, {"文档字体():文本溢出60pt 第_体"}},
        {R"({"type": "text", "x": 9, "y": 9, "text": "a"})", {13}, {}},
        {R"({"type": "curve", "path": "M 1 1 L 9 1 L 9 9 Z"})", {}, {}},

        {Picture("cmyk", 144, 2400), {}, {"正常位图#72 x2400dpi CMYK位图"}},
        {Picture("cmyk", 142, 2401),
         {},
         {"低精度位图#71 x2401dpi CMYK位图", "高精度位图#71 x2401dpi CMYK位图"}},
        {Picture("cmyk", 142, 2401), {2, 3}, {"正常位图#71 x2401dpi CMYK位图"}},
        {Picture("cmyk", 600, 200, R"("rotation": 90)"), {18}, {"旋转位图#300 x200dpi CMYK位图90度 "}},
        {Picture("cmyk", 600, 200, R"("rotation": 270, "name": "copy")"),
         {5},
         {"正常位图#300 x200dpi CMYK位图"}},
        {Picture("grey", 600, 300, R"("path": "M 10 10 L 20 10 L 20 20 Z")"),
         {6},
         {"正常位图#300 x300dpi 灰度位图"}},
        {Picture("rgb", 600, 300, R"("fill": "RGB,USER,0,0,0")"), {20, 16}, {}},
        {Picture("blackAndWhite", 600, 300, R"("fill": "RGB,USER,0,0,0")"),
         {20},
         {"RGB矢量图()", "正常位图#300 x300dpi 黑白位图"}},
        {Picture("cmyk", 1, 1), {15}, {}},
        {Picture("grey", 1, 1), {17}, {}},
        {Picture("duotone", 1, 1), {18}, {}},
        {Picture("blackAndWhite", 1, 1), {19}, {}},
        {R"({"type": "bitmap", "x": 0, "y": 0, "width": 99, "height": 99,
             "pixels": {"mode": "rgb", "width": 1, "height": 1, "colour": "red"}})",
         {},
         {"不正常裁剪位图#0 x0dpi RGB位图", "低精度位图#0 x0dpi RGB位图"}},

        {Holding("symbol", Figure(kHairline)), {}, {"细线边框() 0.001mm", "符号物体(): √"}},
        {Holding("group",
                 Figure(kHairline) + "," +
                     Holding("dropShadow", Figure(R"("name": "a")") + "," + Figure(R"("name": "b")"))),
         {},
         {"阴影效果(): √", "细线边框() 0.001mm"}},
        {Holding("dropShadow", Figure(kHairline)), {12}, {}},
        {Holding("mesh", Figure(kHairline)), {11}, {}},
    };
    // Each case gets a new document, as shapes left over from the one before would add their own
    // findings.
    for (const auto& [shape, toggled, findings] : cases) {
        NewDocument();
        Draw(shape);
        Toggle(toggled);
        EXPECT_EQ(Find(), findings) << shape << " with " << testing::PrintToString(toggled);
    }
}

TEST_F(Preflight, LooksIntoWhatTextsPicturesAndGroupsClip) {
    // The contents are locked, so 未锁剪裁 stays out of the lists. The rich black inside is what the
    // checker has to reach, whatever kind of shape does the clipping.
    const std::string clipping =
        R"("contentsLocked": true, "contents": [)" + Figure(R"("fill": ")" + std::string(kRich) + "\"") + "]";
    const std::pair<std::string, Texts> cases[] = {
        {Picture("cmyk", 144, 72, clipping), {"正常位图#72 x72dpi CMYK位图", "精确剪裁():", "4色黑()"}},
        {Figure(R"("text": "a", "font": "黑体", "size": 9, )" + clipping, "text"),
         {"文档字体():9pt 黑体", "精确剪裁():", "4色黑()"}},
        {R"({"type": "group", "shapes": [)" + Figure(kHairline) + "], " + clipping + "}",
         {"精确剪裁():", "细线边框() 0.001mm", "4色黑()"}},
    };
    for (const auto& [shape, findings] : cases) {
        NewDocument();
        Draw(shape);
        EXPECT_EQ(Find(), findings) << shape;
        // ClickRow counts from 1, so the number of findings is the last row, which is 4色黑 in each
        // case.
        window.ClickRow(kDetails, int(findings.size()));
        ASSERT_EQ(Selection().size(), 1u);
        // Comparing the fill shows that the clipped shape itself was selected and not the shape
        // around it.
        EXPECT_EQ(Selection()[0]->Look().fill, Fill::Uniform(Colour::Parse(kRich))) << shape;
    }
}

TEST_F(Preflight, AnOldHostHasItsBlendModesAndEveryStopChecked) {
    const ShapePtr shape = Draw(Figure(kWhiteStop + R"(, "transparency": {"uniform": 10})"));
    shape->EditStyle().transparency.mergeMode = MergeMode(27);
    // Option 27 switches the white overprint fix off. The second run below searches the same
    // shape, and would no longer find the overprint if the first had mended it. Without option 8
    // the gradient itself is not listed.
    Toggle({8, 27});
    EXPECT_THAT(Find(), ElementsAre("正常透明 ():", "白色叠印()"));
    // Nothing but the host's version changes between the two runs, so the additional finding comes
    // from that alone.
    host.application.majorVersion = 14;
    EXPECT_THAT(Find(), ElementsAre("近似高版本透明():", "正常透明 ():", "白色叠印()"));
    EXPECT_EQ(Rows(kTree)[0], "近似高版本透明 (1)");
}

TEST_F(Preflight, FixesSetTheStoredWidthPlainBlackAndTheChosenCorners) {
    const ShapePtr line = Draw(Figure(R"("fill": "RGB,USER,0,0,0", )" + Outlined(kRich, "0.04")));
    const ShapePtr dimension = Draw(Holding("dimension", Figure(R"("name": "arrow")")));
    Toggle({20, 24, 26});
    // The third entry is the hairline limit, and 0.04 is below its 0.05. The ninth is the width to
    // set; here it is no number, so the line keeps 0.04 while its colour still becomes plain
    // black.
    SetSetting("ChkDg", "CF_Set", "9,72,0.05,2400,75,67,68,90,abc");
    window.Press("查找");
    EXPECT_EQ(line->Look(), (Style{Fill::Uniform(Colour::Black()), {0.04, Colour::Black()}}));
    // The dimension is broken up into ordinary shapes by the run.
    for (const ShapePtr& shape : PageShapes()) EXPECT_NE(shape->Type(), ShapeType::Dimension);

    // Entries missing from a short list take their defaults, so the width to set is 0.1 again.
    SetSetting("ChkDg", "CF_Set", "9,72,0.05");
    for (const auto& [box, outline] :
         {std::pair("圆角", Outline{0.1, Colour::Black(), LineJoin::Round, LineCaps::Round}),
          {"45°", Outline{0.1, Colour::Black(), LineJoin::Mitre, LineCaps::Butt, 45}}}) {
        const ToolDriver settings = window.Press("设置");
        settings.Tick(box);
        // Closing stores the settings and brings the checker's window back, so it has to come
        // before 查找.
        settings.Close();
        ExpectOneUndoStep([&] { window.Press("查找"); });
        EXPECT_EQ(line->Look().outline, outline) << box;
    }
}

TEST_F(Preflight, ACleanPageListsNothingAndOnlyStraysLeaveIt) {
    Rectangle(10, 10, 20, 20, "locked")->Set(&ShapeState::locked, true);
    // Reaches from -3 to 0 and thus only touches the page's edge, which is enough to stay.
    Rectangle(-3, 0, 3, 297, "bleed");
    Clip(Rectangle(-5, 10, 0.001, 0.001, "qzt_hide"), {Rectangle(-25, 0, 40, 20)});
    // Ends 10 mm short of the page. Being locked does not keep it there.
    Rectangle(-30, 10, 20, 20, "stray")->Set(&ShapeState::locked, true);
    // Its line lies 1 mm off the page, and half of its 3 mm prints on it.
    const auto stroke = [](const char* name, const char* width) {
        return R"({"type": "rectangle", "x": -21, "y": 40, "width": 20, "height": 20, "name": ")" +
               std::string(name) + "\", " + Outlined(kBlack, width) + "}";
    };
    Draw(stroke("stroke", "3"));
    // The group is kept for the sake of its one member whose line reaches the page, though the
    // other lies far outside.
    GroupOf({Draw(stroke("", "3")), Rectangle(-60, 40, 5, 5)}, "stroked group");
    // Half of 1.9 is 0.95, which falls just short of the 1 mm to the page, so this one goes.
    Draw(stroke("thin stray", "1.9"));
    AddPage();
    Rectangle(300, 10, 20, 20, "elsewhere", kRich);
    GoToPage(1);
    // Switches off the checks for clipping and for locked shapes, which would otherwise list the
    // shapes drawn above.
    Toggle({21, 23});
    ExpectOneUndoStep([&] { window.Press("查找"); });
    EXPECT_THAT(Rows(kTree), ElementsAre(""));
    // No finding among ten shapes, where groups, their members and clipped contents each count:
    // five single shapes, a container with its content, and a group with two members.
    EXPECT_EQ(window.Text(kSummary), "结果分类 (0/10)");
    EXPECT_THAT(Names(PageShapes()), ElementsAre("locked", "bleed", "qzt_hide", "stroke", "stroked group"));
    EXPECT_THAT(Names(Doc().SpecialLayer(LayerKind::Desktop).shapes.Items()),
                ElementsAre("stray", "thin stray"));

    window.Tick("全部页面");
    window.Press("查找");
    // The two strays have left for the desktop, so eight shapes remain on the first page, and the
    // one on the second page makes nine. Its rich black is the one finding.
    EXPECT_EQ(window.Text(kSummary), "结果分类 (1/9)");
    // The run has been to the second page and has come back.
    EXPECT_EQ(ActivePageNumber(), 1);
}

// With the options as they come: unlocking and locking contents are on, the other fixes off.
TEST_F(Preflight, OnlyWhatWasMendedIsTickedOff) {
    Draw(Figure(R"("locked": true, "fill": ")" + std::string(kRich) + "\""));
    // A shape of this name is reported as locked but stays locked.
    Draw(Figure(R"("locked": true, "name": "qzt_hide")"));
    Draw(kLooseContainer);
    window.Press("查找");
    // 锁定对象 has two findings of which one is mended, so its heading carries no tick, while the lone
    // 未锁剪裁 does.
    EXPECT_THAT(Rows(kTree), ElementsAre("未锁剪裁 (1) √", "锁定对象 (2)", "", "  1. 精确剪裁 (1)",
                                         "  2. 细线边框 (1)", "  3. 锁定对象 (2)", "  4. 4色黑 (1)"));
    EXPECT_THAT(Findings(), ElementsAre("精确剪裁():", "未锁剪裁(): √", "细线边框() 0.001mm",
                                        "锁定对象():", "锁定对象(): √", "4色黑()"));
    // The same heading is ticked once all its findings are.
    NewDocument();
    Draw(Figure(R"("locked": true)"));
    window.Press("查找");
    EXPECT_THAT(Rows(kTree), ElementsAre("锁定对象 (1) √", "", "  1. 锁定对象 (1) √"));
}

TEST_F(Preflight, LocatingShowsTheShapeAndChangesNoArtwork) {
    const ShapePtr group = GroupOf({Rectangle(0, 0, 5, 5)});
    group->Set(&ShapeState::locked, true);
    const ShapePtr spot = Draw(Figure(kSpotTwice));
    const ShapePtr container = Clip(Rectangle(0, 0, 90, 90), {spot});
    container->Set(&ShapeState::contentsLocked, false);
    const ShapePtr white = Draw(Figure(kWhiteOverprint));
    Toggle({21, 22, 32});
    window.Press("查找");
    // Taken after the run, because the run itself mends shapes; from here on nothing but locating
    // happens.
    const std::string before = Snapshot();

    window.Choose(kTree, "文档专色");
    // Index 1 here is the row that ClickRow calls 2.
    EXPECT_EQ(Rows(kDetails).at(1), "文档专色(id:" + std::to_string(spot->Id()) + "):填充 第一_银");
    window.ClickRow(kDetails, 2);
    EXPECT_THAT(Selection(), ElementsAre(spot));
    // The shape lies inside a container, which is opened for editing to select it there.
    EXPECT_EQ(Doc().ActivePage().EditedContainer(), container);
    // The view is measured from the middle of the page, so 105 and 148.5, half of 210 by 297,
    // bring it back to the lower left corner. The shape at 10, 10 gets 100 mm around it: 10 - 100
    // = -90, and 50.8 + 200 = 250.8.
    const Box view = Doc().view.area;
    EXPECT_THAT((Measures{{view.left + 105, view.bottom + 148.5, view.Width(), view.Height()}}),
                Is(-90, -90, 250.8, 225.4));
    window.ClickRow(kDetails, 1);
    EXPECT_EQ(Doc().ActivePage().EditedContainer(), nullptr);

    window.Tick("显示适合到列表选择对象");
    window.Choose(kTree, "锁定对象");
    window.ClickRow(kDetails, 2);
    EXPECT_THAT(Selection(), ElementsAre(group));
    // With the box ticked the view closes in on the shape itself, here the group of 5 mm.
    EXPECT_NEAR(Doc().view.area.Width(), 5, 0.001);
    // Mended, and found all the same.
    window.Choose(kTree, "白色叠印 (1) √");
    window.ClickRow(kDetails, 2);
    EXPECT_THAT(Selection(), ElementsAre(white));
    EXPECT_EQ(Snapshot(), before);

    // Once the shape has another size than when it was found, clicking its finding selects
    // nothing.
    Resize({spot}, 50, 50);
    window.Choose(kTree, "文档专色");
    window.ClickRow(kDetails, 2);
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(Preflight, LocatingOnAPageThatHasGoneIsAnError) {
    AddPage();
    Rectangle(0, 0, 9, 9, "", kRich);
    Find();
    // The finding still refers to page 2, which is deleted behind the window's back.
    host.Act([&] { Doc().DeletePages(2, 1); });
    window.ClickRow(kDetails, 1);
    EXPECT_THAT(Messages(), ElementsAre("Daz发生错误，请反馈！"));
    EXPECT_EQ(FailedCalls().size(), 1u);
}

TEST_F(Preflight, ARunThatFailsSaysSoAndListsWhatItFound) {
    // A failing call costs some findings but not the whole list. When the overprint cannot be
    // read, the white overprint is missing and both blacks remain; when strays cannot be moved,
    // one of the two blacks is missing.
    const std::pair<const char*, Texts> cases[] = {
        {"Fill.UniformColor", {"4色黑()", "4色黑()"}},
        {"Shape.OverprintFill", {"4色黑()", "4色黑()"}},
        {"Outline.Width", {"白色叠印() √", "4色黑()", "4色黑()"}},
        {"ShapeRange.MoveToLayer", {"白色叠印() √", "4色黑()"}},
    };
    window.Tick("全部页面");
    for (const auto& [member, findings] : cases) {
        NewDocument();
        GroupOf({Rectangle(0, 0, 9, 9, "", kRich), Draw(Figure(kWhiteOverprint))});
        AddPage();
        // Lies off its page, so that the run has a stray to move and reaches the last of the
        // failing calls.
        Rectangle(-20, 0, 9, 9, "", kRich);
        FailCalls(member);
        EXPECT_EQ(Find(), findings) << member;
        EXPECT_THAT(Messages(), ElementsAre(kFailure)) << member;
        // Called for its effect alone: the failures provoked here are expected and should not be
        // carried into the next case.
        FailedCalls();
    }
}

TEST_F(Preflight, AFixThatIsRefusedLeavesItsFindingOpen) {
    Draw(Figure(kSpotTwice));
    Toggle({28});
    FailCalls("Color.ConvertToCMYK");
    // The same shape gives two ticked findings when the conversion works. Here it gives the single
    // open one, as if the fix were off.
    EXPECT_THAT(Find(), ElementsAre("文档专色():填充 第一_银"));
    EXPECT_THAT(Messages(), ElementsAre(kFailure));
    FailedCalls();
}

TEST_F(Preflight, FindsAndLocatesAtTheBottomOfDeepNesting) {
    const ShapePtr deepest = Rectangle(0, 0, 9, 9, "", kRich);
    ShapePtr top = deepest;
    // Every hundredth level is a clipping container and the others are groups, which makes 19
    // containers among the 1900 levels. Option 21 below keeps those containers out of the
    // findings.
    for (int depth = 1; depth <= 1900; ++depth)
        top = depth % 100 ? GroupOf({top}) : Clip(Rectangle(0, 0, 9, 9), {top});
    Toggle({21});
    EXPECT_THAT(Find(), ElementsAre("4色黑()"));
    window.ClickRow(kDetails, 1);
    EXPECT_THAT(Selection(), ElementsAre(deepest));
}

// A comma groups thousands in a whole number, and is the decimal point in a width; the width that the
// hairline fix sets is held to what the host takes.
TEST_F(Preflight, TypedThresholdsAreReadAsMeantOrRefused) {
    const struct {
        int edit;
        const char* typed;
        // The text as it is stored, or null where the window must refuse what was typed. "10,000"
        // is a count with a thousands comma, but "1,5" is refused as a count because no group of
        // three follows the comma.
        const char* stored;
    } cases[] = {
        {4273, "10,000", "10000"},
        {4276, " 2,400 ", "2400"},
        {4284, "1,200.5", "1200.5"},
        {4275, "0,05", "0.05"},
        {4282, "1,000.5", "1000.5"},
        {4273, "1,5", nullptr},
        {4277, "7,50", nullptr},
        {4275, "0,1,2", nullptr},
        {4282, "1,5.5", nullptr},
        // Counts are read as whole numbers: stored as they are read, or refused where that is another number.
        {4273, "5e3", "5000"},
        {4276, "1,200.5", nullptr},
        {4277, "75.5", nullptr},
        // Read as 0, these would turn their checks off.
        {4273, "abc", nullptr},
        {4277, "  ", nullptr},
        {4275, "0.1mm", nullptr},
        // The width that the hairline fix sets goes to the host.
        {4282, "1e300", nullptr},
        {4282, "20,000.0", nullptr},
        {4282, "10,000.0", "10000.0"},
    };
    // Closing is what checks and stores the fields. After a refusal the window stays open, so the
    // returned driver can still be used to correct the field.
    const auto store = [&](int edit, const char* typed) {
        const ToolDriver settings = window.Press("设置");
        settings.Set(edit, typed);
        settings.Close();
        return settings;
    };
    // The window keeps what it shows while it is hidden.
    std::vector<std::string> entries = {"10000", "72", "0.001", "2400", "75",  "67",
                                        "68",    "90", "0.1",   "300",  "1200"};
    const auto joined = [&] {
        std::string list;
        for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
        return list;
    };
    for (const auto& [edit, typed, stored] : cases) {
        const std::string before = Setting("ChkDg", "CF_Set");
        const ToolDriver settings = store(edit, typed);
        const Texts messages = Messages();
        // The ids skip 4281, which is the list of fixes: 4273 to 4280 are entries 0 to 7, and 4282
        // is entry 8.
        std::string& entry = entries.at(edit < kFixList ? edit - 4273 : edit - 4274);
        if (stored) {
            entry = stored;
            EXPECT_THAT(messages, IsEmpty()) << typed;
            EXPECT_EQ(Setting("ChkDg", "CF_Set"), joined()) << typed;
            // Opened again, the field shows the value as stored, such as 2400 for a typed " 2,400
            // ".
            const ToolDriver again = window.Press("设置");
            EXPECT_EQ(again.Text(edit), stored);
            again.Close();
            continue;
        }
        EXPECT_THAT(messages,
                    ElementsAre(testing::AnyOf(HasSubstr(typed), HasSubstr("“细边框”须在 0 到 10000"))))
            << typed;
        EXPECT_TRUE(settings.IsOpen()) << typed;
        EXPECT_EQ(Setting("ChkDg", "CF_Set"), before) << typed;
        // Puts a valid value in the refused field so that the window can close; otherwise it would
        // still be open when the next case begins.
        entry = "1";
        settings.Set(edit, "1");
        settings.Close();
        EXPECT_FALSE(settings.IsOpen());
    }
    // What is stored is what the run compares with.
    store(4275, "0,05");
    Draw(Figure(Outlined(kBlack, "0.04")));
    EXPECT_THAT(Find(), ElementsAre("细线边框() 0.04mm"));
}

TEST_F(Preflight, SettingsAreFilledUpStoredOnClosingAndShareThePosition) {
    const auto corner = [](const ToolDriver& of) {
        RECT place;
        GetWindowRect(of.Handle(), &place);
        return std::pair<int, int>(place.left, place.top);
    };
    const auto moveTo = [](const ToolDriver& it, int x, int y) {
        SetWindowPos(it.Handle(), nullptr, x, y, 0, 0, SWP_NOSIZE);
    };
    // Both lists are cut short, and the second holds a 2 where a 0 or 1 belongs. What is stored on
    // closing is complete: the missing entries have their defaults and the 2 has become 1.
    SetSetting("ChkDg", "CF_Set", "500,150");
    SetSetting("ChkDg", "Check_Op", "0,2");
    moveTo(window, 30, 0);
    const ToolDriver settings = window.Press("设置");
    // Only one of the two windows shows at a time, and the one that opens takes over the other's
    // position.
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(corner(settings), std::pair(30, 0));
    EXPECT_EQ(settings.RowsOf(kCheckList).size(), 24u);
    EXPECT_EQ(settings.RowsOf(kFixList).back()[0], "解除锁定");
    settings.Set(4273, "12000");
    settings.Set(4276, "2,400");
    settings.Set(4282, "0,2");
    // The first row of the fixes is option 24, so this click turns entry 24 of the stored list
    // from 0 to 1.
    settings.ClickRow(kFixList, 1);
    moveTo(settings, 90, 40);
    settings.Close();
    // The typed 12000 replaces the 500, the stored 150 is kept, "2,400" and "0,2" are stored as
    // 2400 and 0.2, and the rest are defaults.
    EXPECT_EQ(Setting("ChkDg", "CF_Set"), "12000,150,0.001,2400,75,67,68,90,0.2,300,1200");
    EXPECT_EQ(Setting("ChkDg", "Check_Op"),
              "0,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1,1,1,0,1,1,1,1,1,0,1,0,1,0,1,1,1,1,1");
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(corner(window), std::pair(90, 40));

    // The settings window does not return to where it was last closed, at 90, 40, but follows the
    // checker's window again.
    moveTo(window, 10, 20);
    window.Press("设置");
    EXPECT_EQ(corner(settings), std::pair(10, 20));
}

}  // namespace
}  // namespace workbench
