// The list of the document's colours, and what its buttons do.
#include "colour/colour_fixture.h"
#include "model/bitmap.h"
#include "model/text.h"

namespace workbench {
namespace {

// Drives the document-colours window by its controls, numbered here or named by their captions,
// and checks its list, its messages and the document it leaves. The artwork is drawn first, since
// the list holds what was there when the scan button was pressed. From then on the filter, the
// ticks and the clicked row decide which colours a button works on. Rows count from 1, while the
// vectors they are compared with count from 0. Snapshots, names and overprint flags read before
// and after a press show what the tool changed and what it took back.
constexpr int kList = 4199, kFilter = 4205, kCount = 4243, kWidthBox = 4200, kWidth = 4201;

class DocumentColours : public ColourTest {
protected:
    // Opening and scanning are two steps, so a test that wants the window with an empty list calls
    // Command alone.
    ToolDriver Scan() { return Command("文档颜色").Press("获取"); }
};

TEST_F(DocumentColours, ListsEachColourOnceAndFiltersByKind) {
    Filled("SPOT,0/20/100/0,@Gold,100");
    AddPage();
    Gradient({"GRAY,USER,12", kRed, kPantone});
    Filled("CMYK,USER,0,0,0,10,0");
    Outlined("RGB,USER,0,12,0", kBlack);
    Filled(kBlack);
    // The shape drawn last comes first and a gradient gives its stops in their own order. Black is
    // the fill of the two topmost shapes and still has one row.
    const Texts onPage = {"C:0 M:0 Y:0 K:100", "R:0 G:12 B:0",  "C:0 M:0 Y:0 K:10",
                          "Gray:12",           "R:255 G:0 B:0", "PANTONE 185 C"};

    const ToolDriver window = Scan();
    // Six colours of the second page and @Gold of the first make seven.
    EXPECT_EQ(window.Text(kCount), "共7个色");
    // The RGB filter has to stay last: the count, the ticks and the swatch checked after the loop
    // are those of the filter it leaves chosen.
    const std::pair<const char*, Texts> filters[] = {{"PANTONE色", {onPage[5]}},
                                                     {"Gray色", {onPage[3]}},
                                                     {"自定色", {"@Gold"}},
                                                     {"CMYK色", {onPage[0], onPage[2]}},
                                                     {"RGB色", {onPage[1], onPage[4]}}};
    for (const auto& [filter, names] : filters) {
        window.Choose(kFilter, filter);
        EXPECT_EQ(Listed(window, kList), names);
    }
    EXPECT_EQ(window.Text(kCount), "共2个色");
    // One digit for each visible row, 1 where it is ticked; rows start out ticked after a scan.
    EXPECT_EQ(Ticks(window, kList), "11");
    EXPECT_EQ(Swatch(window, kList, 2), RGB(255, 0, 0));

    // The second scan runs under another reported host version and must list the colours in the
    // same order.
    host.application.majorVersion = 16;
    // With all pages off the scan keeps to the active page, the second one, so @Gold drops out and
    // six rows remain.
    window.Untick("全部页面");
    window.Untick("全选列表");
    window.Press("获取");
    EXPECT_EQ(Listed(window, kList), onPage);
    EXPECT_EQ(Ticks(window, kList), "000000");
    // @Gold was the only colour of this kind, so the filter now shows nothing: the count goes
    // blank and the select-all box has nothing to act on.
    window.Choose(kFilter, "自定色");
    EXPECT_EQ(window.Text(kCount), "");
    EXPECT_FALSE(window.Enabled("全选列表"));
}

TEST_F(DocumentColours, ConvertsTheTickedColoursButNoGrey) {
    const ShapePtr gradient = Gradient({kRed, "GRAY,USER,9", kRed}),
                   tint = Filled("SPOT,0/90/76/0,PANTONE 185 C,50");
    AddPage();
    const ShapePtr spared = Outlined(kRed, "RGB,USER,0,0,255");
    const ToolDriver window = Scan();
    // The first page gives the ink, red and the grey. The second page's red is a repeat, which
    // makes blue the fourth row.
    ASSERT_EQ(Listed(window, kList).at(3), "R:0 G:0 B:255");
    // Rows start ticked, so a click takes the tick away and blue must come through the conversion
    // unchanged.
    window.ClickRow(kList, 4);
    // The ticked colours lie on two pages, yet one undo has to take the whole conversion back.
    ExpectOneUndoStep([&] { window.Press("转为四色"); });
    EXPECT_THAT(FillOf(gradient), ElementsAre(kRedInks, "GRAY,USER,9", kRedInks));
    // The tint is worked into the inks: 50 % of 0/90/76/0 is 0/45/38/0.
    EXPECT_THAT(FillOf(tint), ElementsAre("CMYK,USER,0,45,38,0,0"));
    EXPECT_THAT(FillOf(spared), ElementsAre("RGB,USER,0,0,255"));
    EXPECT_EQ(OutlineOf(spared), kRedInks);

    // The failure is set up only now, so that the conversion above runs undisturbed.
    FailCalls("Color.IsCMYK");
    window.Press("转为四色");
    EXPECT_THAT(Messages(), ElementsAre("*Docl发生错误，请反馈！"));
}

TEST_F(DocumentColours, OverprintsTheTickedColoursAndTakesBackOnlyItsOwn) {
    // The fourth square overprints before the tool touches it, and the third has # and $ in a name
    // of its own. Neither may be mistaken for the tool's work.
    const Shapes shapes = {Filled(kBlack), Outlined(kBlack), Filled(kBlack, "#field$one"),
                           Square(R"("fill": "CMYK,USER,0,0,0,100,0", "overprintFill": true)"),
                           Filled(kCyan)};
    const ToolDriver window = Scan();
    // Cyan was drawn last and so is row 1; the click unticks it and leaves black.
    window.ClickRow(kList, 1);
    window.Tick("叠印填充");
    window.Press("叠印列表色");
    // The tag in the brackets records what the tool switched on. The fourth square's fill
    // overprinted already, so it gets no tag.
    EXPECT_THAT(Names(shapes), ElementsAre("⟦#f⟧", "", "#field$one⟦#f⟧", "", ""));

    window.Tick("叠印轮廊");
    window.Tick(kWidthBox);
    window.Set(kWidth, "0.3");
    ExpectOneUndoStep([&] { window.Press("叠印列表色"); });
    // A second run extends the tag instead of adding another: #f becomes #f$o. The fourth square
    // is tagged for its outline alone.
    EXPECT_THAT(Names(shapes), ElementsAre("⟦#f$o⟧", "⟦$o⟧", "#field$one⟦#f$o⟧", "⟦$o⟧", ""));
    EXPECT_THAT(Overprints(shapes), ElementsAre("fo", "o", "fo", "fo", ""));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shapes[i]->Look().outline, (Outline{0.3}));
    EXPECT_FALSE(shapes[4]->Look().outline.Present());

    window.Press("还原叠印");
    // The tags decide what is taken back. The fourth square keeps its f, which no tag claims, and
    // #field$one keeps its name.
    EXPECT_THAT(Names(shapes), ElementsAre("", "", "#field$one", "", ""));
    EXPECT_THAT(Overprints(shapes), ElementsAre("", "", "", "f", ""));
}

TEST_F(DocumentColours, ListsAndChangesTheColoursOfWordsPatternsAndDuotones) {
    const ShapePtr words = TwoWords("SPOT,0/0/0/30,Silver,100"),
                   pattern = Square(R"("fill": {"pattern": 4, "front": "RGB,USER,0,0,255", "back": "red"})"),
                   duotone = Square(R"("pixels": {"mode": "duotone", "width": 1, "height": 1,
                                       "colour": "GRAY,USER,9", "inks": ["SPOT,0/50/0/0,Pink,100"]})",
                                    "bitmap");
    const ToolDriver window = Scan();
    // Both colours of the pattern, both of the text and the ink of the duotone are listed; the
    // bitmap's own GRAY,USER,9 is not.
    EXPECT_THAT(Listed(window, kList),
                testing::UnorderedElementsAre("C:0 M:0 Y:0 K:100", "Silver", "R:0 G:0 B:255",
                                              "C:0 M:100 Y:100 K:0", "Pink"));
    window.Press("转为四色");
    EXPECT_EQ(words->As<TextBody>()->FormatAt(3).fill->colour.Text(), "CMYK,USER,0,0,0,30,0");
    // Only the kind of the converted blue is checked, not its ink values. The back was process red
    // from the start and stays so.
    EXPECT_THAT(FillOf(pattern), ElementsAre(HasSubstr("CMYK,USER"), kRedInks));
    EXPECT_EQ(duotone->As<BitmapBody>()->pixels->inks.at(0).Text(), "CMYK,USER,0,50,0,0,0");
}

TEST_F(DocumentColours, AnInkStandsForAllItsTints) {
    const ShapePtr tint = Filled("SPOT,0/90/76/0,PANTONE 185 C,50");
    const ToolDriver window = Scan();
    ASSERT_THAT(Listed(window, kList), ElementsAre("PANTONE 185 C"));
    window.Tick("叠印填充");
    window.Press("叠印列表色");
    // The row bears the name of the ink without a strength, so it has to match the fill at 50 % as
    // well.
    EXPECT_THAT(Overprints({tint}), ElementsAre("f"));
    EXPECT_THAT(Names({tint}), ElementsAre("⟦#f⟧"));
}

// The list offers an ink wherever a fill paints it. Overprint belongs to the whole fill, so the fill
// overprints where all that it paints is ticked, and nowhere a colour that was not ticked would overprint
// with it.
TEST_F(DocumentColours, OverprintsAFillThatPaintsOnlyTickedInks) {
    // Ends in a comma so that each use can add its own tint.
    const std::string gold = "SPOT,0/20/100/0,Gold,";
    const auto text = [&](const std::string& runs) {
        return Draw(std::string(R"({"type": "text", "x": 5, "y": 80, "fill": ")") + kCyan + R"(", "runs": )" +
                    runs + "}");
    };
    // The first four paint nothing but gold in their fills, the fifth has gold only in its
    // outline, and the last three mix gold with another colour.
    const Shapes shapes = {
        Gradient({gold + "60", gold + "100"}),
        Square(R"("fill": {"pattern": 4, "front": ")" + gold + R"(30", "back": ")" + gold + R"(100"})"),
        text(R"([{"text": "ab", "fill": ")" + gold + R"(50"}, {"text": "cd", "fill": ")" + gold +
             R"(100"}])"),
        Square(R"("pixels": {"mode": "duotone", "width": 1, "height": 1, "colour": "GRAY,USER,9",
                             "inks": [")" +
                   gold + R"(100"]})",
               "bitmap"),
        text(R"([{"text": "ab", "outline": {"width": 0.2, "colour": ")" + gold + R"(40"}}])"),
        Gradient({kCyan, gold + "100"}),
        Square(R"("fill": {"pattern": 4, "front": ")" + gold + R"(30", "back": "CMYK,USER,0,0,0,0,0"})"),
        TwoWords(gold + "100")};
    const ToolDriver window = Scan();
    // All ticks go first, so that the click below leaves gold as the only ticked row.
    window.Untick("全选列表");
    const Texts listed = Listed(window, kList);
    // Has to stop the test: without the row the search would give the end of the list and the
    // click would go past the last row.
    ASSERT_THAT(listed, testing::Contains("Gold"));
    window.ClickRow(kList, 1 + int(std::ranges::find(listed, "Gold") - listed.begin()));
    window.Tick("叠印填充");
    window.Tick("叠印轮廊");
    ExpectOneUndoStep([&] { window.Press("叠印列表色"); });
    // The third counts although the shape's own fill is cyan, since its runs cover the whole text.
    // In the seventh, a back of no ink at all is still a colour that was not ticked.
    EXPECT_THAT(Overprints(shapes), ElementsAre("f", "f", "f", "f", "o", "", "", ""));
    EXPECT_THAT(Names(shapes), ElementsAre("⟦#f⟧", "⟦#f⟧", "⟦#f⟧", "⟦#f⟧", "⟦$o⟧", "", "", ""));

    window.Press("还原叠印");
    EXPECT_THAT(Overprints(shapes), testing::Each(""));
    EXPECT_THAT(Names(shapes), testing::Each(""));
}

TEST_F(DocumentColours, ItsOverprintOutlastsTheSeparationPreview) {
    const Shapes shapes = {Outlined(kBlack, kBlack)};
    // The preview opens first and makes the black fill and outline overprint under tags of its
    // own, so the button below meets a fill that overprints already.
    const ToolDriver preview = Command("分色预览"), window = Scan();
    window.Tick("叠印填充");
    window.Press("叠印列表色");
    preview.Close();
    EXPECT_THAT(Names(shapes), ElementsAre("⟦#f⟧"));
    // Closing takes back the outline, which only the preview had set, and leaves the fill, which
    // this tool claims too.
    EXPECT_THAT(Overprints(shapes), ElementsAre("f"));
}

TEST_F(DocumentColours, PaintsTheSelectionWithTheClickedRowOfTheFilteredList) {
    Gradient({kCyan, "RGB,USER,1,2,3", kRed});
    const Shapes shapes = {Filled(kBlack), Filled(kCyan)};
    const ToolDriver window = Scan();
    window.Press("填充选择色");
    EXPECT_THAT(Messages(), ElementsAre("请选择对象！"));

    // The whole list reads cyan, black, 1/2/3, red. Under the filter row 2 is red; counted in the
    // whole list it would be black.
    window.Choose(kFilter, "RGB色");
    window.ClickRow(kList, 2);
    Select(shapes);
    window.Tick(kWidthBox);
    window.Tick("叠印轮廊");
    ExpectOneUndoStep([&] { window.Press("填充选择色"); });
    ExpectOneUndoStep([&] { window.Press("轮廓选择色"); });
    // The width was ticked but not typed, so the outline gets the 0.1 that the field holds.
    for (const ShapePtr& shape : shapes)
        EXPECT_EQ(shape->Look(), (Style{Fill::Uniform(Colour::Parse(kRed)), {0.1, Colour::Parse(kRed)}}));
    // Only the outline box was ticked, so the recoloured fills do not overprint.
    EXPECT_THAT(Overprints(shapes), ElementsAre("o", "o"));
}

// Read as 0, a width would take away every outline that it is given to.
TEST_F(DocumentColours, AWidthThatIsNoNumberIsRefused) {
    const ShapePtr shape = Outlined(kBlack);
    const ToolDriver window = Scan();
    Select(shape);
    window.Tick(kWidthBox);
    const std::string before = Snapshot();
    for (const std::string typed : {"0,5", "０.５", "0.5 mm"}) {
        window.Set(kWidth, typed);
        // Both buttons use the width, and both have to refuse before they change a shape.
        for (const char* button : {"叠印列表色", "轮廓选择色"}) {
            window.Press(button);
            EXPECT_THAT(Messages(), ElementsAre("“轮廊宽度”的值“" + typed + "”无法识别，请输入一个数字。"))
                << typed << button;
            EXPECT_TRUE(Snapshot() == before) << typed << button;
        }
    }
}

TEST_F(DocumentColours, AnEmptyListChangesNothing) {
    const ShapePtr shape = Filled(kRed);
    // The document has been scanned once, but the window opened next starts with an empty list.
    Scan().Close();
    const ToolDriver window = Command("文档颜色");
    const std::string before = Snapshot();
    // With these ticked, the overprint and swatch buttons would have something to do if the empty
    // list did not stop them.
    for (const char* box : {"叠印填充", "适合页面"}) window.Tick(box);
    for (const char* button :
         {"填充选择色", "轮廓选择色", "转为四色", "叠印列表色", "还原叠印", "生成色块"}) {
        Select(shape);
        window.Press(button);
        EXPECT_TRUE(Snapshot() == before) << button;
    }
}

TEST_F(DocumentColours, DrawsLabelledSwatchesAboveTheArtwork) {
    const Shapes artwork = {Rectangle(10, 10, 90, 50, "", kPantone), Filled(kRed), Filled(kCyan)};
    const ToolDriver window = Scan();
    window.Tick("适合页面");
    ExpectOneUndoStep([&] { window.Press("生成色块"); });
    // The artwork is 90 wide, so centred on a page of 115 it starts at (115 - 90) / 2 = 12.5.
    EXPECT_THAT(PageSize(), Is(115, 80));
    EXPECT_THAT(Place(artwork), Is(12.5, 10, 90, 50));

    const ShapePtr sheet = PageShapes().back();
    // Square and label alternate, three pairs in all; the loop below reads them at 2i and 2i + 1.
    ASSERT_EQ(sheet->members.size(), 6u);
    EXPECT_NEAR(Place(sheet)[0] + Place(sheet)[2] / 2, 57.5, 0.001);
    // The artwork ends at 10 + 50 = 60 and the swatches start 3 above it.
    EXPECT_NEAR(Place(sheet)[1], 63, 0.001);
    // In the order of the list, the last drawn first. The label of the ink leaves out the closing
    // C.
    const std::pair<std::string, std::u16string> swatches[] = {{kCyan, u"C:100\r\nM:0\r\nY:0\r\nK:0"},
                                                               {kRed, u"R:255\r\nG:0\r\nB:0"},
                                                               {kPantone, u"PANTONE\r\n185"}};
    const double top = Place(sheet)[1] + Place(sheet)[3];
    for (int i = 0; i < 3; ++i) {
        const ShapePtr square = sheet->members[2 * i], label = sheet->members[2 * i + 1];
        // Each pair takes 20: a square of 10, a gap of 1 and a label of at most 7.3, which ends at
        // 18.3, short of the next square.
        const double left = Place(sheet)[0] + 20 * i;
        EXPECT_THAT(Place(square), Is(left, top - 10, 10, 10));
        EXPECT_THAT(FillOf(square), ElementsAre(swatches[i].first));
        EXPECT_TRUE(label->As<TextBody>()->Characters() == swatches[i].second) << i;
        EXPECT_NEAR(Place(label)[0], left + 11, 0.001);
        EXPECT_NEAR(Place(label)[1] + Place(label)[3], top, 0.001);
        EXPECT_LE(Place(label)[2], 7.301);
    }
}

}  // namespace
}  // namespace workbench
