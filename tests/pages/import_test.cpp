/*
 * Drives the import window against files written to a scratch folder and compares the pages that
 * result. A drawing gets one page for each letter, holding a rectangle of that name, so a layout
 * such as 1|a|2 shows the page order and the shapes in one string. The folder has to exist before
 * files are written, and the files are written before the window is told to list the folder; the
 * import itself is a separate press.
 */
#include <fstream>

#include "formats/files.h"
#include "pages/pages_fixture.h"

namespace workbench {
namespace {

constexpr int kType = 4164, kAfterPage = 4172, kList = 4174;

class ImportFiles : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        std::filesystem::create_directory(ToPath(Scratch("来稿")));
    }

    void File(const std::string& name, const std::string& content = {}) const {
        std::ofstream(ToPath(Scratch("来稿\\" + name))) << content;
    }

    // A page for each letter, with a rectangle of that name.
    void Drawing(const std::string& name, std::string_view letters) const {
        std::string pages;
        for (const char letter : letters) {
            pages += std::string(pages.empty() ? "" : ",") +
                     R"({"width": 50, "height": 50, "layers": [{"shapes": [
                {"type": "rectangle", "x": 0, "y": 0, "width": 30, "height": 20, "name": ")" +
                     letter + R"("}]}]})";
        }
        File(name, R"({"pages": [)" + pages + "]}");
    }

    ToolDriver Listed(const std::string& type = "*.cdr") {
        const ToolDriver window = Command("导入文件");
        window.Choose(kType, type);
        window.Tick("全选");
        // The folder is queued before the press, because the press asks for a folder and takes its
        // answer from here.
        host.desk.files.push_back(Scratch("来稿"));
        return window.Press("选择文件夹");
    }
};

TEST_F(ImportFiles, ListsTheWholeNamesThatContainTheType) {
    NewDocument();
    const std::string lengthy = std::string(130, 'n') + ".jpg";
    for (const std::string& name : Texts{"!.JPG", "b.jpg.bak", "c.jpeg", lengthy, "扫描.tiff"}) File(name);
    const ToolDriver window = Listed("*.jpg");
    EXPECT_EQ(window.RowsOf(kList), (ToolDriver::Rows{{"!.JPG"}, {"b.jpg.bak"}, {lengthy}}));
    window.Choose(kType, "*.pdf");
    EXPECT_FALSE(window.Enabled("导入文件"));
    window.Choose(kType, "*.tif");
    EXPECT_EQ(window.RowsOf(kList), ToolDriver::Rows{{"扫描.tiff"}});
    window.ClickHeading(kList, "文档名 / 共1个");

    // The empty file is the customer's fault, not the plug-in's: a plain message names it.
    window.Press("导入文件");
    const std::vector<Desk::Message> boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].IsError());
    EXPECT_EQ(boxes[0].text, "文件“扫描.tiff”无法导入：它已损坏，或不是所选的类型！");
    EXPECT_EQ(FailedCalls().size(), 1u);
}

TEST_F(ImportFiles, PlacesTheFilesAmongThePages) {
    NewDocument();
    Drawing("a.cdr", "aA");
    Drawing("b.cdr", "b");
    const ToolDriver window = Listed();
    // Every call starts again from three pages with page 2 active, so a layout does not depend on
    // the import before it.
    const auto imported = [&] {
        NumberedPages(3);
        GoToPage(2);
        ExpectOneUndoStep([&] { window.Press("导入文件"); });
        return Layout();
    };
    EXPECT_EQ(imported(), "1|2|a|A|b|3");
    EXPECT_EQ(ActivePageNumber(), 1);
    // One file goes behind each existing page, starting from the first, and the two pages of a.cdr
    // stay together.
    window.Tick("隔页");
    EXPECT_EQ(imported(), "1|a|A|2|b|3");
    window.Untick("隔页");
    window.Tick("在");
    window.Set(kAfterPage, "3");
    EXPECT_EQ(imported(), "1|2|3|a|A|b");
    // The first pages of both files now share one new page, a b, and A follows on the next. They
    // stand after the active page 2, though the test leaves 3 typed.
    window.Untick("分页");
    EXPECT_EQ(imported(), "1|2|a b|A|3");
}

TEST_F(ImportFiles, InterleavesTheFilesPagesAndKeepsThoseLeftOver) {
    NewDocument();
    Drawing("backs.cdr", "abcd");
    const ToolDriver window = Listed();
    window.Tick("隔页");
    window.Tick("文件多页");
    // One file page goes behind each existing page. Of five pages the last gets none; with two, c
    // and d have no page left to follow and come at the end in order.
    for (const auto& [pages, expected] : {std::pair(5, "1|a|2|b|3|c|4|d|5"), {2, "1|a|2|b|c|d"}}) {
        NumberedPages(pages);
        window.Press("导入文件");
        EXPECT_EQ(Layout(), expected);
    }
}

// A file is fitted to the page that it lands on, which need not be the size of the page active at the start.
TEST_F(ImportFiles, FitsThePageThatTheFileLandsOn) {
    NumberedPages(2);
    Doc().PageAt(2).SetSize(105, 148);
    Drawing("a.cdr", "a");
    const ToolDriver window = Listed();
    window.Tick("适合页面");
    EXPECT_FALSE(window.Enabled("适合对象"));
    window.Press("导入文件");
    ASSERT_EQ(Layout(), "1|a|2");
    // The 30 by 20 rectangle is stretched to the whole page without keeping its proportions. A new
    // page takes the size of the one it follows; after this import, page 3 is the one of 105 by
    // 148.
    EXPECT_THAT(Place(PageShapes(2)), Is(0, 0, 148, 210));
    window.Tick("在");
    window.Set(kAfterPage, "3");
    window.Press("导入文件");
    ASSERT_EQ(Layout(), "1|a|2|a");
    EXPECT_THAT(SizeOfPage(4), Is(105, 148));
    EXPECT_THAT(Place(PageShapes(4)), Is(0, 0, 105, 148));
}

// The file takes the placeholder's place on its own page, whatever the page options: no page is added.
TEST_F(ImportFiles, ReplacesThePlaceholderWithoutAddingAPage) {
    NewDocument();
    Drawing("a.cdr", "a");
    const ToolDriver window = Listed();
    window.Tick("适合对象");
    // 分页 starts ticked, so the first round runs with the default, and its untick leaves the two
    // later rounds without it.
    for (const char* option : {"分页", "隔页", "在"}) {
        NumberedPages(3);
        GoToPage(2);
        Select(Rectangle(10, 20, 40, 70, "placeholder"));
        Rectangle(15, 25, 5, 5, "above");
        window.Tick(option);
        window.Press("导入文件");
        EXPECT_EQ(PageCount(), 3) << option;
        EXPECT_THAT(Names(PageShapes(2)), ElementsAre("2", "a", "above")) << option;
        EXPECT_THAT(Place(PageShapes(2)[1]), Is(10, 20, 40, 70)) << option;
        window.Untick(option);
    }
}

TEST_F(ImportFiles, RefusesBeforeAnythingChanges) {
    NumberedPages(1);
    Drawing("a.cdr", "a");
    Drawing("b.cdr", "b");
    const ToolDriver window = Listed();
    const auto import = [&] { window.Press("导入文件"); };
    // Earlier causes are left standing while new ones are added, so the order of the checks shows:
    // two selected shapes are reported before two files, two files for one page before either, and
    // no chosen file before that.
    window.Tick("适合对象");
    ExpectRefusal("请选择对象！", import);
    Select(PageShapes());
    ExpectRefusal("如果选择了“适合对象”，就不能选择多个文件！", import);
    Select({PageShapes()[0], Rectangle(0, 0, 5, 5)});
    ExpectRefusal("不能选择多个对象！", import);
    window.Tick("隔页");
    ExpectRefusal("导入文件数不能大于文件隔页数！", import);
    window.Untick("全选");
    ExpectRefusal("请选择导入文件！", import);
    window.Tick("全选");
    window.Tick("文件多页");
    ExpectRefusal("如果多页的文件选择了“隔页”，就不能选择多个文件！", import);
}

// A damaged file is the customer's: the import stops there with a message that names it, and the page made
// for it does not stay behind empty.
TEST_F(ImportFiles, NamesAFileThatCannotBeReadAndLeavesNoEmptyPageForIt) {
    NewDocument();
    Drawing("a.cdr", "a");
    File("b.cdr", R"({"pages": [)");
    const ToolDriver window = Listed();
    for (const auto& [box, expected] : {std::pair("", "1|a|2"), {"隔页", "1|a|2"}, {"分页", "1|a|2"}}) {
        NumberedPages(2);
        GoToPage(1);
        // 分页 is ticked by default and is therefore cleared for its round, while 隔页 is set; the
        // last line of the loop undoes either. In each round a.cdr is imported first and stays.
        if (*box) window.Tick(box, std::string(box) != "分页");
        window.Press("导入文件");
        EXPECT_EQ(Layout(), expected) << box;
        EXPECT_THAT(Messages(), ElementsAre("文件“b.cdr”无法导入：它已损坏，或不是所选的类型！")) << box;
        EXPECT_EQ(FailedCalls().size(), 1u) << box;
        if (*box) window.Tick(box, std::string(box) == "分页");
    }
}

// Page N is read as typed: a page that is not there is refused before anything changes.
TEST_F(ImportFiles, RefusesAPageNumberThatIsNotThere) {
    NewDocument();
    Drawing("a.cdr", "a");
    const ToolDriver window = Listed();
    window.Tick("在");
    // The document gets its three pages after the window has opened, so the limit in the message
    // has to be counted at the press. The limit itself, 3, is accepted below.
    NumberedPages(3);
    for (const char* typed : {"abc", "0", "-2", "4"}) {
        window.Set(kAfterPage, typed);
        ExpectRefusal("“页码”须在 1 到 3 之间！", [&] { window.Press("导入文件"); });
    }
    window.Set(kAfterPage, "3");
    window.Press("导入文件");
    EXPECT_EQ(Layout(), "1|2|3|a");
}

}  // namespace
}  // namespace workbench
