// Pages imposed on sheets, with each back behind its face.
#include "impose/back_side.h"
#include "impose/crop_marks.h"

namespace workbench {
namespace {

constexpr int kAcross = 4300, kGapAcross = 4301, kDown = 4302, kGapDown = 4303, kPageList = 4304,
              kCopies = 4305, kOddEven = 4198, kBleed = 4325, kRefresh = 4311, kImpose = 4312;

// A ground's name tells side and card: F2 is the face of card 2 and B2 its back. The tests find
// the pieces again by these names, whatever page or frame they end up in.
class AutoImposition : public PluginTest {
protected:
    // A page for each name, with a ground of that name; the empty name leaves its page blank.
    void NewJob(const Texts& names, double width = 96, double height = 60) {
        NewDocument(width, height);
        for (const std::string& name : names) {
            if (&name != &names[0]) AddPage(width, height);
            if (name.empty()) continue;
            Rectangle(0, 0, width, height, name);
            Rectangle(10, 10, 5, 5, "", kBlack);
        }
    }

    // Opens the window and fills its list. Counts for single pages must be set afterwards, because
    // 设定 works on the rows that the refresh makes.
    ToolDriver WindowWith(const char* across, const char* down) {
        const ToolDriver window = Command("普通拼版");
        window.Set(kAcross, across);
        window.Set(kDown, down);
        window.Press(kRefresh);
        return window;
    }

    static void SetCopies(const ToolDriver& window, int row, const char* copies) {
        window.ClickRow(kPageList, row);
        window.Set(kCopies, copies);
        window.Press("设定");
    }

    // Those whose name starts with the letter, in the order of their placing.
    Shapes Grounds(int page, char side) const {
        return ShapesWithin(PageShapes(page),
                            [=](const Shape& shape) { return shape.State().name.starts_with(side); });
    }

    Texts PageNames() const {
        Texts names;
        for (const PagePtr& page : Doc().Pages()) names.push_back(page->Name());
        return names;
    }

    // The ground lies in a group, and the group in the contents of a frame, hence two steps up.
    // Pieces imposed with a bleed of 0 are not asked for their frame.
    static ShapePtr FrameOf(const ShapePtr& ground) { return ground->Parent()->Parent()->shared_from_this(); }

    // Where a shape lies once its sheet is turned over.
    static std::vector<double> TurnedOver(const ShapePtr& shape, bool leftRight) {
        // Place gives left, bottom, width and height, so the far edge becomes the near one: on a
        // sheet 208 wide, a frame at 9 that is 95 wide comes to lie at 208 - 9 - 95 = 104.
        const Page& page = *shape->List()->OnLayer()->OnPage();
        std::vector<double> place = Place(shape);
        if (leftRight)
            place[0] = page.Width() - place[0] - place[2];
        else
            place[1] = page.Height() - place[1] - place[3];
        return place;
    }

    // Along one axis: both trim lines of every piece, and the two ends of all the artwork.
    static std::vector<double> CutsAndEnds(const Shapes& grounds, int axis, double bleed) {
        const Measures all = Place(grounds);
        std::vector<double> cuts = {all[axis], all[axis] + all[axis + 2]};
        for (const ShapePtr& ground : grounds) {
            const Measures place = Place(ground);
            cuts.insert(cuts.end(), {place[axis] + bleed, place[axis] + place[axis + 2] - bleed});
        }
        std::ranges::sort(cuts);
        // Neighbours with no gap share a trim line, and without bleed the ends are trim lines too.
        // Such doubles may differ by rounding, so values closer than 0.001 count as one; this
        // relies on the sort before it.
        cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a < 0.001; }),
                   cuts.end());
        return cuts;
    }

    void ExpectMarksOnTheCutsOnly(int page, double bleed) const {
        // Faces and backs may share a page, and then the marks must serve both; on a page for one
        // side the other list is empty.
        Shapes grounds = Grounds(page, 'F');
        std::ranges::copy(Grounds(page, 'B'), std::back_inserter(grounds));
        const MarkedCuts marked(PageShapes(page));
        // The lists must match entirely, so a missing mark fails and so does one beside no cut.
        for (const Measures& edge : {marked.top, marked.bottom})
            EXPECT_THAT(edge, IsNear(CutsAndEnds(grounds, 0, bleed), 0.001));
        for (const Measures& edge : {marked.left, marked.right})
            EXPECT_THAT(edge, IsNear(CutsAndEnds(grounds, 1, bleed), 0.001));
        const Box paper = Doc().PageAt(page).Bounds().Grown(kEpsilon);
        EXPECT_TRUE(paper.Contains(BoundsOf(ShapesWithin(PageShapes(page), IsCropMark))));
    }
};

TEST_F(AutoImposition, EveryBackLiesBehindItsFaceAndEveryCutHasItsMark) {
    // ownPage puts the backs on a page after the faces, leftRight says how the sheet is turned,
    // and head chooses the side of the faces on which the backs go when both share a page.
    const struct {
        double bleed, gapAcross, gapDown;
        bool ownPage, leftRight, head;
    } cases[] = {{3, 2.5, 1.25, true, true, true},  {3, 0, 0, true, false, true},
                 {0, 2.5, 0, true, true, true},     {0, 0, 7.3, true, false, false},
                 {2, 4, 0.7, false, true, true},    {0, 1.5, 3, false, true, false},
                 {1.5, 7, 2.2, false, false, true}, {3, 0, 0.5, false, false, false}};
    Texts names;
    for (int i = 1; i <= 18; ++i)
        names.insert(names.end(), {"F" + std::to_string(i), "B" + std::to_string(i)});
    for (const auto& [bleed, gapAcross, gapDown, ownPage, leftRight, head] : cases) {
        SCOPED_TRACE(testing::Message() << "gaps " << gapAcross << ", " << gapDown);
        // The page is the trimmed card, 88.9 x 50.8, plus bleed all round: 94.9 x 56.8 for a bleed
        // of 3.
        NewJob(names, 88.9 + 2 * bleed, 50.8 + 2 * bleed);
        const ToolDriver window = WindowWith("3", "3");
        window.Set(kBleed, std::to_string(bleed));
        window.Set(kGapAcross, std::to_string(gapAcross));
        window.Set(kGapDown, std::to_string(gapDown));
        kAutomaticBack.Choose(window, ownPage, leftRight, head, "15.5");
        window.Tick("加角线");
        ExpectOneUndoStep([&] { window.Press(kImpose); });
        ASSERT_EQ(PageNames(),
                  (ownPage ? Texts{"第1版面", "第1版底", "第2版面", "第2版底"} : Texts{"第1版", "第2版"}));

        for (int sheet = 0; sheet < 2; ++sheet) {
            // With a page for each side, the second sheet has its faces on page 3 and its backs on
            // page 4; otherwise both are on page 2, as adding false adds nothing.
            const int facePage = ownPage ? 2 * sheet + 1 : sheet + 1, backPage = facePage + ownPage;
            const Shapes faces = Grounds(facePage, 'F'), backs = Grounds(backPage, 'B');
            ASSERT_EQ(faces.size(), 9u);
            ASSERT_EQ(backs.size(), 9u);
            const Measures first = Place(faces[0]);
            for (int i = 0; i < 9; ++i) {
                const std::string number = std::to_string(9 * sheet + i + 1);
                EXPECT_THAT(Names({faces[i], backs[i]}), ElementsAre("F" + number, "B" + number));
                // Cards run left to right and then down, and y grows upwards, so rows are
                // subtracted. The step is the trimmed size plus the gap, without bleed: with gaps
                // 2.5 and 1.25, the card at i = 5 lies 182.8 right of the first and 52.05 below
                // it.
                EXPECT_THAT(Place(faces[i]), Is(first[0] + i % 3 * (88.9 + gapAcross),
                                                first[1] - i / 3 * (50.8 + gapDown), first[2], first[3]));
                // Holds for a shared page as well, where turning the sheet brings the block of
                // backs behind the block of faces.
                EXPECT_THAT(Place(backs[i]), IsNear(TurnedOver(faces[i], leftRight), 0.001));
                EXPECT_EQ(backs[i]->State().matrix.Angle(), leftRight ? 0 : 180);
                // A mirrored back could lie in the right place too; a positive determinant rules
                // it out.
                EXPECT_GT(backs[i]->State().matrix.Determinant(), 0);
                if (bleed == 0) continue;
                EXPECT_THAT(Place(FrameOf(backs[i])),
                            IsNear(TurnedOver(FrameOf(faces[i]), leftRight), 0.001));
            }
            if (bleed > 0) {
                // Piece 4 has a neighbour on every side, so its frame ends halfway across each
                // gap. With bleed 3 and gap 2.5 it starts 3 - 1.25 = 1.75 inside the ground and is
                // 91.4 wide.
                const Measures middle = Place(faces[4]);
                EXPECT_THAT(Place(FrameOf(faces[4])),
                            Is(middle[0] + bleed - gapAcross / 2, middle[1] + bleed - gapDown / 2,
                               88.9 + gapAcross, 50.8 + gapDown));
            }
            if (!ownPage) {
                const int axis = leftRight ? 0 : 1;
                // On a shared page the two blocks stand 15.5 apart, measured between the ends of
                // their artwork; head puts the backs to the right or above, its absence to the
                // left or below.
                const double step = Place(backs)[axis] - Place(faces)[axis];
                EXPECT_NEAR(step, (head ? 1 : -1) * (Place(faces)[axis + 2] + 15.5), 0.001);
            }
            for (const int page : {facePage, backPage}) ExpectMarksOnTheCutsOnly(page, bleed);
        }
    }
}

TEST_F(AutoImposition, ASheetHasItsSizeFramesMarksAndAnnotation) {
    NewJob({"F1", "B1", "F2", "B2"});
    Doc().path = Scratch("名片.cdr");
    const ToolDriver window = WindowWith("2", "1");
    window.Set(kGapAcross, "4");
    window.Tick("加角线");
    window.Press(kImpose);

    EXPECT_EQ(ActivePageNumber(), 1);
    // The grounds overlap by 2, so the artwork is 190 wide: 190 + 2 x 9 = 208 across and 60 + 2 x
    // 6 = 72 down.
    EXPECT_THAT(PageSize(), Is(208, 72));
    ASSERT_EQ(Doc().ActivePage().Layers().size(), 1u);
    EXPECT_EQ(Doc().ActivePage().Layers()[0]->State().name, "图层 1");
    const Shapes shapes = PageShapes();
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_THAT(Place(shapes[0]), Is(9, 6, 95, 60));
    EXPECT_THAT(Place(shapes[1]), Is(104, 6, 95, 60));
    EXPECT_FALSE(shapes[1]->Look().outline.Present());
    EXPECT_THAT(Names(shapes[1]->contents.Items()), ElementsAre("Auto_Sf2"));
    EXPECT_THAT(Names(PageShapes(2)[1]->contents.Items()), ElementsAre("Auto_Sb2"));

    const MarkedCuts cuts(shapes);
    EXPECT_THAT(cuts.top, Is(9, 12, 102, 106, 196, 199));
    EXPECT_THAT(cuts.left, Is(6, 9, 63, 66));
    // The marks reach 3 beyond the artwork on every side: 6 to 202 across and 3 to 69 up.
    EXPECT_THAT(Place(ShapesWithin(shapes, IsCropMark)), Is(6, 3, 196, 66));
    EXPECT_EQ(ShapesWithin(shapes, [](const Shape& shape) { return IsCross(&shape); }).size(), 4u);
    const ShapePtr annotation = TextsWithin(PageShapes(2)).at(0);
    EXPECT_EQ(annotation->State().body->Text(), "名片  第1版底");
    EXPECT_THAT(PageShapes(2).back()->members.Items(), testing::Contains(annotation));
    // A run empties the list, so the window needs another refresh before it can impose again.
    EXPECT_THAT(window.RowsOf(kPageList), IsEmpty());
    EXPECT_FALSE(window.Enabled(kImpose));
}

TEST_F(AutoImposition, NothingPrintedBesideTheMarksLiesOnThem) {
    NewJob({"F1", "B1", "F2", "B2", "F3", "B3"});
    Doc().path = Scratch("王小明 名片 终稿.cdr");
    const ToolDriver window = WindowWith("2", "3");
    window.Set(kGapAcross, "4");
    window.Set(kGapDown, "2");
    window.Tick("加角线");
    for (int row = 1; row <= 3; ++row) SetCopies(window, row, "2");
    window.Press(kImpose);
    ASSERT_THAT(PageNames(), ElementsAre("第1版面", "第1版底"));
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        const Shapes marks = MarksAmong(PageShapes(page));
        EXPECT_GE(ExpectNothingPrintedOnTheMarks(marks), 9u);
        // A cross on each side still, the two between the columns beside the cuts there.
        const Shapes crosses = ShapesWithin(marks, [](const Shape& shape) { return IsCross(&shape); });
        ASSERT_EQ(crosses.size(), 4u);
        // The middle of the sheet lies in the gap, with cuts 2 to either side, so a cross left
        // there would be caught.
        EXPECT_GT(std::abs(crosses[0]->Bounds().Centre().x - Doc().PageAt(page).Bounds().Centre().x), 6);
    }
}

TEST_F(AutoImposition, CopiesHaveTheirOwnBacksAndWhatFillsNoSheetStays) {
    NewJob({"F1", "F2", "F3", "F4", "B1", "B2", "B3", "B4"});
    // With kOddEven off, the first half of the pages are faces and the second half their backs in
    // the same order.
    Command("普通拼版").Untick(kOddEven);
    const ToolDriver window = WindowWith("2", "2");
    SetCopies(window, 1, "0");
    // Four places take F2 three times and F3 once. F4 would begin a second sheet that it cannot
    // fill, and F1 has no copies, so these two and their backs keep their pages.
    SetCopies(window, 2, "3");
    window.Press(kImpose);
    ASSERT_THAT(PageNames(), ElementsAre("", "", "", "", "第1版面", "第1版底"));
    EXPECT_THAT(Names(Grounds(5, 'F')), ElementsAre("F2", "F2", "F2", "F3"));
    EXPECT_THAT(Names(Grounds(6, 'B')), ElementsAre("B2", "B2", "B2", "B3"));
    for (const auto& [page, name] :
         {std::pair(1, "Auto_Sf1"), {2, "Auto_Sf4"}, {3, "Auto_Sb1"}, {4, "Auto_Sb4"}})
        EXPECT_THAT(Names(PageShapes(page)), ElementsAre(name));
}

TEST_F(AutoImposition, AMissingBackAndOverhangingArtworkShiftNothing) {
    NewJob({"F1", "B1", "F2", "B2", "F3"});
    // Artwork that sticks out 7 to the left and 11 above, on the face of card 1 and the back of
    // card 2. The places expected below are those of the bare pages.
    for (const int page : {1, 4}) {
        GoToPage(page);
        Rectangle(-7, 50, 20, 21);
    }
    const ToolDriver window = WindowWith("3", "1");
    window.Untick(kAutomaticBack.leftRightBox);
    window.Press(kImpose);
    ASSERT_EQ(Doc().Pages().size(), 2u);
    // The third card has no back: behind it the sheet stays blank.
    EXPECT_THAT(Grounds(2, 'F'), IsEmpty());
    EXPECT_EQ(PageShapes(2).size(), 2u);
    const Shapes backs = Grounds(2, 'B');
    ASSERT_THAT(Names(backs), ElementsAre("B1", "B2"));
    for (const Shapes& side : {Grounds(1, 'F'), backs}) {
        for (int i = 0; i < std::ssize(side); ++i) {
            EXPECT_THAT(Place(side.at(i)), Is(9 + 90 * i, 6, 96, 60));
            // The step is 96 less two bleeds of 3, and the trimmed cards touch. The outer frames
            // keep the bleed on their free side, so three of them start at 9, 102 and 192 and are
            // 93, 90 and 93 wide.
            EXPECT_THAT(Place(FrameOf(side[i])), Is(i == 0 ? 9 : 12 + 90 * i, 6, i == 1 ? 90 : 93, 60));
        }
    }
}

TEST_F(AutoImposition, BlankPagesGoOnRequestAndTheCountsStayWithTheirPages) {
    NewJob({"F1", "B1", "", "", "F2", "B2"});
    const ToolDriver window = WindowWith("3", "1");
    SetCopies(window, 3, "2");
    const std::string before = Snapshot();
    // The answers are used in turn: the first press is called off and must change nothing, the
    // second deletes the blank pages.
    host.desk.answers = {IDCANCEL, IDOK};
    window.Press(kImpose);
    EXPECT_TRUE(Snapshot() == before);
    window.Press(kImpose);
    EXPECT_THAT(Messages(), ElementsAre("文件有空白页，是否要删除？", "文件有空白页，是否要删除？"));
    EXPECT_EQ(Doc().Pages().size(), 2u);
    // F2 was in row 3 when its count was set and comes second once the blank pages are gone; the 2
    // went with it.
    EXPECT_THAT(Names(Grounds(1, 'F')), ElementsAre("F1", "F2", "F2"));

    NewJob({"", ""});
    host.desk.answers = {IDOK};
    WindowWith("1", "1").Press(kImpose);
    EXPECT_THAT(Messages(), ElementsAre(testing::_, "用本功能文件不能少于2页！"));
}

TEST_F(AutoImposition, ARefusedRunLeavesEvenTheGuides) {
    NewJob({"F1", "B1", "F2", "B2", "F3", "B3"});
    Select(PageShapes());
    Command("加辅助线").Press("确定");
    const auto tooFew = [](const std::string& wanted, const std::string& listed) {
        return "设定的拼版数【" + wanted + "】大于实际【" + listed + "】拼数，请核对后再进行！";
    };
    // The three faces have one copy each, so four places are one too many. In the row with -1
    // twice the product is 1, which would pass unless each number is checked by itself.
    const struct {
        const char *across, *down, *copies;
        std::string message;
    } cases[] = {{"4", "1", "1", tooFew("4", "3")},          {"2", "2", "1", tooFew("4", "3")},
                 {"", "1", "1", "请设置好拼版数!"},          {"3", "0", "1", "请设置好拼版数!"},
                 {"-1", "-1", "1", "请设置好拼版数!"},       {"3", "1", "abc", "请设置好拼版数!"},
                 {"1", "1", "", "请设置好拼版数!"},          {"1", "1", "-1", "请设置好拼版数!"},
                 {"1", "1", "2000000000", "请设置好拼版数!"}};
    const std::string before = Snapshot();
    for (const auto& [across, down, copies, message] : cases) {
        const ToolDriver window = WindowWith(across, down);
        SetCopies(window, 1, copies);
        window.Press(kImpose);
        EXPECT_THAT(Messages(), ElementsAre(message));
        EXPECT_TRUE(Snapshot() == before) << message;
    }
    // The refused runs left the guides alone; the first run that succeeds clears them.
    EXPECT_EQ(Guides().size(), 4u);
    WindowWith("3", "1").Press(kImpose);
    EXPECT_THAT(Guides(), IsEmpty());
}

TEST_F(AutoImposition, TheListHasARowForEachFace) {
    NewJob({"a", "b", "c", "d", "e"});
    const ToolDriver marks = Command("角线功能"), window = Command("普通拼版");
    EXPECT_FALSE(window.Enabled(kImpose));
    window.Press(kRefresh);
    window.Set(kCopies, "7");
    window.Press("设定");
    EXPECT_EQ(window.RowsOf(kPageList), (ToolDriver::Rows{{"1", "7"}, {"3", "1"}, {"5", "1"}}));
    window.ClickRow(kPageList, 2);
    EXPECT_EQ(window.Text(kCopies), "1");
    window.Untick(kOddEven);
    window.Press(kRefresh);
    // Five pages make two faces and two backs; the fifth has no row.
    EXPECT_EQ(window.RowsOf(kPageList), (ToolDriver::Rows{{"1", "1"}, {"2", "1"}}));

    EXPECT_TRUE(marks.IsOpen());
    // Choosing the command again closes the other window, which stayed open when this one was
    // first opened.
    Command("普通拼版");
    EXPECT_FALSE(marks.IsOpen());
}

// Marks that fit leave every sheet exactly as the layout made it: a sheet is not made again for a sum of
// lengths that comes out a hair different, as three rows of 56.8 mm do.
TEST_F(AutoImposition, MarksThatFitLeaveTheSheetAsTheLayoutMadeIt) {
    const struct {
        double width, height;
        const char *across, *down, *copies;
    } cases[] = {{94.9, 56.8, "3", "3", "9"}, {96, 60, "2", "2", "4"}, {46.3, 36.1, "3", "2", "6"}};
    for (const auto& [width, height, across, down, copies] : cases) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << ", " << across << " x " << down);
        Box sheets[2];
        for (const bool marks : {false, true}) {
            NewJob({"F1", "B1"}, width, height);
            const ToolDriver window = WindowWith(across, down);
            window.Set(kGapAcross, "0");
            window.Set(kGapDown, "0");
            // The copies fill one sheet exactly, as 3 x 3 = 9 does, so a single pair of pages is
            // enough.
            SetCopies(window, 1, copies);
            // Set both ways, so the result does not hang on what the window may keep from the
            // round before.
            marks ? window.Tick("加角线") : window.Untick("加角线");
            window.Press(kImpose);
            ASSERT_THAT(Doc().Pages().size(), testing::Ge(1u));
            sheets[marks] = Doc().PageAt(1).Bounds();
        }
        EXPECT_EQ(sheets[true].Width(), sheets[false].Width());
        EXPECT_EQ(sheets[true].Height(), sheets[false].Height());
    }
}

// The sheet has room for the marks and no more: what would have to move out beyond them finds a clear place
// along its edge instead, and a name longer than every clear stretch there is set smaller. Where even that
// finds no room, as beside columns narrower than the row of patches, the sheets grow evenly, all alike and
// only as far as the marks need, so that each back still registers with its face.
TEST_F(AutoImposition, NothingPrintedBesideTheMarksLeavesTheSheet) {
    // The layout's sheet is the artwork plus 12, and across also twice the bleed: three of 46 with
    // bleed 3 step by 40, so 126 + 12 + 6 = 144 across, and two rows give 66 + 12 = 78 down.
    const struct {
        double width, height, bleed;
        const char *across, *down, *file;
        // As the layout gives it, and whether the marks need more.
        double sheetWidth, sheetHeight;
        bool grows;
    } cases[] = {{96, 60, 0, "1", "1", "名片.cdr", 108, 72, false},
                 {96, 60, 3, "1", "1", "名片.cdr", 114, 72, false},
                 {46, 36, 0, "3", "2", "王小明 名片 终稿 第三次修改.cdr", 150, 84, false},
                 {46, 36, 3, "3", "2", "王小明 名片 终稿 第三次修改.cdr", 144, 78, false},
                 {16, 30, 0, "3", "2", "标签.cdr", 60, 72, true},
                 {18, 30, 3, "3", "2", "标签.cdr", 60, 66, true},
                 {16, 16, 0, "1", "1", "标签.cdr", 28, 28, true},
                 {12, 40, 2, "1", "1", "标签.cdr", 28, 52, true}};
    for (const auto& [width, height, bleed, across, down, file, sheetWidth, sheetHeight, grows] : cases) {
        SCOPED_TRACE(testing::Message()
                     << width << " x " << height << ", " << across << " across, bleed " << bleed);
        Texts names;
        for (int i = 1; i <= 6; ++i)
            names.insert(names.end(), {"F" + std::to_string(i), "B" + std::to_string(i)});
        NewJob(names, width, height);
        Doc().path = Scratch(file);
        const ToolDriver window = WindowWith(across, down);
        window.Set(kBleed, std::to_string(bleed));
        window.Tick("加角线");
        window.Press(kImpose);
        ASSERT_THAT(Doc().Pages().size(), testing::Ge(2u));
        const Box first = Doc().PageAt(1).Bounds();
        if (!grows) {
            EXPECT_THAT(Measures({first.Width(), first.Height()}), Is(sheetWidth, sheetHeight));
        }
        for (const int page : {1, 2}) {
            SCOPED_TRACE(page);
            const Shapes marks = MarksAmong(PageShapes(page));
            EXPECT_GE(ExpectNothingPrintedOnTheMarks(marks), 5u);
            const Box paper = Doc().PageAt(page).Bounds();
            Box reach;
            for (const ShapePtr& part :
                 ShapesWithin(marks, [](const Shape& shape) { return shape.members.empty(); })) {
                EXPECT_TRUE(paper.Grown(kEpsilon).Contains(part->Bounds()))
                    << Describe(part->Bounds()) << " leaves the sheet";
                reach.Add(part->Bounds());
            }
            EXPECT_NEAR(paper.Width(), first.Width(), kEpsilon);
            EXPECT_NEAR(paper.Height(), first.Height(), kEpsilon);
            // Artwork centred on sheets of equal size is what keeps a back behind its face after
            // the sheets have grown.
            const Point middle = BoundsOf(Grounds(page, page == 1 ? 'F' : 'B')).Centre();
            EXPECT_NEAR(middle.x, paper.Centre().x, kEpsilon);
            EXPECT_NEAR(middle.y, paper.Centre().y, kEpsilon);
            if (grows) {
                EXPECT_GE(paper.Width(), sheetWidth);
                EXPECT_GE(paper.Height(), sheetHeight);
                EXPECT_GT(paper.Width() + paper.Height(), sheetWidth + sheetHeight);
                // What needed the room lies on its edge.
                if (paper.Width() > sheetWidth) {
                    // Growth is the same on both sides, so it is enough that one side has a mark
                    // at the edge; with none there, the sheet grew further than needed.
                    EXPECT_NEAR(std::min(paper.right - reach.right, reach.left - paper.left), 0, 0.1);
                }
                if (paper.Height() > sheetHeight) {
                    EXPECT_NEAR(std::min(paper.top - reach.top, reach.bottom - paper.bottom), 0, 0.1);
                }
            }
            // Takes off .cdr. The whole name must still be there when it was set smaller, not cut
            // short.
            const std::string name = std::string(file).substr(0, std::string(file).size() - 4);
            EXPECT_THAT(TextsWithin(marks).at(0)->State().body->Text(), testing::StartsWith(name));
        }
    }
}

}  // namespace
}  // namespace workbench
