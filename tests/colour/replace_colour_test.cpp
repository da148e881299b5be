// The replace-colour window and the replacement.
#include <map>

#include "colour/colour_fixture.h"
#include "model/bitmap.h"
#include "model/text.h"

namespace workbench {
namespace {

// Drives the window that replaces one colour by another and checks which parts of the artwork
// change. Two swatches hold the colour to find and the new one; they are filled from the picker,
// the eyedropper, a row of the scanned list or a remembered pair, and the replace button then
// works on what they hold. The window is open before a test draws anything, so a test that uses
// the list has to scan for itself. Picker colours and eyedropper clicks wait on host.desk and must
// be put there before the press that takes them. Loops over several cases undo each replacement,
// so that the next one meets the same artwork.
constexpr int kFindSwatch = 4236, kFindCaption = 4232, kFindEyedropper = 4231, kNewSwatch = 4237,
              kNewCaption = 4235, kNewEyedropper = 4234, kSwap = 4233, kFirstRecent = 4238, kList = 4373;

class ReplaceColour : public ColourTest {
protected:
    // The base class has to be set up first, because the command already works on its host.
    void SetUp() override {
        ColourTest::SetUp();
        window = Command("替换颜色");
    }

    // The colour is queued before the press, since the press opens the picker and the picker takes
    // it. A press with nothing queued counts as cancelled.
    void Pick(int swatch, const std::string& colour) {
        host.desk.colours.push_back(Colour::Parse(colour));
        window.Press(swatch);
    }
    // Both swatches are set anew on each call, so nothing from an earlier replacement carries
    // over.
    void Replace(const std::string& find, const std::string& replacement) {
        Pick(kFindSwatch, find);
        Pick(kNewSwatch, replacement);
        window.Press("替换颜色");
    }
    // Reads one pixel well inside the swatch, clear of its border, so that it sees what the window
    // really painted.
    COLORREF Shown(int swatch) const { return Painted(window.Find(swatch), 5, 5); }

    // Stands for no window until SetUp assigns the opened one, as members are built before SetUp
    // runs.
    ToolDriver window{host, nullptr};
};

TEST_F(ReplaceColour, EachOptionGuardsItsOwnKindOfArtwork) {
    // One shape for each kind of artwork. The pattern holds red twice, as process inks in front
    // and as RGB behind, and only the RGB one may match. The last shape is one level off and must
    // stay as it is.
    const ShapePtr fill = Filled(kRed), outline = Outlined(kRed), text = TwoWords(kRed),
                   member = Filled(kRed), gradient = Gradient({kRed, kCyan, kRed, kRed}),
                   content = Filled(kRed), container = Filled(kRed),
                   pattern = Square(R"("fill": {"pattern": 4, "front": "red", "back": "RGB,USER,255,0,0"})"),
                   nearMiss = Filled("RGB,USER,254,0,0");
    GroupOf({member});
    Clip(container, {content});
    // Gives one letter for each shape that has been recoloured, in the order below, so a single
    // string shows both what changed and what was spared.
    const auto changed = [&] {
        const std::pair<char, bool> parts[] = {
            {'f', FillOf(fill) == Texts{kPantone}},
            {'o', OutlineOf(outline) == kPantone},
            {'t', text->As<TextBody>()->FormatAt(3).fill->colour.Text() == kPantone},
            {'m', FillOf(member) == Texts{kPantone}},
            {'g', FillOf(gradient) == Texts{kPantone, kCyan, kPantone, kPantone}},
            {'c', FillOf(content) == Texts{kPantone}},
            {'C', FillOf(container) == Texts{kPantone}},
            {'p', FillOf(pattern) == Texts{kRedInks, kPantone}},
            {'!', FillOf(nearMiss) == Texts{kPantone}}};
        std::string letters;
        // The bool is the count: true appends the letter once, false not at all.
        for (const auto& [letter, holds] : parts) letters.append(holds, letter);
        return letters;
    };

    // The box for gradients starts out clear. With it ticked the options are all on, and each case
    // switches off just one.
    window.Tick("渐变");
    // Fills are the widest option: without them only the outline changes, as text, gradients,
    // patterns and the contents of groups and containers are fills too. Without containers, both
    // the container and its content are spared.
    const std::pair<const char*, const char*> cases[] = {{"填充", "o"},       {"边框", "ftmgcCp"},
                                                         {"字体", "fomgcCp"}, {"群组", "fotgcCp"},
                                                         {"渐变", "fotmcCp"}, {"容器", "fotmgp"}};
    for (const auto& [box, expected] : cases) {
        // Alternates the reported version between 17 and 16, so that the cases run under both.
        host.application.majorVersion = host.application.majorVersion == 17 ? 16 : 17;
        window.Untick(box);
        ExpectOneUndoStep([&] { Replace(kRed, kPantone); });
        EXPECT_EQ(changed(), expected) << box;
        Undo();
        window.Tick(box);
    }
}

TEST_F(ReplaceColour, KeepsToTheScope) {
    // The order matters: each narrower scope leaves out one more shape from the front of the list.
    // First comes page 1, then the lower layer of page 2, its top layer, and last the two that get
    // selected.
    Shapes shapes = {Filled(kRed)};
    AddPage();
    shapes.push_back(Filled(kRed));
    Doc().ActivePage().AddLayer({"top"});
    shapes.push_back(Filled(kRed));
    shapes.push_back(Filled(kRed));
    // Its part prints in the selection, and on the layer.
    const ShapePtr shadow = Draw(R"({"type": "dropShadow", "shapes": [{"type": "rectangle", "x": 0, "y": 0,
                                     "width": 5, "height": 5, "fill": "RGB,USER,255,0,0"}]})");
    shapes.push_back(shadow->members[0]);
    // It prints on every page.
    const ShapePtr master = Doc().MasterPage().AddLayer({"页眉"})->shapes.Add(Filled(kRed));
    // Adding the layer to the master page may have moved the active layer, and the layer scope
    // needs the top one of page 2.
    Doc().ActivePage().ActivateLayer(*Doc().ActivePage().Layers().back());
    size_t untouched = 0;
    for (const char* scope : {"整个文档", "当前页面", "活跃图层", "当前选择"}) {
        window.Choose(4187, scope);
        // The selection is there under each scope, so the wider ones must also show that they pay
        // no heed to it.
        Select({shapes[3], shadow});
        Replace(kRed, kCyan);
        // With the layer scope untouched is 2: shapes 0 and 1 stay red, 2 to 4 turn cyan.
        for (size_t i = 0; i < shapes.size(); ++i)
            EXPECT_EQ(FillOf(shapes[i])[0], i < untouched ? kRed : kCyan) << scope;
        // The master page counts as part of the document and of the current page, but not of the
        // layer or the selection.
        EXPECT_EQ(FillOf(master)[0], untouched < 2 ? kCyan : kRed) << scope;
        EXPECT_EQ(ActivePageNumber(), 2);
        Undo();
        ++untouched;
    }
}

TEST_F(ReplaceColour, AddsAnOutlineOnlyWhereThereIsNone) {
    // A match without an outline, a match that has one, a text of which one word matches, and no
    // match at all.
    const Shapes shapes = {Filled(kBlack), Outlined(kRed, kBlack), TwoWords(kRed), Filled(kRed)};
    EXPECT_FALSE(window.Enabled(4180));
    window.Tick("加边框");
    window.Set(4180, "0.25");
    window.Tick("叠印轮廊");
    Replace(kBlack, kCyan);
    EXPECT_EQ(shapes[0]->Look(), (Style{Fill::Uniform(Colour::Parse(kCyan)), {0.25, Colour::Parse(kCyan)}}));
    // Its black fill is replaced, but the outline that was there keeps both its width and its red.
    EXPECT_EQ(shapes[1]->Look().outline, (Outline{1, Colour::Parse(kRed)}));
    EXPECT_FALSE(shapes[2]->Look().outline.Present() || shapes[3]->Look().outline.Present());
    // The overprint box applies to outlines that the tool adds, so the older outline of the second
    // shape does not start to overprint.
    EXPECT_THAT(Overprints(shapes), ElementsAre("o", "", "", ""));
}

// The outline spreads the fill into its neighbours, so it is of the tint that the fill becomes.
TEST_F(ReplaceColour, AnAddedOutlineTakesTheTintOfTheFill) {
    const ShapePtr tint = Filled("SPOT,0/90/76/0,PANTONE 185 C,40");
    Filled(kPantone);
    window.Tick("加边框");
    window.Set(4180, "0.25");
    window.Press("获取文件颜色");
    ASSERT_THAT(Listed(window, kList), ElementsAre("PANTONE 185 C"));
    // At 40 % the ink carries its strength in the tint field, while process inks are scaled one by
    // one: 100 becomes 40 and 20 becomes 8.
    const std::pair<const char*, const char*> cases[] = {
        {"SPOT,0/0/90/0,Gold,100", "SPOT,0/0/90/0,Gold,40"},
        {"CMYK,USER,0,100,100,20,0", "CMYK,USER,0,40,40,8,0"}};
    for (const auto& [replacement, tinted] : cases) {
        window.ClickRow(kList, 1);
        Pick(kNewSwatch, replacement);
        window.Press("替换颜色");
        EXPECT_THAT(FillOf(tint), ElementsAre(tinted)) << replacement;
        EXPECT_EQ(OutlineOf(tint), tinted) << replacement;
        EXPECT_EQ(tint->Look().outline.width, 0.25) << replacement;
        // Brings back the 40 % tint; otherwise the second case would find none of the ink it looks
        // for.
        Undo();
    }
}

TEST_F(ReplaceColour, AnOutlineWidthThatIsNoNumberIsRefusedWhereAnOutlineIsAdded) {
    const ShapePtr shape = Filled(kBlack);
    window.Tick("加边框");
    window.Set(4180, "0,25");
    // The width is checked before the first shape is recoloured, as the fill below is still black.
    Replace(kBlack, kCyan);
    EXPECT_THAT(Messages(), ElementsAre("“轮廊宽度”的值“0,25”无法识别，请输入一个数字。"));
    EXPECT_THAT(FillOf(shape), ElementsAre(kBlack));
    // The same text stays in the field. With no outline to add it is not read, and the replacement
    // goes ahead with the two colours already picked.
    window.Untick("加边框");
    window.Press("替换颜色");
    EXPECT_THAT(FillOf(shape), ElementsAre(kCyan));
    EXPECT_FALSE(shape->Look().outline.Present());
}

TEST_F(ReplaceColour, ColoursComeFromThePickerTheDrawingOrTheList) {
    GroupOf({Outlined(kPantone, kRed), Rectangle(100, 100, 20, 20)});
    Pick(kNewSwatch, kBlack);
    // Only the new colour is set so far, and both buttons need the pair.
    EXPECT_FALSE(window.Enabled("替换颜色") || window.Visible(kSwap));
    // A cancelled picker, no click, empty paper, and a shape without an outline.
    window.Press(kFindSwatch);
    window.Press(kFindEyedropper);
    // With Shift held the eyedropper reads the outline instead of the fill.
    host.desk.shiftHeld = true;
    // Each press takes the next click in turn: empty paper, the rectangle that has no outline, and
    // twice the shape with a PANTONE outline and a red fill.
    host.desk.clicks = {{60, 60}, {110, 110}, {20, 20}, {20, 20}};
    window.Press(kFindEyedropper);
    window.Press(kFindEyedropper);
    EXPECT_TRUE(window.Enabled("替换颜色") && window.Visible(kSwap));
    window.Press(kSwap);
    EXPECT_EQ(window.Text(kFindCaption), "");

    window.Press(kFindEyedropper);
    EXPECT_EQ(window.Text(kFindCaption), "PANTONE 185 C\n(PANTONE 185 C 100%)");
    host.desk.shiftHeld = false;
    // The same spot as the press before, now without Shift, so the fill comes back instead of the
    // outline.
    window.Press(kNewEyedropper);
    EXPECT_EQ(Shown(kNewSwatch), RGB(255, 0, 0));
    // The clicks landed on members of a group, and reading them must leave the group whole.
    EXPECT_EQ(PageShapes().size(), 1u);
    EXPECT_FALSE(Doc().history.CanRedo()) << "picking inside the group left a step to redo";

    window.Press("获取文件颜色");
    // Cyan is the fill of the plain rectangle. The black in the new swatch was only picked, not
    // drawn, and so has no row.
    EXPECT_THAT(Listed(window, kList), ElementsAre("C:100 M:0 Y:0 K:0", "R:255 G:0 B:0", "PANTONE 185 C"));
    EXPECT_EQ(Swatch(window, kList, 2, 0), RGB(255, 0, 0));
    // A left click fills the colour to find and a right click the new colour; the row clicked
    // second must not disturb the first.
    window.ClickRow(kList, 2);
    window.RightClickRow(kList, 1);
    EXPECT_EQ(Shown(kFindSwatch), RGB(255, 0, 0));
    EXPECT_THAT(window.Text(kNewCaption), HasSubstr("C:100"));
}

TEST_F(ReplaceColour, AnInkFromTheListTakesEachTintAndTheColoursOfWordsPatternsAndDuotones) {
    const ShapePtr tint = Filled("SPOT,0/90/76/0,PANTONE 185 C,40"), solid = Filled(kPantone),
                   words = TwoWords("RGB,USER,0,0,255"),
                   pattern = Square(R"("fill": {"pattern": 4, "front": "RGB,USER,0,0,255", "back": "red"})"),
                   duotone = Square(R"("pixels": {"mode": "duotone", "width": 1, "height": 1,
                                       "colour": "GRAY,USER,9", "inks": [")" +
                                        std::string(kBlack) + R"(", ")" + kPantone + R"("]})",
                                    "bitmap");
    window.Press("获取文件颜色");
    const Texts listed = Listed(window, kList);
    EXPECT_THAT(listed, testing::UnorderedElementsAre("PANTONE 185 C", "C:0 M:0 Y:0 K:100", "R:0 G:0 B:255",
                                                      "C:0 M:100 Y:100 K:0"));
    // The test does not rely on the order of the rows, so each is looked up by name. Rows count
    // from 1, hence the addition.
    const auto row = [&](const std::string& name) {
        return int(std::ranges::find(listed, name) - listed.begin()) + 1;
    };
    window.ClickRow(kList, row("PANTONE 185 C"));
    Pick(kNewSwatch, "SPOT,0/0/90/0,Gold,100");
    window.Press("替换颜色");
    // The row stands for the ink at any strength, and the replacement takes over the strength of
    // each fill: 40 stays 40, 100 stays 100.
    EXPECT_THAT(FillOf(tint), ElementsAre("SPOT,0/0/90/0,Gold,40"));
    EXPECT_THAT(FillOf(solid), ElementsAre("SPOT,0/0/90/0,Gold,100"));
    // The second ink of the duotone is reached as well, though the bitmap shows it through no fill
    // or outline.
    EXPECT_EQ(duotone->As<BitmapBody>()->pixels->inks.at(1).Text(), "SPOT,0/0/90/0,Gold,100");

    window.ClickRow(kList, row("R:0 G:0 B:255"));
    Pick(kNewSwatch, kCyan);
    window.Press("替换颜色");
    EXPECT_EQ(words->As<TextBody>()->FormatAt(3).fill->colour.Text(), kCyan);
    // The front was RGB blue and changes. The back, in process red, belongs to another row.
    EXPECT_THAT(FillOf(pattern), ElementsAre(kCyan, kRedInks));
}

TEST_F(ReplaceColour, ATintOfTheInkKeepsItsStrengthInAProcessOrScreenColour) {
    const ShapePtr tint = Filled("SPOT,0/90/76/0,PANTONE 185 C,40"), solid = Filled(kPantone);
    window.Press("获取文件颜色");
    ASSERT_THAT(Listed(window, kList), ElementsAre("PANTONE 185 C"));
    // Each process ink at 40 %; on screen, 40 % of the way from white.
    const std::pair<const char*, const char*> cases[] = {
        {"CMYK,USER,0,100,100,20,0", "CMYK,USER,0,40,40,8,0"},
        {"RGB,USER,0,51,255", "RGB,USER,153,173,255"},
        {"GRAY,USER,0", "GRAY,USER,153"}};
    for (const auto& [replacement, tinted] : cases) {
        window.ClickRow(kList, 1);
        Pick(kNewSwatch, replacement);
        window.Press("替换颜色");
        EXPECT_THAT(FillOf(tint), ElementsAre(tinted)) << replacement;
        // At full strength nothing is scaled and the replacement arrives as it was picked.
        EXPECT_THAT(FillOf(solid), ElementsAre(replacement)) << replacement;
        Undo();
    }
}

// An ink of the printer's own has one row for all its tints, as a library's has, whichever tint came first.
TEST_F(ReplaceColour, AnInkOfNoLibraryFromTheListTakesEachTint) {
    const ShapePtr solid = Filled("SPOT,0/20/60/20,Gold,100"), tint = Filled("SPOT,0/20/60/20,Gold,30");
    window.Press("获取文件颜色");
    ASSERT_THAT(Listed(window, kList), ElementsAre("Gold"));
    window.ClickRow(kList, 1);
    // The shape drawn last is the 30 % one, yet the row stands for the ink at full strength.
    EXPECT_EQ(window.Text(kFindCaption), "Gold\n(Gold 100%)");
    Pick(kNewSwatch, "CMYK,USER,0,0,100,0,0");
    window.Press("替换颜色");
    // 30 % of 100 yellow; had the row matched only full strength, this shape would have stayed
    // gold.
    EXPECT_THAT(FillOf(tint), ElementsAre("CMYK,USER,0,0,30,0,0"));
    EXPECT_THAT(FillOf(solid), ElementsAre("CMYK,USER,0,0,100,0,0"));
}

// Each run as its characters, its own fill or "-" where it follows the shape's, its own outline, and "b" when
// bold.
Texts RunsOf(const ShapePtr& text) {
    // Short names keep the expected lists readable; a colour without one appears as its full text.
    const std::map<std::string, std::string> names = {{kRed, "red"}, {kCyan, "cyan"}, {kBlack, "black"}};
    const auto name = [&](const Colour& colour) {
        return names.contains(colour.Text()) ? names.at(colour.Text()) : colour.Text();
    };
    Texts runs;
    for (const TextBody::Run& run : text->As<TextBody>()->Runs()) {
        const CharacterFormat& format = run.format;
        // A red a in a bold run would read "a red b", and a run that has no fill of its own "a -".
        runs.push_back(FromUnits(run.text) + " " + (format.fill ? name(format.fill->colour) : "-") +
                       (format.outline ? " " + name(format.outline->colour) : "") +
                       (format.bold ? " b" : ""));
    }
    return runs;
}

TEST_F(ReplaceColour, EachCharacterTakesTheReplacementOfItsOwnColour) {
    const std::string ink = "SPOT,0/90/76/0,PANTONE 185 C,", gold = "SPOT,0/0/90/0,Gold,";
    // The extra members go in just before the closing brace and so have to begin with a comma.
    const auto run = [](const std::string& text, const std::string& fill, const std::string& more = "") {
        return R"({"text": ")" + text + R"(", "fill": ")" + fill + "\"" + more + "}";
    };
    // Each case gives the runs, the colour to find, the replacement and the runs expected
    // afterwards. Neighbours that end up alike count as one run: red a beside cyan b becomes "ab
    // cyan", while cd stays apart because it is bold.
    const std::tuple<std::string, std::string, std::string, Texts> cases[] = {
        // Matches spread over the text, a run that starts inside a word, one colour across a change of
        // weight,
        // a character that follows the shape, and an outline.
        {R"({"text": "wo"}, )" + run("rd", kRed) + R"(, {"text": " "}, )" + run("a", kRed) + ", " +
             run("b", kCyan) + ", " + run("cd", kRed, R"(, "bold": true)") + ", " +
             run("e", kRed, R"(, "outline": {"width": 1, "colour": ")" + kRed + "\"}") + ", " +
             run("f", kPantone),
         kRed,
         kCyan,
         {"wo -", "rd cyan", "  -", "ab cyan", "cd cyan b", "e cyan cyan", "f " + kPantone}},
        // Each tint of the ink keeps its strength.
        {run("ab", ink + "40") + ", " + run("c", ink + "70") + ", " + run("d", kPantone) + ", " +
             run("e", ink + "40", R"(, "bold": true)"),
         kPantone,
         gold + "100",
         {"ab " + gold + "40", "c " + gold + "70", "d " + gold + "100", "e " + gold + "40 b"}},
        {run("ab", ink + "40") + ", " + run("c", ink + "70") + ", " + run("d", kRed),
         kPantone,
         "CMYK,USER,0,100,100,20,0",
         {"ab CMYK,USER,0,40,40,8,0", "c CMYK,USER,0,70,70,14,0", "d red"}},
        {run("x", kRed), kRed, kCyan, {"x cyan"}}};
    for (const auto& [runs, find, replacement, expected] : cases) {
        const ShapePtr text = Draw(R"({"type": "text", "x": 5, "y": 50, "fill": ")" + std::string(kBlack) +
                                   R"(", "runs": [)" + runs + "]}");
        ExpectOneUndoStep([&] { Replace(find, replacement); });
        EXPECT_EQ(RunsOf(text), expected) << runs;
        // The shape's own black must not change, even in the last case, where a run covers the
        // whole text. Characters without a fill of their own would follow it.
        EXPECT_EQ(text->Look().fill.colour.Text(), kBlack);
        Undo();
    }
}

TEST_F(ReplaceColour, SwapsAndRemembersTheLastFivePairs) {
    // In a grey the three channels are equal, so the red value alone tells which level a swatch
    // shows.
    const auto grey = [](int level) { return "GRAY,USER," + std::to_string(level); };
    const auto pair = [&] {
        return std::pair<int, int>(GetRValue(Shown(kFindSwatch)), GetRValue(Shown(kNewSwatch)));
    };
    Replace(grey(1), grey(101));
    EXPECT_FALSE(window.Visible(kFirstRecent + 1));
    // With the first pair this makes six, one more than there are places. The sixth goes into the
    // first place and pushes out pair 1, while pairs 2 to 5 stay where they are.
    for (int i = 2; i <= 6; ++i) Replace(grey(i), grey(100 + i));
    EXPECT_EQ(Shown(kFirstRecent), RGB(106, 106, 106));

    window.Close();
    // The pairs have to outlast the window, so they are read from a newly opened one.
    window = Command("替换颜色");
    window.Press(kFirstRecent + 1);
    EXPECT_EQ(pair(), std::pair(2, 102));
    window.Press(kSwap);
    EXPECT_EQ(pair(), std::pair(102, 2));
    window.Press(kSwap);
    EXPECT_EQ(pair(), std::pair(2, 102));

    FailCalls("Color.IsSame");
    window.Press("替换颜色");
    window.Press(kFirstRecent + 2);
    window.Press("替换颜色");
    // The second place is the next in turn after pair 6 took the first. It ends up with 103, so
    // the replacement that failed used up no place.
    EXPECT_EQ(Shown(kFirstRecent + 1), RGB(103, 103, 103));
}

TEST_F(ReplaceColour, RepaintingLeaksNoGdiObjects) {
    // There is no count to ask for everywhere, so the live handles are counted among the possible ones.
    const auto liveObjects = [] {
        int count = 0;
        for (uintptr_t handle = 1; handle <= 0xFFFF; ++handle) count += GetObjectType(HGDIOBJ(handle)) != 0;
        return count;
    };
    Filled(kRed);
    window.Press("获取文件颜色");
    // The sum means nothing; it only makes both the swatch and the list row paint.
    const auto repaint = [&] { return Shown(kFindSwatch) + Swatch(window, kList, 1, 0); };
    // Objects made once, at the first painting, must exist before the count is taken, or they
    // would look like a leak.
    repaint();
    const int before = liveObjects();
    for (int i = 0; i < 50; ++i) repaint();
    // One brush left alive on purpose. The count must rise by exactly one, which shows that the
    // fifty repaints left nothing and that the count does notice a single object.
    const HBRUSH control = CreateSolidBrush(0);
    EXPECT_EQ(liveObjects(), before + 1);
    DeleteObject(control);
}

}  // namespace
}  // namespace workbench
