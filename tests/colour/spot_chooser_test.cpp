// The window in which inks are ticked.
#include "colour/colour_fixture.h"

namespace workbench {
namespace {

constexpr int kList = 4304;

using SpotChooser = ColourTest;

TEST_F(SpotChooser, TicksEveryInkAndKeepsItsRowsWhileHidden) {
    Outlined(kPantone);
    // The second call drops its result, and the first handle still reads the rows afterwards, so
    // closing must hide the window rather than destroy it.
    const auto open = [&] {
        const ToolDriver annotation = Command("文件注释");
        annotation.Tick("加色标");
        return annotation.Press("...");
    };
    const ToolDriver window = open();
    EXPECT_THAT(Listed(window, kList), ElementsAre("青色", "PANTONE 185 C"));
    EXPECT_EQ(Swatch(window, kList, 1), RGB(0, 255, 255));
    EXPECT_EQ(Ticks(window, kList), "11");
    window.Press("全消");
    EXPECT_EQ(Ticks(window, kList), "00");
    window.Press("全选");
    window.ClickRow(kList, 1);

    // Black is drawn after the rows were read. The reopened window still has two rows, the first
    // unticked by the click, hence 01; the refresh then lists three inks and ticks them all.
    Filled(kBlack);
    window.Close();
    open();
    EXPECT_EQ(Ticks(window, kList), "01");
    window.Press("刷新");
    EXPECT_EQ(Ticks(window, kList), "111");
    EXPECT_THAT(Names(PageShapes()), ElementsAre("", ""));

    // Without a document a refresh reports the error and also empties the list, so no stale rows
    // remain.
    host.application.documents.clear();
    window.Press("刷新");
    EXPECT_THAT(Messages(), ElementsAre("4C发生错误，请反馈！"));
    EXPECT_THAT(Listed(window, kList), IsEmpty());
}

// Only the preview's own steps give black its overprint, so that it can take them back when it closes.
TEST_F(SpotChooser, LeavesTheArtworkAndItsHistoryAloneWhileTheSeparationPreviewIsOpen) {
    Filled(kPantone);
    const ToolDriver preview = Command("分色预览");
    ASSERT_TRUE(preview.Ticked("黑色叠印"));
    // Drawn before the snapshot, so the comparison covers only what opening and refreshing the
    // window do.
    host.Act([&] { Filled(kBlack); });
    const std::string before = Snapshot();
    const size_t steps = Doc().history.UndoSteps();

    const ToolDriver annotation = Command("文件注释");
    annotation.Tick("加色标");
    const ToolDriver window = annotation.Press("...");
    window.Press("刷新");
    EXPECT_THAT(Listed(window, kList), ElementsAre("黑色", "PANTONE 185 C"));
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(Doc().history.UndoSteps(), steps);
}

}  // namespace
}  // namespace workbench
