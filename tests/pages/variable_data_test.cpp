/*
 * Drives the variable data window over a small card design and reads the sheets it generates back
 * from the document. Design() draws and selects the card, Loaded() feeds the window a data file,
 * and the tests then fill in fields by control id and press 生成. The run works on the current
 * selection, so a test that has selected something else on the way selects the design again first.
 * Layout() gives the texts of the copies, with a space between copies and a bar between pages.
 */
#include <fstream>

#include "formats/files.h"
#include "pages/pages_fixture.h"

namespace workbench {
namespace {

constexpr int kAcross = 4245, kColumnGap = 4246, kDown = 4247, kPrefix = 4249, kStart = 4250, kSuffix = 4251,
              kEnd = 4252, kTable = 4261, kProgress = 4262;

class VariableData : public PagesTest {
protected:
    // A card of 90 by 50 with one text, on the active page.
    void Design(const std::string& textName = "@Nob") {
        // The text must stay second: tests reach it as Selection()[1] and, in the copies, as
        // members[1]. A name of "@Nob" marks it as the place for the serial number; an empty name
        // leaves the marking to the window's own buttons.
        Select({Rectangle(30, 40, 90, 50),
                Draw(R"({"type": "text", "x": 35, "y": 50, "text": "0", "size": 10, "name": ")" + textName +
                     "\"}")});
    }

    ToolDriver Loaded(const std::string& content) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the window reads it. Binary mode keeps the line ends and odd bytes of the cases as they
        // are.
        std::ofstream(ToPath(Scratch("data.txt")), std::ios::binary) << content;
        const ToolDriver window = Command("可变数据");
        // Data from an earlier case would still be loaded, and the window would then offer 清除数据 in
        // place of 载入数据.
        if (window.Text(4257) == "清除数据") window.Press("清除数据");
        host.desk.files.push_back(Scratch("data.txt"));
        return window.Press("载入数据");
    }
};

TEST_F(VariableData, NumbersBlackTextAlsoWhileTheSeparationPreviewHasTaggedIt) {
    NewDocument();
    Design();
    Selection()[1]->EditStyle().fill = Fill::Uniform(Colour::Black());
    const Shapes design = Selection();
    Command("分色预览").Tick("黑色叠印");
    // Without the tag on the name the rest would pass without testing anything.
    ASSERT_EQ(design[1]->State().name, "@Nob⟦*f⟧");
    Select(design);
    const ToolDriver window = Command("可变数据");
    window.Set(kAcross, "2");
    window.Set(kDown, "1");
    window.Set(kEnd, "2");
    window.Press("生成");
    EXPECT_EQ(Layout(), "1 2");
    // Each copy is a group around the group of its record.
    for (const ShapePtr& copy : PageShapes()) {
        ASSERT_EQ(copy->members.size(), 1u);
        EXPECT_EQ(copy->members[0]->Type(), ShapeType::Group);
        EXPECT_EQ(copy->members[0]->members.size(), 2u);
    }
}

TEST_F(VariableData, FillsSheetsOfTheGridsSizeFromTheDesignsOwnPage) {
    NumberedPages(1);
    AddPage();
    Doc().ActivePage().AddLayer({"cards"});
    Design("");
    const Shapes design = Selection();
    const ToolDriver window = Command("可变数据");
    // The text was drawn without a name, so this button has to mark it as the serial number.
    window.Press("设为流水码");
    window.Set(kAcross, "2");
    window.Set(kDown, "2");
    window.Set(kColumnGap, "2.5");
    window.Set(kEnd, "5");
    ExpectOneUndoStep([&] { window.Press("生成"); });
    // Five numbers on a grid of four need two sheets, the second holding only the 5. The leading 1
    // is the text of the untouched first page.
    EXPECT_EQ(Layout(), "1|1 3 2 4|5");
    EXPECT_EQ(ActivePageNumber(), 2);
    EXPECT_THAT(SizeOfPage(1), Is(148, 210));
    // Two cards of 90, the gap of 2.5 and a margin of 5 on both sides make 192.5; two of 50, the
    // untouched row gap of 3 and the margins make 113.
    EXPECT_THAT(SizeOfPage(3), Is(192.5, 113));
    EXPECT_THAT(Place(PageShapes(2)[3]), Is(97.5, 5, 90, 50));
    EXPECT_THAT(Place(PageShapes(3)), Is(5, 58, 90, 50));
    EXPECT_EQ(PageShapes(3)[0]->List()->OnLayer()->State().name, "cards");
    // The copies take the place of the design, whose own shapes are gone after a successful run.
    EXPECT_THAT(Living(design), IsEmpty());
    EXPECT_FALSE(window.Visible(kProgress));
}

TEST_F(VariableData, SerialNumbersAreAsLongAsTheTypedEnd) {
    const ToolDriver window = Command("可变数据");
    window.Set(kAcross, "20");
    window.Set(kPrefix, "第");
    window.Set(kSuffix, "号");
    // The end is a count of copies, not the last number: 99 with an end of 02 gives 99 and 100.
    // Padding goes to the length of the typed end, so 003 gives 001, while 100 is not cut to two
    // digits. The last case steps past the largest signed 32-bit number.
    for (const auto& [start, end, pad, expected] :
         {std::tuple("1", "003", true, "第001号 第002号 第003号"),
          {"1", "003", false, "第1号 第2号 第3号"},
          {"99", "02", true, "第99号 第100号"},
          {"2147483647", "2", true, "第2147483647号 第2147483648号"}}) {
        NewDocument();
        Design();
        window.Set(kStart, start);
        window.Set(kEnd, end);
        window.Tick("不够位数补[0]", pad);
        window.Press("生成");
        EXPECT_EQ(Layout(), expected);
    }
}

TEST_F(VariableData, TheTableShowsTheFilesLinesAndFields) {
    // The first line gives the headings and fixes the columns: in the first case the 3 lies beyond
    // a and b and is dropped, while the blank line still counts as a record. The end field shows
    // the lines less the heading, hence 0 for a heading alone and -1 for an empty file.
    const struct {
        const char *content, *end;
        ToolDriver::Rows rows;
    } cases[] = {
        {"a\tb\t\r\n1\t\t\r\n\r\n\t2\t3", "3", {{"1", ""}, {"", ""}, {"", "2"}}},
        {"a\tb\n", "0", {}},
        {"", "-1", {}},
        // GBK after a UTF-8 mark: 姓名, 号 / 张三, 1.
        {"\xEF\xBB\xBF\xD0\xD5\xC3\xFB\t\xBA\xC5\n\xD5\xC5\xC8\xFD\t1\n", "1", {{"张三", "1"}}},
    };
    for (const auto& row : cases) {
        const ToolDriver window = Loaded(row.content);
        EXPECT_EQ(window.Text(kEnd), row.end);
        EXPECT_EQ(window.RowsOf(kTable), row.rows);
    }
    const ToolDriver window = Loaded("a\n1").Press("清除数据");
    EXPECT_THAT(window.RowsOf(kTable), IsEmpty());
    host.desk.files.push_back(Scratch("missing.txt"));
    window.Press("载入数据");
    EXPECT_THAT(Messages(), ElementsAre("未成功打开文件"));
    EXPECT_EQ(window.Text(kEnd), "-1");
}

TEST_F(VariableData, ALongFieldUnderALongTitleIsSqueezedButNotCut) {
    const std::string title(300, 't'), cell(200, 'W');
    NewDocument();
    Design("");
    const Shapes design = Selection();
    const ToolDriver window = Loaded("id\t" + title + "\n1\tW\n2\t" + cell);
    // Both shapes of the design are selected here, and a heading can be tied to just one.
    ExpectRefusal("请选择一个对象！", [&] { window.ClickHeading(kTable, title); });
    Select(design[1]);
    window.ClickHeading(kTable, title);
    Select(design);
    window.Press("生成");
    EXPECT_EQ(Layout(), "W " + cell);
    const Measures natural = Place(PageShapes()[0]->members[0]->members[1]);
    EXPECT_LT(natural[2], 5);
    // The second copy stands one card and gap further on, 90 + 3. Its text is squeezed to 88,
    // which is 2 less than the card, and keeps its height.
    EXPECT_THAT(Place(PageShapes()[1]->members[0]->members[1]),
                Is(natural[0] + 93, natural[1], 88, natural[3]));
}

TEST_F(VariableData, EachCopyIsClippedByItsOwnContainer) {
    NewDocument();
    Design();
    Shapes design = Selection();
    Select(design.emplace_back(Rectangle(33, 43, 84, 44)));
    const ToolDriver window = Command("可变数据");
    window.Tick("置入指定容器");
    window.Press("设为容器");
    Select(design);
    window.Set(kEnd, "5");
    window.Press("生成");
    ASSERT_THAT(Names(PageShapes()), ElementsAre("", "", "", "", ""));
    // Copies are spaced by the container, not by the larger card: 84 + 3 across and 44 + 3 down.
    // The contents keep their offset of 3 to the lower left.
    EXPECT_THAT(Place(PageShapes()[1]), Is(8 + 87, 220, 84, 44));
    EXPECT_THAT(Place(PageShapes()[4]), Is(8, 220 - 47, 84, 44));
    EXPECT_THAT(Place(PageShapes()[4]->contents.Items()), Is(5, 217 - 47, 90, 50));
}

// The preview's black overprint tags the container's name; the run finds the container by its own name.
TEST_F(VariableData, AContainerThatThePreviewHasTaggedIsStillTheContainer) {
    NewDocument();
    Design();
    Shapes design = Selection();
    const ShapePtr container = design.emplace_back(Rectangle(33, 43, 84, 44, "", kBlack));
    Select(container);
    const ToolDriver window = Command("可变数据");
    window.Tick("置入指定容器");
    window.Press("设为容器");
    Command("分色预览").Tick("黑色叠印");
    ASSERT_EQ(container->State().name, "@aP⟦*f⟧");
    Select(design);
    window.Set(kEnd, "2");
    window.Press("生成");
    ASSERT_THAT(Names(PageShapes()), ElementsAre("", ""));
    for (const ShapePtr& copy : PageShapes()) {
        ASSERT_EQ(copy->contents.Items().size(), 1u);
        EXPECT_EQ(copy->contents.Items()[0]->members[0]->Type(), ShapeType::Group);
    }
}

TEST_F(VariableData, RefusesBeforeAnythingChanges) {
    NewDocument();
    Design();
    const ToolDriver window = Loaded("a\n1\n2");
    // Selects the page's shapes anew for each attempt, which are still the design as long as the
    // refusals change nothing.
    const auto generate = [&] {
        Select(PageShapes());
        window.Press("生成");
    };
    window.Set(kEnd, "3");
    ExpectRefusal("结束编号不能大于可变数据总记录！", generate);
    for (const int field : {kEnd, kAcross, kDown}) {
        window.Set(field, "0");
        ExpectRefusal("左右、上下和结束编号不能小于1！", generate);
        // Back to a valid value, so that the next field is the sole reason for its refusal; 2 is
        // also within the two loaded records.
        window.Set(field, "2");
    }
    window.Tick("置入指定容器");
    ExpectRefusal("选择的对象没有容器，请先设为容器！", generate);
}

TEST_F(VariableData, ARunThatBreaksOffSaysSoAndKeepsTheDesign) {
    NewDocument();
    Design();
    const Shapes design = Selection();
    const ToolDriver window = Command("可变数据");
    FailCalls("Shape.MoveToLayer");
    window.Press("生成");
    EXPECT_THAT(Messages(), ElementsAre("可变数据发生错误，请反馈！"));
    EXPECT_EQ(Living(design), design);
    EXPECT_FALSE(window.Visible(kProgress));
}

}  // namespace
}  // namespace workbench
