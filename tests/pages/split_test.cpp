// Objects to pages in reading order, and spreads to single pages.
#include <sstream>

#include "pages/pages_fixture.h"

namespace workbench {
namespace {

constexpr int kTwoObjects = 4158, kOneObject = 4159, kSaddleStitch = 4160, kOverlap = 4161;

using SplitObjects = PagesTest;

// c spans y = 197 to 227 and so overlaps d and e, whose tops are at 200 and 201.5, yet it has to
// be read with the upper row. In a document of one page the first object stays there among the
// unselected shapes, and the others get new pages.
TEST_F(SplitObjects, ReadsRowsOrColumnsWhateverTheStackingAndTheShapesAround) {
    const ToolDriver window = Command("页面拆分");
    for (const auto& [order, expected] :
         {std::pair("从左到右", "frame a note|b|c|d|e"), {"从上到下", "frame a note|d|b|e|c"}}) {
        NewDocument();
        // The rows are uneven, and c reaches into both.
        const Shapes objects{Rectangle(60, 151, 40, 50.5, "e"), Rectangle(110, 197, 40, 30, "c"),
                             Rectangle(10, 200, 40, 50, "a"), Rectangle(11, 150, 40, 50, "d"),
                             Rectangle(60, 203, 40, 50, "b")};
        const ShapePtr frame = Rectangle(0, 0, 210, 297, "frame"), note = Rectangle(200, 210, 5, 5, "note");
        note->Set(&ShapeState::locked, true);
        Select(objects);
        window.Tick(order);
        window.Untick("适合页面");
        ExpectOneUndoStep([&] { window.Press("拆分到页"); });
        EXPECT_EQ(Layout(), expected);
        // e is centred on the 210 by 297 page: (210 - 40) / 2 = 85 and (297 - 50.5) / 2 = 123.25.
        EXPECT_THAT(Place(objects[0]), Is(85, 123.25, 40, 50.5));
        // The split has to leave the locks of the surrounding shapes as it found them, both the
        // one that was off and the one that was on.
        EXPECT_FALSE(frame->State().locked);
        EXPECT_TRUE(note->State().locked);
    }
}

// Two shapes of one line that start level come back first, whichever was selected first.
TEST_F(SplitObjects, ShapesThatStartLevelComeInStackingOrder) {
    const ToolDriver window = Command("页面拆分");
    for (const auto& [order, expected] :
         {std::pair("从左到右", "long|back|front"), {"从上到下", "long|back|front"}}) {
        // For rows, back and front both start at x = 50; for columns, both have their top at y =
        // 220. Since front is selected before back, a sort that fell back on the selection order
        // would swap them.
        NewDocument();
        const bool rows = std::string(order) == "从左到右";
        // The long shape starts the line; the two others lie side by side across it, level along it.
        const ShapePtr line =
            rows ? Rectangle(10, 100, 20, 100, "long") : Rectangle(10, 250, 150, 20, "long");
        const ShapePtr back = rows ? Rectangle(50, 110, 20, 30, "back") : Rectangle(20, 200, 30, 20, "back");
        const ShapePtr front =
            rows ? Rectangle(50, 150, 20, 30, "front") : Rectangle(60, 200, 30, 20, "front");
        Select({front, line, back});
        window.Tick(order);
        window.Untick("适合页面");
        window.Press("拆分到页");
        EXPECT_EQ(Layout(), expected) << order;
    }
}

TEST_F(SplitObjects, InALongerDocumentAllGoOntoNewPagesOfTheirOwnSize) {
    NumberedPages(3);
    GoToPage(2);
    // The rule is a line without height and must still get a page of its own. Page 2 keeps its own
    // picture here, and the new pages follow it.
    const ShapePtr rule = Draw(R"({"type": "curve", "name": "rule", "path": "M 5 10 L 55 10"})");
    Select({rule, Rectangle(70, 100, 30, 20, "b"), Rectangle(10, 100, 40, 50, "a")});
    Command("页面拆分").Press("拆分到页");
    EXPECT_EQ(Layout(), "1|2|a|b|rule|3");
    EXPECT_THAT(SizeOfPage(4), Is(30, 20));
    EXPECT_THAT(Place(PageShapes(4)), Is(0, 0, 30, 20));
    EXPECT_EQ(ActivePageNumber(), 1);
}

// a spans y = 100 to 120 and b 85 to 110, so they share a row. The stray, 75 to 95, overlaps b but
// not a, and stays on page 1. A page is still added for it, hence the empty fourth one; a second
// press adds none.
TEST_F(SplitObjects, AShapeInNoRowStaysWhereItIs) {
    NumberedPages(2);
    Select(
        {Rectangle(0, 100, 20, 20, "a"), Rectangle(30, 85, 20, 25, "b"), Rectangle(60, 75, 20, 20, "stray")});
    const ToolDriver window = Command("页面拆分");
    window.Press("拆分到页");
    EXPECT_EQ(Layout(), "1 stray|a|b||2");
    window.Press("拆分到页");
    EXPECT_EQ(PageCount(), 5);
}

TEST_F(SplitObjects, AnOrderThatCannotBeWorkedOutIsReportedAndNothingIsSplit) {
    NewDocument();
    Select({Rectangle(0, 100, 20, 20), Rectangle(30, 100, 20, 20)});
    const ToolDriver window = Command("页面拆分");
    // The order depends on the shapes' bounding boxes, so a failed measurement has to end the
    // split with a message before anything moves.
    FailCalls("Shape.GetBoundingBox");
    ExpectRefusal("选择的对象超过最大距离或跟某对象重叠,请调整一下！", [&] { window.Press("拆分到页"); });
}

TEST_F(SplitObjects, NumberedShapesComeByNumberAndTurnedOnesGetTheWindowsAngle) {
    NewDocument();
    Select({Rectangle(0, 0, 20, 20, "vqo3"), Rectangle(30, 0, 20, 20, "vqo1"),
            Rectangle(60, 0, 20, 20, "vqo2")});
    // One of these values is too large for 32 bits and one is negative; neither may upset the
    // order, which comes from the numbers in the names and not from the positions.
    Selection()[1]->Set(&ShapeState::data, "2/99999999999/-1");
    const ToolDriver window = Command("页面拆分");
    window.Press("拆分到页");
    EXPECT_EQ(Layout(), "vqo1|vqo2|vqo3");

    NewDocument();
    const ShapePtr turned = Draw(
        R"({"type": "rectangle", "x": 9, "y": 9, "width": 40, "height": 20, "name": "kx", "data": "15", "rotation": 15})");
    const ToolDriver distribution = Command("分布对齐");
    // The split takes its angle and interval from this other window, so a bad interval entered
    // here is refused when the split button is pressed.
    distribution.Set(4139, "90");
    distribution.Set(4142, "-1");
    Select(turned);
    ExpectRefusal("间隔数不能少于0！", [&] { window.Press("拆分到页"); });
    distribution.Set(4142, "0");
    Select(turned);
    window.Press("拆分到页");
    // Turned to 90 degrees instead of its 15, the 40 by 20 rectangle fills a page of 20 by 40, and
    // its data records the new angle.
    EXPECT_THAT(PageSize(), Is(20, 40));
    EXPECT_EQ(turned->State().data, "90");
}

// The grid shows only where the split breaks off before it has moved anything.
TEST_F(SplitObjects, NumberedShapesAreLaidOutInTheirGridFirst) {
    const ToolDriver window = Command("页面拆分"), distribution = Command("分布对齐");
    distribution.Set(4137, "2");
    distribution.Set(4138, "3");
    // Corners are x and y in turn, shape by shape. A step is 20 + 2 = 22 across and 10 + 3 = 13
    // down, so the second row lies at 87. Z order fills the first row from the left; S order fills
    // it from the right, 44, 22, 0, and goes on below at 0, where that row ended.
    const struct {
        const char *order, *interval;
        std::vector<double> corners;
    } cases[] = {
        {"Z序", "0", {0, 100, 22, 100, 44, 100, 0, 87}},
        {"S序", "0", {44, 100, 22, 100, 0, 100, 0, 87}},
        {"N序", "0", {0, 100, 0, 87, 22, 100, 0, 100}},
        {"Z序", "1", {0, 100, 30, 100, 52, 100, 0, 87}},
    };
    for (const auto& row : cases) {
        NewDocument();
        Shapes shapes;
        // The black overprint of the separation preview tags names; the numbers are the shapes' own.
        for (int i = 0; i < 4; ++i)
            shapes.push_back(
                Rectangle(i * 30, 100, 20, 10, "vqo" + std::to_string(i + 1) + (i % 2 ? "" : "⟦*f⟧")));
        shapes[0]->Set(&ShapeState::data, "3/1");
        Select(shapes);
        distribution.Tick(row.order);
        distribution.Set(4142, row.interval);
        // Pages are inserted after the shapes have been laid out, so failing that call leaves the
        // shapes standing in the grid, where they can be measured.
        FailCalls("Document.InsertPagesSized");
        window.Press("拆分到页");
        Measures corners;
        for (const ShapePtr& shape : shapes)
            corners.insert(corners.end(), {Place(shape)[0], Place(shape)[1]});
        EXPECT_THAT(corners, IsNear(row.corners, 0.001)) << row.order;
    }
}

class SplitSpreads : public PagesTest {
protected:
    // The right half lies behind on odd pages and in front on even ones.
    void Spreads(std::initializer_list<std::pair<const char*, const char*>> spreads) {
        NewDocument(420, 297);
        for (const auto& [left, right] : spreads) {
            // A new document already has a page, so the first spread goes onto that one and the
            // later ones add theirs.
            if (!PageShapes().empty()) AddPage(420, 297);
            const ShapePtr half = Rectangle(0, 0, 210, 297, left);
            Rectangle(210, 0, 210, 297, right);
            // Pages are added at the end, so the page count is also the number of the page being
            // drawn. Changing the stacking from page to page shows up a split that tells left from
            // right by stacking instead of position.
            if (PageCount() % 2) SendToEnd({half}, Side::InFront);
        }
    }

    void ExpectEveryPageFilled(double width) {
        for (int number = 1; number <= PageCount(); ++number) {
            EXPECT_THAT(SizeOfPage(number), Is(width, 297));
            EXPECT_THAT(Place(PageShapes(number)), Is(0, 0, width, 297));
        }
    }
};

TEST_F(SplitSpreads, TwoObjectsInPageOrderWithTheBackCoverFirstOrLast) {
    const ToolDriver window = Command("页面拆分");
    for (const auto& [answer, expected] : {std::pair(IDNO, "1|2|3|4"), {IDYES, "2|3|4|1"}}) {
        Spreads({{"1", "2"}, {"3", "4"}});
        // A spread's name must not pass to the reader pages made from it; all names are expected
        // to be empty below.
        Doc().PageAt(2).SetName("inside");
        // The answer is queued before the press because the question comes up while the press is
        // still running. Yes moves reader page 1 behind the last one.
        host.desk.answers.push_back(answer);
        ExpectOneUndoStep([&] { window.Press("拆分对页"); });
        EXPECT_THAT(Messages(), ElementsAre("是否把第一页放在最尾页？"));
        EXPECT_EQ(Layout(), expected);
        ExpectEveryPageFilled(210);
        for (const PagePtr& page : Doc().Pages()) EXPECT_EQ(page->Name(), "");
    }
}

// The two numbers on a spread add up to 9, the lower one on the right of odd spreads and on the
// left of even ones. The renamed layer must not keep page 2 from being split like the rest.
TEST_F(SplitSpreads, SaddleStitchAlsoWhereTheLayersHaveOtherNames) {
    Spreads({{"8", "1"}, {"2", "7"}, {"6", "3"}, {"4", "5"}});
    Doc().PageAt(2).ActiveLayer().Set(&LayerState::name, "Layer 1");
    const ToolDriver window = Command("页面拆分");
    window.Tick(kSaddleStitch);
    window.Press("拆分对页");
    EXPECT_EQ(Layout(), "1|2|3|4|5|6|7|8");
    ExpectEveryPageFilled(210);
}

// A full-bleed photo on the left reader page and a text block on the right: the artwork is not symmetric
// about the fold, yet each half ends at the fold, or reaches the overlap beyond it.
TEST_F(SplitSpreads, OneObjectIsCutAtThePagesFoldWithOrWithoutOverlap) {
    // The group runs from -3 to 380, 383 mm in all, so its own middle would be 191.5 from its left
    // edge, while the fold at 210 is 213 from it. With 3 mm of overlap the reader pages are 216
    // and 213 wide, without it 213 and 210.
    const ToolDriver window = Command("页面拆分");
    window.Tick(kOneObject);
    EXPECT_TRUE(window.Ticked(kOverlap));
    for (const double overlap : {3, 0}) {
        NewDocument(420, 297);
        GroupOf({Rectangle(-3, -3, 213, 303, "photo"), Rectangle(250, 100, 130, 100, "text")}, "spread");
        window.Tick(kOverlap, overlap > 0);
        host.desk.answers.push_back(IDNO);
        window.Press("拆分对页");
        EXPECT_THAT(Messages(), ElementsAre("是否把第一页放在最尾页？"));
        ASSERT_EQ(Layout(), "spread photo text|spread photo text");
        EXPECT_THAT(SizeOfPage(1), Is(213 + overlap, 303));
        EXPECT_THAT(SizeOfPage(2), Is(210 + overlap, 303));
        EXPECT_THAT(Place(PageShapes(1)), Is(0, 0, 213 + overlap, 303));
        EXPECT_THAT(Place(PageShapes(2)), Is(0, 0, 210 + overlap, 303));
        // The spread's left edge, from each reader page's own left edge.
        EXPECT_THAT(Place(PageShapes(1)[0]->contents.Items()), Is(0, 0, 383, 303));
        // Each reader page shows the whole spread through a container. The second one starts the
        // overlap's width ahead of the fold, so the spread is shifted left by 213 - 3 = 210, or by
        // the full 213 without overlap.
        EXPECT_THAT(Place(PageShapes(2)[0]->contents.Items()), Is(overlap - 213, 0, 383, 303));
        // A visible outline on the container would draw a line along the fold.
        EXPECT_EQ(PageShapes(1)[0]->Look().outline.width, 0);
    }
    // Ticked first, so that changing the mode has a tick to clear as well as a box to grey out.
    window.Tick(kOverlap);
    window.Tick(kTwoObjects);
    EXPECT_FALSE(window.Enabled(kOverlap) || window.Ticked(kOverlap));
}

// Artwork smaller than its page is cut at the page's fold, and each half keeps its reader page's width.
TEST_F(SplitSpreads, ArtworkSmallerThanThePageKeepsEachReaderPagesWidth) {
    const ToolDriver window = Command("页面拆分");
    window.Tick(kOneObject);
    window.Tick(kSaddleStitch);
    window.Tick(kOverlap, false);
    NewDocument(420, 297);
    Rectangle(30, 20, 300, 250, "spread");
    window.Press("拆分对页");
    ASSERT_EQ(PageCount(), 2);
    for (const int number : {1, 2}) {
        EXPECT_THAT(SizeOfPage(number), Is(210, 297));
        EXPECT_THAT(Place(PageShapes(number)), Is(0, 0, 210, 297));
    }
    // The right half is the first page of a one-sheet booklet.
    EXPECT_THAT(Place(PageShapes(1)[0]->contents.Items()), Is(-180, 20, 300, 250));
    EXPECT_THAT(Place(PageShapes(2)[0]->contents.Items()), Is(30, 20, 300, 250));
}

// An A3 spread and an A4 one: each reader page takes its own half's size, and its half fills it.
TEST_F(SplitSpreads, SpreadsOfTwoSizesGiveEachReaderPageItsHalfsSize) {
    // In saddle order the A3 spread carries pages 4 and 1 and the A4 one 2 and 3, so the large
    // pages end up first and last; otherwise the sizes follow in pairs.
    const ToolDriver window = Command("页面拆分");
    for (const auto& [object, saddle, names, sizes] :
         {std::tuple(kTwoObjects, true, "4 1 2 3", "210x297 148x210 148x210 210x297"),
          {kTwoObjects, false, "1 2 3 4", "210x297 210x297 148x210 148x210"},
          {kOneObject, true, "4 1 2 3", "210x297 148x210 148x210 210x297"}}) {
        NewDocument(420, 297);
        std::istringstream halves(names);
        for (const double width : {210, 148}) {
            const double height = width == 210 ? 297 : 210;
            if (width != 210) AddPage(2 * width, height);
            std::string left, right;
            halves >> left >> right;
            const Shapes both{Rectangle(0, 0, width, height, left),
                              Rectangle(width, 0, width, height, right)};
            if (object == kOneObject) GroupOf(both);
        }
        // The window outlives the passes, so each pass sets its options again. The overlap box is
        // greyed out for two objects, hence it is set after the mode and for one object alone.
        window.Tick(object);
        if (object == kOneObject) window.Tick(kOverlap, false);
        window.Tick(kSaddleStitch, saddle);
        if (!saddle) host.desk.answers.push_back(IDNO);
        window.Press("拆分对页");
        Messages();
        std::string measured;
        for (int number = 1; number <= PageCount(); ++number) {
            const Measures size = SizeOfPage(number);
            measured +=
                (number > 1 ? " " : "") + std::to_string(int(size[0])) + "x" + std::to_string(int(size[1]));
            EXPECT_THAT(Place(PageShapes(number)), Is(0, 0, size[0], size[1])) << number;
        }
        EXPECT_EQ(measured, sizes) << object << " " << saddle;
        // With one object each reader page holds the whole spread, so the names of both halves
        // would show up on both pages; there the sizes stand in for the order.
        if (object == kTwoObjects) {
            EXPECT_EQ(Layout(), "1|2|3|4");
        }
    }
}

// A single page of half the next one's width ahead of spreads of two sizes keeps its own size on both of its
// reader pages, while each spread gives its reader pages its half.
TEST_F(SplitSpreads, ASinglePageAheadOfSpreadsOfTwoSizesKeepsItsSize) {
    NewDocument(148, 210);
    Rectangle(0, 0, 148, 210, "single");
    AddPage(296, 210);
    GroupOf({Rectangle(0, 0, 148, 210, "a5 left"), Rectangle(148, 0, 148, 210, "a5 right")});
    AddPage(420, 297);
    GroupOf({Rectangle(0, 0, 210, 297, "a4 left"), Rectangle(210, 0, 210, 297, "a4 right")});
    const ToolDriver window = Command("页面拆分");
    window.Tick(kOneObject);
    window.Tick(kOverlap, false);
    window.Tick(kSaddleStitch, false);
    host.desk.answers.push_back(IDNO);
    window.Press("拆分对页");
    Messages();
    ASSERT_EQ(PageCount(), 6);
    for (const int number : {1, 2}) {
        EXPECT_THAT(SizeOfPage(number), Is(148, 210));
        // The single page is cut as well: each piece is 148 / 2 = 74 wide and stands centred on
        // its reader page, at (148 - 74) / 2 = 37.
        EXPECT_THAT(Place(PageShapes(number)), Is(37, 0, 74, 210));
    }
    for (const auto& [number, width, height] :
         {std::tuple(3, 148, 210), {4, 148, 210}, {5, 210, 297}, {6, 210, 297}}) {
        EXPECT_THAT(SizeOfPage(number), Is(width, height)) << number;
        EXPECT_THAT(Place(PageShapes(number)), Is(0, 0, width, height)) << number;
    }
}

TEST_F(SplitSpreads, ARefusalListsThePagesAndChangesNothing) {
    Spreads({{"1", "2"}, {"3", "4"}});
    // The third object goes onto a second layer, so the count has to take in all layers of the
    // page. The blank page 3 is listed too, which means the check goes on after the first bad
    // page.
    Doc().ActivePage().AddLayer({"more"});
    Rectangle(0, 0, 5, 5);
    Doc().ActivePage().SetName("inside");
    AddPage();
    const ToolDriver window = Command("页面拆分");
    ExpectRefusal("页面不能超过或小于2个对象！\n ===以下是有问题页面===\n第2页 共3对象\n第3页 共0对象",
                  [&] { window.Press("拆分对页"); });
}

}  // namespace
}  // namespace workbench
