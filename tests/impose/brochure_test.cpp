// The brochure window: pages readied for a binding, and the spine's width.
#include "support/fixture.h"

namespace workbench {
namespace {

// Works the brochure window through its controls and checks what a binding does to the pages and
// how the spine's width is derived. An answer goes into host.desk.answers before Choose, because
// the question about blank pages comes up during that call. The paper test reads three fields
// together, since a choice of paper sets them all.
constexpr int kBinding = 4345, kLastPage = 4347, kCovers = 4373, kCaliper = 4369, kPaper = 4370,
              kPages = 4371, kSpine = 4448;

using Brochure = PluginTest;

TEST_F(Brochure, ABindingGroupsThePagesAndOffersToDeleteTheBlankOnes) {
    NewDocument();
    for (int page = 1; page <= 6; ++page) {
        if (page > 1) AddPage();
        // Two loose rectangles to a page, so that a count of one afterwards proves the grouping.
        // Pages 2 and 5 stay blank.
        if (page != 2 && page != 5) Select({Rectangle(0, 0, 9, 9), Rectangle(20, 0, 9, 9)});
    }
    Command("加辅助线").Press("确定");
    const ToolDriver window = Command("画册拼版");
    host.desk.answers = {IDNO};
    ExpectOneUndoStep([&] { window.Choose(kBinding, "胶装底面拼8P"); });
    EXPECT_THAT(Guides(), IsEmpty());
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(PageShapes(page).size(), page != 2 && page != 5 ? 1u : 0u);
    EXPECT_FALSE(window.Ticked("全部"));
    EXPECT_EQ(window.Text(kCovers), "4");
    window.Tick("加书背号");

    // Guides, groups and deleted pages are one step, both times.
    host.desk.answers = {IDYES};
    // Yes takes out pages 2 and 5, so 6 - 2 = 4 are left.
    ExpectOneUndoStep([&] { window.Choose(kBinding, "骑马订底面拼2P"); });
    EXPECT_THAT(Messages(), ElementsAre("以下页面是空白页[2][5]", "以下页面是空白页[2][5]"));
    EXPECT_EQ(Doc().Pages().size(), 4u);
    EXPECT_EQ(ActivePageNumber(), 4);
    EXPECT_THAT((Texts{window.Text(kLastPage), window.Text(kCovers)}), ElementsAre("6", "2"));
    EXPECT_FALSE(window.Enabled("加书背号") || window.Ticked("加书背号"));
}

TEST_F(Brochure, BlankPagesGoInRunsAndTheDocumentKeepsItsFirstPage) {
    // The runs 2-3 and 5-6 leave pages 1 and 4. With all six blank one page must stay, because a
    // document cannot be without pages.
    const struct {
        std::vector<int> blank;
        size_t left;
    } cases[] = {{{2, 3, 5, 6}, 2}, {{1, 2, 3, 4, 5, 6}, 1}};
    for (const auto& [blank, left] : cases) {
        NewDocument();
        for (int page = 1; page <= 6; ++page) {
            if (page > 1) AddPage();
            if (!std::ranges::count(blank, page)) Select({Rectangle(0, 0, 9, 9)});
        }
        const ToolDriver window = Command("画册拼版");
        host.desk.answers = {IDYES};
        window.Choose(kBinding, left == 1 ? "骑马订底面拼2P" : "胶装底面拼8P");
        EXPECT_THAT(Messages(), Not(IsEmpty()));
        ASSERT_EQ(Doc().Pages().size(), left);
        for (size_t page = 1; page <= left; ++page)
            EXPECT_EQ(PageShapes(int(page)).size(), blank.size() == 6 ? 0u : 1u) << page;
    }
}

TEST_F(Brochure, TheSpineFollowsThePaperAndThePageCount) {
    const ToolDriver window = Command("画册拼版");
    window.Choose(kBinding, "胶装自反拼2P");
    window.Choose(kPaper, "128g双铜");
    NewDocument();
    for (int page = 2; page <= 7; ++page) AddPage();
    const auto shown = [&] { return Texts{window.Text(kCaliper), window.Text(kPages), window.Text(kSpine)}; };
    window.Choose(kPaper, "250g双铜");
    // The widths fit whole leaves times caliper plus 1.5: 7 pages count as 3 leaves, 3 * 0.2 + 1.5
    // = 2.1, and 100 pages give 50 * 0.085 + 1.5 = 5.75, shown as 5.8.
    EXPECT_THAT(shown(), ElementsAre("0.2", "7", "书脊2.1 mm"));
    window.Choose(kPaper, "80g双胶");
    window.Set(kPages, "100");
    EXPECT_THAT(shown(), ElementsAre("0.085", "100", "书脊5.8 mm"));
    window.Choose(kPaper, "70g双胶");
    window.Set(kPages, "200");
    EXPECT_THAT(shown(), ElementsAre("0.075", "200", "书脊9 mm"));
    // The dividing row is no paper: the caliper falls to 0, the typed 200 gives way to the
    // document's 7 pages, and no width is shown.
    window.Choose(kPaper, "========");
    EXPECT_THAT(shown(), ElementsAre("0", "7", ""));
    EXPECT_EQ(window.Text(kPaper), "");
}

TEST_F(Brochure, ImposingAutomaticallyRulesOutAllPages) {
    const ToolDriver window = Command("画册拼版");
    EXPECT_TRUE(window.Ticked("全部"));
    window.Tick("自动拼完");
    EXPECT_FALSE(window.Enabled("全部"));
    // The tick that was lost does not come back with the box.
    window.Untick("自动拼完");
    EXPECT_TRUE(window.Enabled("全部") && !window.Ticked("全部"));
}

}  // namespace
}  // namespace workbench
