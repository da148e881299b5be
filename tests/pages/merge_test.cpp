// Several pages on one: N-up, and pairs as spreads.
#include <sstream>

#include "pages/pages_fixture.h"

namespace workbench {
namespace {

// The tables below also press the saddle button by the text "4227", so that text and kSaddleButton
// have to change together.
constexpr int kGridBox = 4172, kColumns = 4163, kRows = 4166, kGap = 4168, kSaddleButton = 4227,
              kGridButton = 4229;

class MergePages : public PagesTest {
protected:
    void Grid(const char* columns, const char* rows, const char* gap = "10") {
        const ToolDriver window = Command("页面拆分");
        window.Tick(kGridBox);
        // Columns go in before rows because a new column count makes the window work out the rows
        // again; the other way round, the caller's row count would be overwritten.
        window.Set(kColumns, columns);
        window.Set(kRows, rows);
        window.Set(kGap, gap);
        window.Press(kGridButton);
    }

    // Page 2 has three shapes on two layers, one of them locked; page 3 has only a note beside it.
    void UntidyPages() {
        NumberedPages(6);
        GoToPage(2);
        Doc().ActivePage().AddLayer({"more"});
        Rectangle(10, 10, 20, 20, "2a");
        locked = Rectangle(40, 10, 20, 20, "2b");
        locked->Set(&ShapeState::locked, true);
        GoToPage(3);
        Delete(PageShapes());
        note = Rectangle(-30, 50, 20, 20, "note");
    }

    // A5 pages and A4 ones in turn, from an A5 page 1. Each page's picture bleeds 3 mm, and a note lies
    // beside its right edge.
    void PagesOfTwoSizes(int count) {
        NewDocument(148, 210);
        for (int number = 1; number <= count; ++number) {
            const bool a4 = number % 2 == 0;
            const double width = a4 ? 210 : 148, height = a4 ? 297 : 210;
            if (number > 1) AddPage(width, height);
            // With its bleed a picture measures 154 by 216 mm on A5 and 216 by 303 on A4; the slot
            // sizes expected below come from these numbers.
            Rectangle(-3, -3, width + 6, height + 6, std::to_string(number));
            Rectangle(width + 5, 20, 10, 10, "n" + std::to_string(number));
        }
        GoToPage(1);
    }

    // Each named shape's lower-left corner, from its page's: "1:0,313 n1:447,336".
    std::string Corners(const Texts& names) const {
        std::ostringstream corners;
        // The search covers all pages and looks inside groups and containers. A name that is
        // nowhere prints as "gone", so one list of names can serve documents of different lengths.
        for (const std::string& name : names) {
            ShapePtr found;
            for (int number = 1; number <= PageCount(); ++number)
                for (const ShapePtr& shape : PageShapes(number))
                    ForEachWithin(*shape, [&](Shape& part) {
                        if (part.State().name == name) found = part.shared_from_this();
                    });
            corners << (name == names[0] ? "" : " ") << name << ":";
            if (!found) {
                corners << "gone";
                continue;
            }
            const Measures place = Place(found);
            const auto mm = [](double length) { return std::round(length * 1000) / 1000; };
            corners << mm(place[0]) << "," << mm(place[1]);
        }
        return corners.str();
    }

    ShapePtr locked, note;
};

// The sheet is 2 * 210 + 10 wide and 2 * 297 + 10 high, with the upper row at y = 307. Layout
// sorts by left edge, so a grid of 1 2 over 3 4 reads "1 3 2 4". The last sheet keeps the full
// size and fills its top row first.
TEST_F(MergePages, FillsSheetsRowByRow) {
    NumberedPages(6, 210, 297);
    ExpectOneUndoStep([&] { Grid("2", "2"); });
    EXPECT_EQ(Layout(), "1 3 2 4|5 6");
    EXPECT_THAT(SizeOfPage(2), Is(430, 604));
    EXPECT_THAT(Place(PageShapes(1)[0]), Is(0, 307, 210, 297));
    EXPECT_THAT(Place(PageShapes(1)[3]), Is(220, 0, 210, 297));
    EXPECT_THAT(Place(PageShapes(2)[1]), Is(220, 307, 210, 297));
}

// Slot 2 starts at 148, which takes the locked shape from 40 to 188. The note of page 3 stays 30
// mm left of the sheet; moved along with its slot at 296 it would land at 266, on top of page 2.
TEST_F(MergePages, TheGridKeepsBlankSlotsAndLeavesWhatLayBesideAPageOffTheSheet) {
    UntidyPages();
    Grid("3", "1", "0");
    EXPECT_EQ(Layout(), "note 1 2 2a 2b|4 5 6");
    EXPECT_THAT(Place(locked), Is(188, 10, 20, 20));
    EXPECT_THAT(Place(note), Is(-30, 50, 20, 20));
}

// Each page stands in a slot that holds the largest page and its bleed, its lower-left corner where every
// other page has its own; what lay beside a page lies as far beside the sheet.
TEST_F(MergePages, PagesOfTwoSizesEachKeepTheirPlaceInTheGrid) {
    // Slots are 216 by 303, so the sheet is 2 * 216 + 10 by 2 * 303 + 10. Page 1's slot starts at
    // y = 313 and the page itself 3 mm further up, which puts n1 at 313 + 3 + 20 = 336 and, beside
    // the sheet, at 442 + 5 = 447.
    PagesOfTwoSizes(3);
    ExpectOneUndoStep([&] { Grid("2", "2"); });
    EXPECT_EQ(Layout(), "1 3 2 n1 n2 n3");
    EXPECT_THAT(SizeOfPage(1), Is(442, 616));
    EXPECT_EQ(Corners({"1", "2", "3", "n1", "n2", "n3"}),
              "1:0,313 2:226,313 3:0,0 n1:447,336 n2:447,336 n3:447,23");
}

TEST_F(MergePages, RowsFollowTheColumnsAndOneUpIsRefused) {
    NumberedPages(7);
    // The first entry spells out the pair type that the braced ones take over. The product of -2
    // and -2 is 4, so a check of the product alone would let that row through.
    for (const auto& [columns, rows] : {std::pair("1", "1"), {"abc", "4"}, {"-2", "-2"}})
        ExpectRefusal("拼版数不能为1！", [&] { Grid(columns, rows); });
    const ToolDriver window = Command("页面拆分");
    EXPECT_FALSE(window.Enabled(kSaddleButton));
    // Rows are the pages divided by the columns, rounded up: 7 pages in 3 columns need 3 rows.
    // Zero columns leave the previous 4 standing.
    for (const auto& [columns, rows] : {std::pair("3", "3"), {"7", "1"}, {"2", "4"}, {"0", "4"}}) {
        window.Set(kColumns, columns);
        EXPECT_EQ(window.Text(kRows), rows);
    }
}

TEST_F(MergePages, AClickOrEnterSelectsACountToBeTypedOver) {
    const ToolDriver window = Command("页面拆分");
    window.Tick(kGridBox);
    // EM_GETSEL returns the start of the selection in the low word and its end in the high one, so
    // 0 and 1 mean that one character, the first, is selected.
    const auto selected = [&](int edit) {
        return GetFocus() == window.Find(edit) &&
               SendMessageW(GetFocus(), EM_GETSEL, 0, 0) == MAKELRESULT(0, 1);
    };
    SendMessageW(window.Find(kColumns), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(selected(kColumns));
    window.Key(kColumns, L'\r');
    EXPECT_TRUE(selected(kRows));
}

// Pairing in sequence singles out the last page, 5; saddle pairing singles out the middle one, 3.
// The size is taken from the last page because the first may be the single one.
TEST_F(MergePages, OfAnOddNumberOnePageStaysSingleAheadOfTheSpreads) {
    const ToolDriver window = Command("页面拆分");
    for (const auto& [button, pages, expected] : {std::tuple("按顺页码", 4, "1 2|3 4"),
                                                  {"按顺页码", 5, "5|1 2|3 4"},
                                                  {"4227", 5, "3|5 1|2 4"},
                                                  {"4227", 1, "1"}}) {
        NumberedPages(pages);
        window.Press(button);
        EXPECT_EQ(Layout(), expected);
        const double width = pages > 1 ? 296 : 148;
        EXPECT_THAT(SizeOfPage(PageCount()), Is(width, 210));
        EXPECT_THAT(Place(PageShapes(PageCount())), Is(0, 0, width, 210));
    }
}

TEST_F(MergePages, PairingLeavesEveryPageOneLayer) {
    NumberedPages(5);
    // Page 3 is the middle one of five and gets no partner, so this also covers a page that stays
    // single and still has its two layers made into one.
    GoToPage(3);
    Doc().ActivePage().AddLayer({"more"});
    Rectangle(10, 10, 20, 20, "3a");
    Command("页面拆分").Press(kSaddleButton);
    EXPECT_EQ(Layout(), "3 3a|5 1|2 4");
    for (int number = 1; number <= PageCount(); ++number) {
        const std::vector<LayerPtr>& layers = Doc().PageAt(number).Layers();
        ASSERT_EQ(layers.size(), 1u) << "page " << number;
        EXPECT_EQ(layers[0]->State().name, "图层 1");
    }
}

TEST_F(MergePages, PairingTakesAPagesWholeContentAndABlankPageKeepsItsHalf) {
    UntidyPages();
    const ToolDriver window = Command("页面拆分");
    ExpectOneUndoStep([&] { window.Press(kSaddleButton); });
    EXPECT_EQ(Layout(), "6 1|2 2a 2b 5|note 4");
    // The two top-level shapes are the whole content of page 2, taken as one, and page 5. Layout
    // looks inside, so it still lists 2a and 2b.
    EXPECT_EQ(PageShapes(2).size(), 2u);
    EXPECT_THAT(Place(locked), Is(40, 10, 20, 20));
    EXPECT_TRUE(locked->State().locked);
    EXPECT_THAT(Place(PageShapes(3)[0]), Is(0, 0, 148, 210));
    EXPECT_THAT(Place(note), Is(-30, 50, 20, 20));
}

// Pages of two sizes stand side by side on the foot of the spread, each as it lay on its page, in a slot that
// holds its bleed.
TEST_F(MergePages, PagesOfTwoSizesEachKeepTheirPlaceOnTheirSpread) {
    const Texts names{"1", "2", "3", "4", "5", "n1", "n2", "n4", "n5"};
    const ToolDriver window = Command("页面拆分");
    for (const auto& [button, pages, layout, corners] :
         {std::tuple("4227", 4, "4 1 n4 n1|2 3 n2 n3",
                     "1:216,0 2:0,0 3:216,0 4:0,0 5:gone n1:375,23 n2:375,23 n4:375,23 n5:gone"),
          {"按顺页码", 5, "5 n5|1 2 n1 n2|3 4 n3 n4",
           "1:0,0 2:154,0 3:0,0 4:154,0 5:-3,-3 n1:375,23 n2:375,23 n4:375,23 n5:153,20"}}) {
        // A spread is 216 + 154 = 370 wide and 303 high. In saddle order page 1 follows an A4 slot
        // at 216; in sequence page 2 follows an A5 slot at 154. Notes lie at 370 + 5 and 3 + 20,
        // while the single page 5 keeps the coordinates it was drawn at.
        PagesOfTwoSizes(pages);
        ExpectOneUndoStep([&] { window.Press(button); });
        EXPECT_EQ(Layout(), layout);
        for (const int spread : {PageCount() - 1, PageCount()})
            EXPECT_THAT(SizeOfPage(spread), Is(370, 303)) << button << " page " << spread;
        EXPECT_EQ(Corners(names), corners);
    }
}

}  // namespace
}  // namespace workbench
