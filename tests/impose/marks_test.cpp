// The printer's marks, and the window that holds their options.
#include "impose/crop_marks.h"

namespace workbench {
namespace {

// Draws printer's marks round rectangles and measures them, then checks how the window keeps its
// options. PrintersMarks does the drawing: its Mark method clears the marks of the previous call,
// selects the pieces, presses the button and returns what was added, so one test can compare
// several settings on the same pieces. MarkedCuts and ShapesWithin then pick lines, crosses,
// patches and texts out of the result. MarksWindow leaves the stored settings as a new install has
// them and reloads the plugin to see what comes back. Options stay set in an open window, so the
// order of steps within a test matters.
constexpr int kBleed = 6118, kLength = 6119, kOffset = 6120, kLineWidth = 6121, kNote = 4450,
              kCrossType = 4416, kReference = 4417;

std::vector<Measures> Places(const Shapes& shapes) {
    std::vector<Measures> places;
    for (const ShapePtr& shape : shapes) places.push_back(Place(shape));
    return places;
}

class PrintersMarks : public PluginTest {
protected:
    // The window then has the values of a first opening.
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument(400, 400);
        SetSetting("MKDg", "T", "0");
    }

    // Returns what is drawn, and takes the marks of the time before off the page.
    Shapes Mark(const ToolDriver& window, const Shapes& pieces) {
        // Must come before the press, or the old marks would be counted among the new ones.
        Delete(marks_);
        Select(pieces);
        window.Press("生成角线");
        marks_ = PageShapes();
        // Pieces are told from marks by being rectangles at the top level, so a test has to pass
        // rectangles as its pieces. Colour patches are rectangles too, but lie inside groups and
        // stay.
        std::erase_if(marks_, [](const ShapePtr& shape) { return shape->Type() == ShapeType::Rectangle; });
        return marks_;
    }

    // Searches all depths, because the patches are nested in the groups of the bar or the wedges.
    static Shapes Patches(const Shapes& marks) {
        return ShapesWithin(marks, [](const Shape& shape) { return shape.Type() == ShapeType::Rectangle; });
    }

private:
    // The result of the latest Mark call, kept so that the next one can delete it; empty at first.
    Shapes marks_;
};

TEST_F(PrintersMarks, APieceIsMarkedOnTheEdgesThatItTouchesOrOnAll) {
    // One tall card beside three short ones with gaps of 4: 3 * 50 + 2 * 4 = 158, so both columns
    // end at 258.
    const Shapes pieces = {Rectangle(100, 100, 90, 158), Rectangle(194, 100, 90, 50),
                           Rectangle(194, 154, 90, 50), Rectangle(194, 208, 90, 50)};
    const ToolDriver window = Command("角线功能");
    const MarkedCuts edges(Mark(window, pieces));
    EXPECT_THAT(edges.top, Is(100, 190, 194, 284));
    EXPECT_THAT(edges.bottom, Is(100, 190, 194, 284));
    EXPECT_THAT(edges.right, Is(100, 150, 154, 204, 208, 258));
    // On the left only the tall piece touches the edge, so the cuts between the short ones are not
    // marked there.
    EXPECT_THAT(edges.left, Is(100, 258));

    // With this reference the cuts of all pieces go to the edge, whether they touch it or not.
    window.Choose(kReference, "所选");
    EXPECT_THAT(MarkedCuts(Mark(window, pieces)).left, Is(100, 150, 154, 204, 208, 258));
}

TEST_F(PrintersMarks, TheCutsNextToAnEmptyFirstCornerAreMarkedToo) {
    // The upper piece starts at 150, which leaves the upper left corner of the layout empty. The
    // cut at 100 on top comes from the lower piece, and the one at 200 on the left from the upper
    // piece.
    const Shapes pieces = {Rectangle(150, 160, 50, 40), Rectangle(100, 100, 100, 50)};
    const MarkedCuts cuts(Mark(Command("角线功能"), pieces));
    EXPECT_THAT(cuts.top, Is(100, 150, 200));
    EXPECT_THAT(cuts.left, Is(100, 150, 200));
}

TEST_F(PrintersMarks, ABleedAddsTheTrimLinesAndDoublingOnlyAppliesWithoutOne) {
    const Shapes pieces = {Rectangle(100, 100, 94.9, 56.8), Rectangle(194.9, 100, 94.9, 56.8)};
    const ToolDriver window = Command("角线功能");
    window.Tick("四角双角线");
    const MarkedCuts doubled(Mark(window, pieces));
    EXPECT_THAT(doubled.top, Is(97, 100, 194.9, 289.8, 292.8));
    EXPECT_THAT(doubled.right, Is(97, 100, 156.8, 159.8));

    window.Set(kBleed, "3");
    const MarkedCuts cuts(Mark(window, pieces));
    // The bleed lies within the pieces: the trim is at 100 + 3 = 103, and the shared edge gets a
    // line on either side, 191.9 and 197.9. The doubled lines at 97 and 292.8 are gone although
    // the box is still ticked.
    EXPECT_THAT(cuts.bottom, Is(100, 103, 191.9, 194.9, 197.9, 286.8, 289.8));
    EXPECT_THAT(cuts.right, Is(100, 103, 153.8, 156.8));
}

TEST_F(PrintersMarks, LinesHaveTheTypedSizesAndAlwaysPrint) {
    const Shapes piece = {Rectangle(100, 100, 90, 50)};
    const ToolDriver window = Command("角线功能");
    const struct {
        const char *length, *offset, *width;
        // The reach is offset plus length, as in 2.5 + 5 = 7.5. Input that is empty, negative or
        // no number falls back to a length of 3, an offset of 0 and a width of 0.1, so that a line
        // is never without size.
        double drawnLength, reach, drawnWidth;
    } cases[] = {{"5", "2.5", "0.25", 5, 7.5, 0.25}, {"", "", "", 3, 3, 0.1}, {"-1", "abc", "0", 3, 3, 0.1}};
    for (const auto& [length, offset, width, drawnLength, reach, drawnWidth] : cases) {
        window.Set(kLength, length);
        window.Set(kOffset, offset);
        window.Set(kLineWidth, width);
        const Shapes lines = ShapesWithin(Mark(window, piece), IsCropMark);
        // Two lines at each of the four corners.
        EXPECT_EQ(lines.size(), 8u);
        EXPECT_THAT(Place(lines), Is(100 - reach, 100 - reach, 90 + 2 * reach, 50 + 2 * reach));
        for (const ShapePtr& line : lines) {
            // A line is flat in one direction, so width plus height is its length whichever way it
            // runs.
            EXPECT_NEAR(line->Bounds().Width() + line->Bounds().Height(), drawnLength, 0.001);
            EXPECT_EQ(line->Look().outline.width, drawnWidth);
        }
    }
}

TEST_F(PrintersMarks, CrossesStandCentredOrNearTheCorners) {
    const Shapes square = {Rectangle(100, 100, 100, 100)}, upright = {Rectangle(100, 100, 100, 200)};
    const ToolDriver window = Command("角线功能");
    const auto crosses = [&](const Shapes& piece) {
        return ShapesWithin(Mark(window, piece), [](const Shape& shape) { return IsCross(&shape); });
    };
    using testing::UnorderedElementsAre;
    window.Set(kBleed, "2");
    // A cross is 12 by 3 and stands 3 beyond the edge. With this bleed it keeps 7 from the corner:
    // 100 + 7 = 107 at one end and 200 - 7 - 12 = 181 at the other. The square has its pair on the
    // left and right.
    EXPECT_THAT(Places(crosses(square)), UnorderedElementsAre(Is(203, 181, 3, 12), Is(203, 107, 3, 12),
                                                              Is(94, 181, 3, 12), Is(94, 107, 3, 12)));
    // On an oblong piece the pair goes to the short edges, here the top and bottom.
    EXPECT_THAT(Places(crosses(upright)), UnorderedElementsAre(Is(107, 303, 12, 3), Is(181, 303, 12, 3),
                                                               Is(107, 94, 12, 3), Is(181, 94, 12, 3)));

    window.Tick("十字居中");
    window.Untick("单对边十字");
    const Shapes centred = crosses(upright);
    // Centred means half the cross to either side of the middle: 150 - 6 = 144 across and 200 - 6
    // = 194 up. With the single pair switched off, all four edges have one.
    EXPECT_THAT(Places(centred), UnorderedElementsAre(Is(144, 303, 12, 3), Is(144, 94, 12, 3),
                                                      Is(203, 194, 3, 12), Is(94, 194, 3, 12)));
    for (const ShapePtr& part : centred.at(0)->members)
        EXPECT_EQ(part->Look().outline, (Outline{0.1, Colour::Registration()}));

    window.Choose(kCrossType, "无");
    EXPECT_THAT(crosses(upright), IsEmpty());
}

TEST_F(PrintersMarks, TheColourBarLiesOnTheChosenSideClearOfTheCrosses) {
    const Shapes wide = {Rectangle(100, 100, 200, 100)}, upright = {Rectangle(100, 100, 100, 200)};
    const ToolDriver window = Command("角线功能");
    window.Set(kBleed, "1");
    // The patches close up when one is left out, so black follows two steps of 5 after cyan.
    window.Untick("M");
    // Where a cross stands near the corner, the bar begins 1 past it: on the right of the wide
    // piece the cross ends at 100 + 6 + 12 = 118 and cyan starts at 119. Without a cross in the
    // way, or with a centred one, the bar begins 4 from the corner. On the left it runs downwards,
    // so cyan has the highest place.
    const struct {
        const char* side;
        bool centred;
        const Shapes& piece;
        std::vector<double> cyan, black;
    } cases[] = {{"左", false, wide, {94, 176, 3, 5}, {94, 166, 3, 5}},
                 {"左", true, wide, {94, 191, 3, 5}, {94, 181, 3, 5}},
                 {"右", false, wide, {303, 119, 3, 5}, {303, 129, 3, 5}},
                 {"右", false, upright, {203, 104, 3, 5}, {203, 114, 3, 5}},
                 {"上", false, upright, {119, 303, 5, 3}, {129, 303, 5, 3}},
                 {"下", false, wide, {104, 94, 5, 3}, {114, 94, 5, 3}}};
    for (const auto& [side, centred, piece, cyan, black] : cases) {
        SCOPED_TRACE(side);
        window.Tick(side);
        window.Tick("十字居中", centred);
        const Shapes patches = Patches(Mark(window, piece));
        ASSERT_THAT(Places(patches), ElementsAre(IsNear(cyan, 0.001), testing::_, IsNear(black, 0.001)));
        EXPECT_EQ(patches[1]->Look(), Style{Fill::Uniform(Colour::Cmyk(0, 0, 100, 0))});
        // A patch shares its group with its letter, which comes second. Being a curve, the letter
        // needs no font on the machine that prints it.
        const Shape& letter = *patches[1]->Parent()->members[1];
        EXPECT_EQ(letter.Type(), ShapeType::Curve);
        EXPECT_TRUE(letter.Look().fill.colour.IsWhite());
        EXPECT_LT(Distance(letter.Bounds().Centre(), patches[1]->Bounds().Centre()), 0.001);
    }
}

// The layouts where something printed beside the marks used to land on them.
TEST_F(PrintersMarks, NothingPrintedBesideTheMarksLiesOnALineOrACross) {
    const ToolDriver window = Command("角线功能");
    // Lays out equal pieces from (50, 50) upwards, each a width or height plus the gap from the
    // one before.
    const auto grid = [this](int across, int down, double width, double height, double gap) {
        Shapes pieces;
        for (int row = 0; row < down; ++row)
            for (int column = 0; column < across; ++column)
                pieces.push_back(
                    Rectangle(50 + column * (width + gap), 50 + row * (height + gap), width, height));
        return pieces;
    };
    // All cases use the same window and nothing resets it, so the options of one case stay on for
    // those after it. A new case, or another order, changes what the later ones test.
    const struct {
        const char* layout;
        std::function<void()> options;
        int across, down;
        double width, height, gap;
    } cases[] = {
        // The first-opening defaults: bar on the left, one pair of crosses near the corners.
        {"one card", [] {}, 1, 1, 90, 54, 0},
        {"a column of cards", [] {}, 1, 5, 90, 54, 2},
        {"two columns with the gripper", [&] { window.Tick("咬口"); }, 2, 5, 90, 54, 4},
        {"centred crosses over a bleed",
         [&] {
             window.Set(kBleed, "3");
             window.Tick("十字居中");
             window.Untick("单对边十字");
             window.Tick(6122);
             window.Tick("下");
         },
         2, 2, 96, 60, 0},
        {"wedges over narrow pieces", [&] { window.Tick("四角加色阶"); }, 4, 2, 40, 30, 3},
        // Its edges are too short for a cross between the corner marks.
        {"a label narrower than a cross", [&] { window.Tick("十字居中"); }, 1, 1, 10, 8, 0},
    };
    // A long file name and note stretch the annotation, which makes a collision with the marks
    // more likely.
    Doc().path = Scratch("王小明 名片 终稿 第二版.cdr");
    for (const auto& [layout, options, across, down, width, height, gap] : cases) {
        SCOPED_TRACE(layout);
        options();
        window.Set(kNote, "覆膜 哑光 四色");
        const Shapes pieces = grid(across, down, width, height, gap);
        // The lower limit keeps the check from passing on a sheet where nothing was printed: the
        // four patches and the annotation alone make 5.
        EXPECT_GE(ExpectNothingPrintedOnTheMarks(Mark(window, pieces)), 5u);
        // Mark takes away only the marks, so the pieces must go before the next grid is laid in
        // the same place.
        Delete(pieces);
    }
}

TEST_F(PrintersMarks, TheSampleSheetOfCardsHasItsLabelsClearOfTheMarks) {
    NewDocument(210, 297);
    Doc().path = Scratch("card.cdr");
    Select(Rectangle(0, 0, 90, 54));
    const ToolDriver window = Command("角线功能");
    window.Set(6112, "4");
    window.Set(6114, "2");
    window.Set(kOffset, "2");
    for (const char* box : {"自动排满", "加角线", "上", "咬口"}) window.Tick(box);
    window.Press("单一拼版");
    const Shapes marks = MarksAmong(PageShapes());
    // The marks of the whole sheet come as one group; more would mean that single cards had been
    // marked.
    ASSERT_EQ(marks.size(), 1u);
    // Two columns of 90 with 4 between them are 184 wide, and centred on 210 they start at (210 -
    // 184) / 2 = 13.
    EXPECT_THAT(MarkedCuts(marks).bottom, Is(13, 103, 107, 197));
    EXPECT_GE(ExpectNothingPrintedOnTheMarks(marks), 10u);
    // The gripper label keeps to the middle of its edge, and stands below the marks between the columns.
    const ShapePtr label = TextsWithin(marks).at(1);
    EXPECT_EQ(label->State().body->Text(), "咬    口");
    // Bounds are not measured from the page's corner, so the corner is subtracted before comparing
    // with 210 / 2 = 105.
    EXPECT_NEAR(label->Bounds().Centre().x - Doc().ActivePage().LowerLeft().x, 105, 1.5);
    EXPECT_LT(label->Bounds().top, BoundsOf(ShapesWithin(marks, IsCropMark)).bottom);
}

TEST_F(PrintersMarks, StepWedgesGoRoundTheLayoutAndPushTheAnnotationOn) {
    const ToolDriver window = Command("角线功能");
    window.Tick("四角加色阶");
    window.Set(kNote, "样");
    const Shapes marks = Mark(window, {Rectangle(100, 100, 200, 150)});
    // A wedge is known by its eleven members, ten of them patches.
    const Shapes wedges = ShapesWithin(marks, [](const Shape& shape) { return shape.members.size() == 11; });
    // The upper wedges keep 3 from the corners, 300 - 3 - 50 = 247. Those at the sides end at 182
    // + 50 = 232, just under the cross, which begins at 250 - 5 - 12 = 233.
    ASSERT_THAT(Places(wedges), ElementsAre(Is(103, 253, 50, 3), Is(247, 253, 50, 3), Is(303, 182, 3, 50),
                                            Is(94, 182, 3, 50)));
    const Shapes magenta = Patches({wedges[1]});
    // Ten steps of 5 fill the length of 50, and the tint falls from 100 to 10 without reaching
    // bare paper.
    for (int step = 0; step < 10; ++step) {
        EXPECT_THAT(Place(magenta.at(step)), Is(247 + 5 * step, 253, 5, 3));
        EXPECT_EQ(magenta[step]->Look().fill.colour, Colour::Cmyk(0, 100 - 10 * step, 0, 0));
    }
    const Measures annotation = Place(TextsWithin(marks));
    // Bottom plus height is the upper end of the text: 177, which is 5 below the lower end of the
    // side wedges at 182.
    EXPECT_NEAR(annotation.at(1) + annotation[3], 250 - 55 - 3 - 15, 0.001);
}

TEST_F(PrintersMarks, TheAnnotationNamesTheFileTheDayAndTheNote) {
    const Shapes piece = {Rectangle(100, 100, 90, 50)};
    const ToolDriver window = Command("角线功能");
    // Marks afresh on each call, so the text follows the path and options of that moment.
    const auto annotation = [&] { return TextsWithin(Mark(window, piece)).at(0); };
    window.Set(kNote, "覆膜");
    // The ending of a drawing goes whatever its case, a backup loses just its last ending, and
    // a.pdf keeps its own.
    for (const auto& [file, shown] :
         {std::pair("Card.CDR", "Card"), {"x.cdr.bak", "x.cdr"}, {"a.pdf", "a.pdf"}}) {
        Doc().path = Scratch(file);
        EXPECT_EQ(annotation()->State().body->Text(), shown + std::string("  覆膜"));
    }
    EXPECT_EQ(annotation()->Look().fill.colour, Colour::Registration());
    window.Untick("文件名");
    window.Tick("日期");
    // The two spaces before the note remain when the file name is left out, and month and day may
    // have one digit.
    EXPECT_THAT(annotation()->State().body->Text(),
                testing::MatchesRegex("  20\\d\\d-\\d\\d?-\\d\\d?  覆膜"));
}

TEST_F(PrintersMarks, TheGripperLabelLiesOutsideTheMiddleOfItsEdge) {
    const Shapes piece = {Rectangle(100, 100, 200, 100)};
    const ToolDriver window = Command("角线功能");
    window.Tick("咬口");
    // The centre lies 4.5 beyond the middle of the edge: 100 - 4.5 = 95.5 below and 300 + 4.5 =
    // 304.5 on the right.
    const std::tuple<int, double, Point> cases[] = {{6124, 0, {200, 95.5}},
                                                    {6125, 270, {95.5, 150}},
                                                    {6122, 180, {200, 204.5}},
                                                    {6123, 90, {304.5, 150}}};
    for (const auto& [radio, angle, middle] : cases) {
        window.Tick(radio);
        const ShapePtr label = TextsWithin(Mark(window, piece)).at(1);
        EXPECT_EQ(label->State().body->Text(), "咬    口");
        EXPECT_EQ(label->State().matrix.Angle(), angle);
        // How near depends on the font.
        EXPECT_LT(Distance(label->Bounds().Centre() - Doc().ActivePage().LowerLeft(), middle), 1.5) << radio;
    }
}

TEST_F(PrintersMarks, TheMarksCanHaveTheirOwnLayerAndThePageCanBeFittedToThem) {
    const Shapes piece = {Rectangle(100, 100, 90, 50)};
    const ToolDriver window = Command("角线功能");
    EXPECT_EQ(Mark(window, piece).size(), 1u);
    for (const char* option : {"角线图层", "适合页面"}) window.Tick(option);
    window.Untick("角线群组");
    // Marks do not depend on where the operator has put the reference point.
    Doc().referencePoint = ReferencePoint::Centre;
    // Marking twice shows that the second run finds the marks' layer again: a new one each time
    // would make three layers.
    Mark(window, piece);
    const Shapes marks = Mark(window, piece);
    ASSERT_EQ(Doc().ActivePage().Layers().size(), 2u);
    const Layer& layer = *Doc().ActivePage().Layers()[1];
    EXPECT_EQ(layer.State().name, "角线");
    // Eight lines, four crosses and the group of the colour bar, now loose on the layer.
    EXPECT_EQ(layer.shapes.size(), 8u + 4 + 1);
    // On a side of 50 mm the colour bar would cover the lower cross: it stands 0.5 mm beyond the marks.
    EXPECT_THAT(PageSize(), Is(105.55, 62));
    // The marks reach 3 + 3 = 6 on each side. On the left come the bar's width of 3, its gap of
    // 0.5 and half a line of 0.1, so 6 + 3.55 = 9.55.
    EXPECT_THAT(Place(piece), Is(9.55, 6, 90, 50));
    EXPECT_THAT(Place(marks), Is(0, 0, 105.55, 62));
}

TEST_F(PrintersMarks, AFailureIsReportedAndOneUndoTakesItBack) {
    Select(Rectangle(100, 100, 90, 50));
    const ToolDriver window = Command("角线功能");
    // A cross contains an ellipse, so the command breaks off while it is drawing.
    FailCalls("Layer.CreateEllipse");
    ExpectOneUndoStep([&] { window.Press("生成角线"); });
    EXPECT_THAT(Messages(), ElementsAre("MK发生错误"));
}

// Starts from PluginTest and not from PrintersMarks, whose SetUp writes a setting: a fresh install
// must have none.
class MarksWindow : public PluginTest {
protected:
    static Texts Lengths(const ToolDriver& window) {
        return {window.Text(kBleed), window.Text(kLength), window.Text(kOffset), window.Text(kLineWidth)};
    }

    static std::vector<int> Ticks(const ToolDriver& window) {
        std::vector<int> ticked;
        // Not every number in this range need belong to a control, so GetDlgItem is asked first.
        for (int id = 6122; id <= 6149; ++id)
            if (GetDlgItem(window.Handle(), id) && window.Ticked(id)) ticked.push_back(id);
        return ticked;
    }

    // Loading the plugin anew drops what it held in memory, so whatever the window then shows was
    // stored or is a default.
    ToolDriver OpenAfresh() {
        host.UnloadPlugin();
        host.LoadPlugin();
        return Command("角线功能");
    }
};

TEST_F(MarksWindow, AFreshInstallOpensWithTheFirstDefaultsAndKeepsThem) {
    const auto expectFirstDefaults = [](const ToolDriver& window) {
        EXPECT_THAT(Lengths(window), ElementsAre("0", "3", "3", "0.1"));
        EXPECT_THAT(Ticks(window), ElementsAre(6124, 6128, 6129, 6130, 6131, 6132, 6133, 6136, 6144));
    };
    ToolDriver window = Command("角线功能");
    expectFirstDefaults(window);
    // Closed once, it has stored those defaults and not zeros.
    window.Close();
    EXPECT_EQ(Setting("MKDg", "off_L"), "3");
    EXPECT_EQ(Setting("MKDg", "cK"), "1");
    window = OpenAfresh();
    expectFirstDefaults(window);

    NewDocument();
    Select(Rectangle(100, 100, 90, 54));
    window.Press("生成角线");
    const Shapes marks = PageShapes();
    // An offset of 3 and a length of 3 reach 6 on each side: 100 - 6 = 94 and 90 + 12 = 102.
    EXPECT_THAT(Place(ShapesWithin(marks, IsCropMark)), Is(94, 94, 102, 66));
    EXPECT_EQ(ShapesWithin(marks, [](const Shape& shape) { return IsCross(&shape); }).size(), 4u);
    EXPECT_EQ(
        ShapesWithin(marks, [](const Shape& shape) { return shape.Type() == ShapeType::Rectangle; }).size(),
        4u + 1);

    // The stored notes are split at the bars and listed last first, and the last one is shown in
    // the field.
    SetSetting("MKDg", "注释", "A|B|C");
    window = OpenAfresh();
    EXPECT_EQ(window.RowsOf(kNote), (ToolDriver::Rows{{"C"}, {"B"}, {"A"}}));
    EXPECT_THAT((Texts{window.Text(kNote), window.Text(kCrossType), window.Text(kReference)}),
                ElementsAre("C", "类型1", "边缘"));
}

TEST_F(MarksWindow, KeepsItsOptionsButNotTheGripperSideOrThoseOfTheImposition) {
    NewDocument();
    SetSetting("MKDg", "T", "0");
    ToolDriver window = Command("角线功能");
    window.Set(kBleed, "2.5");
    window.Set(kLength, "abc");
    window.Set(kOffset, "");
    for (const int id : {6122, 6138, 6141, 6145, 6146, 6148, 6149}) window.Tick(id);
    window.Untick("Y");
    // Nothing is selected, so the command refuses, yet it has stored the options by then: the
    // setting is read while the window is still open.
    window.Press("生成角线");
    EXPECT_THAT(Messages(), ElementsAre("请选择对象！"));
    EXPECT_EQ(Setting("MKDg", "ykT"), "1");

    window = OpenAfresh();
    // A length that is no number comes back as the default 3, but an empty offset comes back as 0.
    EXPECT_THAT(Lengths(window), ElementsAre("2.5", "3", "0", "0.1"));
    // Of the boxes ticked above, 6146 and 6148 return. The gripper is back at 6124 instead of
    // 6122.
    EXPECT_THAT(Ticks(window), ElementsAre(6124, 6128, 6130, 6131, 6133, 6136, 6144, 6146, 6148));
    window.Set(kLength, "4");
    window.Tick("加角线");
    // Closing stores the options as well, without a press of the button.
    window.Close();
    EXPECT_EQ(Setting("MKDg", "ln"), "4");
    // This time the plugin stays loaded, and the tick outlives the closed window.
    EXPECT_TRUE(Command("角线功能").Ticked("加角线"));
}

}  // namespace
}  // namespace workbench
