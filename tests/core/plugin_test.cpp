// The life cycle, the command set and the events.
#include "formats/files.h"
#include "support/fixture.h"

namespace workbench {
namespace {

using LifeCycle = PluginTest;

TEST_F(LifeCycle, RegistersItsCommandsWithTheAboutCommandFirst) {
    // Id, caption and tooltip, in the order of the command bar.
    const std::vector<Texts> expected = {
        {"印前Brisel", "Brisel3.15", "印前Brisel"},
        {"快捷功能", "快捷功能", "常用快捷功能"},
        {"分色预览", "分色预览", "分色预览功能"},
        {"角线功能", "角线功能", "拼版、角线功能"},
        {"替换对象", "替换对象", "替换对象功能"},
        {"选取相同", "选取相同", "选取相同功能"},
        {"填充轮廊", "填充轮廊", "填充及轮廊功能"},
        {"一键PS", "一键PS", "PS修图"},
        {"替换文本", "替换文本", "替换文本"},
        {"样稿导图", "样稿导图", "样稿导图"},
        {"CTP出版", "CTP出版", "CTP出版"},
        {"分布对齐", "分布对齐", "分布对齐"},
        {"轮廊修改", "轮廊修改", "轮廊修改"},
        {"颜色转换", "颜色转换", "图像及颜色转换"},
        {"个性粘贴", "个性粘贴", "个性粘贴"},
        {"快速复制", "快速复制", "快速复制"},
        {"页面拆分", "页面拆分", "页面拆分及合并"},
        {"生成页码", "生成页码", "生成页码"},
        {"统一尺寸", "统一尺寸", "统一尺寸"},
        {"替换颜色", "替换颜色", "替换颜色"},
        {"文档颜色", "文档颜色", "文档颜色"},
        {"导入文件", "导入文件", "导入文件"},
        {"可变数据", "可变数据", "可变数据"},
        {"印前检查", "印前检查", "印前检查"},
        {"加出血框", "加出血框", "加出血框"},
        {"自动出血", "自动出血", "自动出血"},
        {"适合页面", "适合页面", "适合页面"},
        {"字体转曲", "字体转曲", "字体转曲"},
        {"条码转曲", "条码转曲", "条码转曲"},
        {"指定粘贴", "指定粘贴", "指定粘贴"},
        {"一键群组", "一键群组", "一键群组页面内对象"},
        {"一键解散", "一键解散", "一键解散"},
        {"合并图层", "合并图层", "合并图层"},
        {"渐变反向", "渐变反向", "渐变反向"},
        {"锁定容器", "锁定容器", "锁定容器"},
        {"转四色黑", "转四色黑", "四色黑转为单黑"},
        {"自动分页", "自动分页", "此功能是不按顺序分页,精确分页请用[页面拆分]的分页功能"},
        {"统一字体", "统一字体", "以头字符为标准统一字体"},
        {"锁定对象", "锁定对象", "锁定对象"},
        {"全部解锁", "全部解锁", "全部解锁"},
        {"隐藏对象", "隐藏对象", "隐藏对象"},
        {"全部显示", "全部显示", "全部显示"},
        {"反选对象", "反选对象", "反选对象"},
        {"白色叠印", "白色叠印", "去除文件所有白色叠印"},
        {"图片叠印", "图片叠印", "图片叠印"},
        {"加辅助线", "加辅助线", "加辅助线"},
        {"清除导线", "清除导线", "清除导线"},
        {"辅助线", "辅助线", "增强辅助线"},
        {"增强线段", "增强线段", "增强线段"},
        {"矢量斜面", "矢量斜面", "矢量斜面效果"},
        {"普通拼版", "普通拼版", "普通拼版"},
        {"路径分布", "路径分布", "路径分布"},
        {"包装刀线", "包装刀线", "包装刀线"},
        {"符号还原", "符号还原", "还原文件所有符号对象"},
        {"对镜旋转", "对镜旋转", "特殊对镜或旋转对象"},
        {"画册拼版", "画册拼版", "画册拼版功能"},
        {"文件注释", "文件注释", "文件注释"},
        {"容器处理", "容器处理", "容器内对象改尺寸或对齐等"},
        {"智能群组", "智能群组", "智能群组"},
        {"快速还原", "快速还原", "快速还原"},
        {"快速重做", "快速重做", "快速重做"},
    };
    std::vector<Texts> registered;
    for (const PluginCommand& command : host.application.commands)
        registered.push_back({command.id, command.caption, command.tooltip});
    // Compares order and length as well, so a command added, dropped or moved must be changed in
    // the table too.
    EXPECT_THAT(registered, testing::ElementsAreArray(expected));
    ASSERT_EQ(host.application.commandBars.size(), 1u);
    EXPECT_TRUE(host.application.commandBars[0]->visible);
}

TEST_F(LifeCycle, ImportsTheWorkspaceOfTheHostsVersionOnlyWhenTheBarIsMissing) {
    auto& bars = host.application.commandBars;
    // Version 19 has no workspace of its own and takes the one for 18.
    for (const auto& [version, file] : {std::pair(16, "Velmora.xslt"),
                                        {17, "Velmora-X7.cdws"},
                                        {18, "Velmora-X8.cdws"},
                                        {19, "Velmora-X8.cdws"}}) {
        host.UnloadPlugin();
        // The workspace names its bar after the file that holds it, so the bar's name below tells
        // which one was imported.
        WriteWholeFile(Scratch(file), [name = file](std::ostream& out) {
            out << R"({"commandBars": [")" << name << "\"]}";
        });
        // The bars are emptied while the plugin is unloaded, so the next load finds its bar
        // missing and has to import.
        bars.clear();
        host.application.majorVersion = version;
        host.LoadPlugin();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0]->name, file);
        EXPECT_TRUE(host.CommandEnabled("印前Brisel")) << "the events are subscribed without a bar too";
    }
    host.UnloadPlugin();
    // Here the plugin's bar already exists, though hidden. Loading must neither import a further
    // one nor make it visible.
    bars = {std::make_shared<CommandBar>("标准"), std::make_shared<CommandBar>("印前Brisel")};
    host.LoadPlugin();
    EXPECT_EQ(bars.size(), 2u);
    EXPECT_FALSE(bars[1]->visible);
}

TEST_F(LifeCycle, UnloadsWithItsWindowsOpenAndLoadsAgain) {
    // The second round shows that the plugin works again after being unloaded with windows open.
    for (int round = 0; round < 2; ++round) {
        NewDocument();
        Rectangle(0, 0, 10, 10);
        Command("全部解锁");
        const ToolDriver panel = Command("快捷功能");
        Command("印前Brisel").Press("出血设置");
        host.UnloadPlugin();
        EXPECT_FALSE(IsWindow(panel.Handle()));
        EXPECT_THAT(OpenDialogs(), IsEmpty());
        // A null handle means the library has left the process, which takes more than closing its
        // windows. The next check covers references to host objects that were not released.
        EXPECT_EQ(GetModuleHandleW(L"Brisel.dll"), nullptr);
        EXPECT_EQ(host.server.objectsHeld, 0);
        host.LoadPlugin();
    }
}

TEST_F(LifeCycle, SurvivesAHostThatFailsFromAnyCallOfTheStartOn) {
    // Read before the first unload, so it covers the start made by the fixture and bounds the
    // loop.
    const uint64_t startCalls = host.server.calls;
    // Steps singly up to 18, then by 20 through 38, 58 and 78, then singly again. This leaves out
    // most starting points in the middle to save reloads.
    for (uint64_t n = 1; n <= startCalls; n += n > 17 && n < 75 ? 20 : 1) {
        host.UnloadPlugin();
        EXPECT_EQ(host.server.objectsHeld, 0);
        host.application.commandBars.clear();
        // The first failing call is fixed when the hook is made, and all later ones fail too. The
        // hook is not reset here before the next round, whose unload must still release every host
        // object.
        host.server.sabotage = [first = host.server.calls + n](uint64_t call, auto, auto) {
            return call >= first;
        };
        host.LoadPlugin();
    }
}

TEST_F(LifeCycle, AnswersOnlyItsOwnInterfaces) {
    for (const IID& id : {IID_IUnknown, IID_IDispatch, IID_IVGAppPlugin}) {
        void* object = nullptr;
        EXPECT_EQ(host.Plugin().QueryInterface(id, &object), S_OK);
        // All three interfaces must give the same pointer. Each successful query adds a reference,
        // which the Release below gives back.
        EXPECT_EQ(object, &host.Plugin());
        host.Plugin().Release();
    }
    // Starts out non-null, so that the null below proves the refusal wrote to it, as COM requires.
    void* object = this;
    EXPECT_EQ(host.Plugin().QueryInterface(IID_ITypeInfo, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

using Events = PluginTest;

TEST_F(Events, CommandsAreEnabledOnceARefreshHasSeenADocument) {
    EXPECT_TRUE(host.CommandEnabled("印前Brisel"));
    // The document is put straight into the host's list, and the command stays disabled until the
    // refresh event lets the plugin notice it. The about command needs no document.
    host.application.documents.push_back(Document::Blank(10, 10));
    EXPECT_FALSE(host.CommandEnabled("自动出血"));
    host.Send(HostEvent::Refresh);
    EXPECT_TRUE(host.CommandEnabled("自动出血"));
    EXPECT_FALSE(host.CommandEnabled("not ours"));
}

TEST_F(Events, MalformedEventsDoNothing) {
    VARIANT about{}, number{};
    about.vt = VT_BSTR, about.bstrVal = SysAllocString(L"印前Brisel");
    number.vt = VT_I4, number.lVal = 1;
    // In turn: no argument, one too many, and a number where the command's name belongs. Each
    // would open a dialog if it were taken for the about command.
    host.Send(HostEvent::RunCommand);
    host.Send(HostEvent::RunCommand, {about, about});
    host.Send(HostEvent::RunCommand, {number});
    host.Send(HostEvent::QueryCommand, {number, number, about});
    host.Send(HostEvent(5), {about});
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    // Frees the string only after the last event that uses it. The number owns no memory and needs
    // no clearing.
    VariantClear(&about);
}

}  // namespace
}  // namespace workbench
