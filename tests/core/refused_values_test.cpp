// A typed value that the host would refuse, that would make something larger than its largest page, or that
// would be read as another number, is refused by the window that reads it.
#include "support/fixture.h"

namespace workbench {
namespace {

struct Refusal {
    const char* command;
    // The shape to select first, by name, and a box to tick.
    const char* selection;
    const char* tick;
    int field;
    const char* value;
    const char* button;
    // The name of the field in the message.
    const char* named;
};

constexpr Refusal kRefusals[] = {
    {"统一尺寸", "card", "", 4116, "5e8", "等宽", "改为宽"},
    {"统一尺寸", "card", "", 4117, "1e300", "等高", "改为高"},
    {"统一尺寸", "card", "", 4116, "1e999", "相同", "改为宽"},
    {"角线功能", "card", "", 6119, "1e12", "生成角线", "线长"},
    {"角线功能", "card", "", 6112, "1e300", "单一拼版", "左右开位"},
    {"包装刀线", "", "", 4409, "1e12", "4376", "长"},
    {"包装刀线", "", "", 4417, "0", "4376", "宽"},
    {"辅助线", "line", "", 4288, "1e12", "4282", "偏移"},
    {"颜色转换", "", "", 4140, "0", "4207", "分辨率"},
    {"路径分布", "card", "", 4341, "1e300", "4325", "对齐偏移"},
    {"页面拆分", "", "合并页面", 4168, "1e12", "4229", "合并页面的间距"},
    {"可变数据", "card", "", 4245, "1e300", "4256", "左右"},
    {"样稿导图", "", "", 5152, "-1", "5162", "分辨率"},
    {"CTP出版", "", "", 5373, "1e12", "5382", "咬口"},
    {"轮廊修改", "card", "", 4146, "-1", "4221", "轮廊宽度"},
    {"快速复制", "card", "", 4193, "1e300", "4223", "页数"},
    // Each was read as another number: 1, 1, 1.5, 2 and 2.
    {"统一尺寸", "card", "", 4116, "1,5", "等宽", "改为宽"},
    {"角线功能", "card", "", 6112, "1 200", "单一拼版", "左右开位"},
    {"辅助线", "line", "", 4288, "1.5.2", "4282", "偏移"},
    {"页面拆分", "", "合并页面", 4163, "2.9", "4229", "合并页面的列数"},
    {"可变数据", "card", "", 4245, "2.5", "4256", "左右"},
};

class RefusedValues : public PluginTest {
protected:
    void Prepare(const Refusal& refusal) {
        NewDocument();
        const ShapePtr card = Rectangle(10, 10, 50, 30, "card");
        const ShapePtr line =
            Draw(R"({"type": "curve", "name": "line", "path": "M 10 100 L 90 120", "outline": {}})");
        if (refusal.selection == std::string("card")) Select(card);
        if (refusal.selection == std::string("line")) Select(line);
        Doc().history.EndStep();
    }
};

TEST_F(RefusedValues, BeforeAnyHostCallWithAMessageThatNamesTheField) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(std::string(refusal.command) + ", " + refusal.value + " in " +
                     std::to_string(refusal.field));
        Prepare(refusal);
        const ToolDriver window = Command(refusal.command);
        if (*refusal.tick) window.Tick(refusal.tick);
        const std::string sensible = window.Text(refusal.field);
        window.Set(refusal.field, refusal.value);
        const std::string document = Snapshot();
        const size_t undoSteps = Doc().history.UndoSteps();
        const uint64_t calls = host.server.calls;
        window.Press(refusal.button);
        EXPECT_EQ(host.server.calls, calls) << "the host was called";
        EXPECT_TRUE(Snapshot() == document);
        EXPECT_EQ(Doc().history.UndoSteps(), undoSteps);
        const std::vector<Desk::Message> boxes = MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_THAT(boxes[0].text, HasSubstr(std::string("“") + refusal.named + "”"));
        EXPECT_FALSE(boxes[0].IsError());
        window.Set(refusal.field, sensible);
        window.Close();
    }
}

// What several values make together is only known as the worker goes, but still before anything changes.
TEST_F(RefusedValues, AMergedSheetLargerThanTheLargestPage) {
    NewDocument();
    AddPage();
    const ToolDriver window = Command("页面拆分");
    window.Tick("合并页面");
    window.Set(4163, "5000");
    window.Set(4166, "1");
    const std::string document = Snapshot();
    window.Press(4229);
    EXPECT_TRUE(Snapshot() == document);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("“合并页面”太大")));
}

// Each side of a carton may be within the largest page while the flat carton, about twice its length and
// width side by side, or the sheet of its copies, is not.
TEST_F(RefusedValues, AFlatCartonOrItsSheetLargerThanTheLargestPage) {
    constexpr int kLength = 4409, kWidth = 4417, kHeight = 4418, kAcross = 4394;
    const struct {
        const char *length, *width, *height, *across;
        const char* named;
    } cases[] = {
        {"400000", "200000", "100000", "", "“长、宽、高”太大"},
        {"100000", "100000", "1000", "3", "“长、宽、高和拼版的个数、开位”太大"},
    };
    for (const auto& carton : cases) {
        SCOPED_TRACE(carton.named);
        NewDocument();
        const ToolDriver window = Command("包装刀线");
        window.Set(kLength, carton.length);
        window.Set(kWidth, carton.width);
        window.Set(kHeight, carton.height);
        if (*carton.across) {
            window.Tick("自动拼版");
            window.Set(kAcross, carton.across);
        }
        const std::string document = Snapshot();
        const size_t undoSteps = Doc().history.UndoSteps();
        window.Press(4376);
        EXPECT_TRUE(Snapshot() == document);
        EXPECT_EQ(Doc().history.UndoSteps(), undoSteps);
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr(carton.named)));
        window.Close();
    }
}

// A stored value that no window would have taken is the tool's default.
TEST_F(RefusedValues, AStoredLengthBeyondTheLargestPageIsTheDefault) {
    NewDocument();
    Select(Rectangle(10, 10, 50, 30, "card"));
    SetSetting("Bleed", "Ym_F", "99999999999");
    Command("适合页面");
    EXPECT_THAT(PageSize(), Is(50, 30));
}

}  // namespace
}  // namespace workbench
