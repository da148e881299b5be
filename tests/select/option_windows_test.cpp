/*
 * Opens option windows, works their controls and checks what is stored on closing and how one
 * control governs others. The drivers find controls by caption or by number, and a window opened
 * again by its command shows what was kept.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

using OptionWindows = PluginTest;

TEST_F(OptionWindows, StoreTheirPositionAndAllButOneKeepTheirControls) {
    NewDocument();
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"对镜旋转", "StrCh", "顺时针", false},
        {"智能群组", "znQzDg", "全部居中", true},
        {"容器处理", "PwDg", "去空容器", true},
        {"文件注释", "ZsDg", "加日期", true}};
    // The last column tells whether the tick outlives closing; the first window stores its
    // position but comes back unticked.
    for (const auto& [command, section, box, kept] : cases) {
        const ToolDriver window = Command(command);
        window.Tick(box);
        window.Close();
        EXPECT_EQ(Setting(section, "T"), "200") << command;
        EXPECT_EQ(Command(command).Ticked(box), kept) << command;
    }
}

// Wine lists a combo box's own list before its edit.
TEST_F(OptionWindows, AComboBoxTakesTypingAndTabInItsEdit) {
    NewDocument();
    const ToolDriver window = Command("对镜旋转");
    window.Set(4450, "45");
    window.Key(4450, L'\t');
    EXPECT_EQ(window.Text(4450), "45");
}

TEST_F(OptionWindows, CoupleTheirControls) {
    NewDocument();
    const ToolDriver smart = Command("智能群组");
    smart.Tick("当前页");
    smart.Tick("自动分页");
    // Automatic paging blocks this field, and the custom choice opens it again while clearing and
    // blocking automatic paging.
    EXPECT_FALSE(smart.Enabled(4437));
    smart.Tick("自定");
    EXPECT_TRUE(smart.Enabled(4437) && smart.Enabled(4442));
    EXPECT_FALSE(smart.Enabled("自动分页") || smart.Ticked("自动分页"));

    const ToolDriver containers = Command("容器处理");
    containers.Tick("比例等高");
    containers.Tick("比例等宽");
    // The two proportional modes exclude each other, so the later tick clears the earlier one.
    EXPECT_TRUE(containers.Ticked("比例等宽") && !containers.Ticked("比例等高"));
    EXPECT_FALSE(containers.Enabled(4470));
    containers.Tick("自定尺寸修改");
    EXPECT_TRUE(containers.Enabled(4470));

    const ToolDriver annotation = Command("文件注释");
    annotation.Tick("加色标");
    const ToolDriver chooser = annotation.Press("...");
    annotation.Untick("加色标");
    EXPECT_FALSE(annotation.Visible("..."));
    // The chooser outlives the button that opened it and still answers.
    EXPECT_EQ(chooser.Caption(), "Brisel->文档专色");
}

}  // namespace
}  // namespace workbench
