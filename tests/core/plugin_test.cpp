// The life cycle, the command set and the events.
#include "formats/files.h"
#include "support/fixture.h"

namespace workbench {
namespace {

using LifeCycle = PluginTest;

TEST_F(LifeCycle, RegistersItsCommandsWithTheAboutCommandFirst) {
    const std::vector<PluginCommand>& commands = host.application.commands;
    ASSERT_EQ(commands.size(), 61u);
    const auto fields = [&](int i) {
        return Texts{commands[i].id, commands[i].caption, commands[i].tooltip};
    };
    EXPECT_THAT(fields(0), ElementsAre("印前Brisel", "Brisel3.15", "印前Brisel"));
    EXPECT_THAT(fields(1), ElementsAre("快捷功能", "快捷功能", "常用快捷功能"));
    EXPECT_THAT(fields(60), ElementsAre("快速重做", "快速重做", "快速重做"));
    ASSERT_EQ(host.application.commandBars.size(), 1u);
    EXPECT_TRUE(host.application.commandBars[0]->visible);
}

TEST_F(LifeCycle, ImportsTheWorkspaceOfTheHostsVersionOnlyWhenTheBarIsMissing) {
    auto& bars = host.application.commandBars;
    for (const auto& [version, file] : {std::pair(16, "Velmora.xslt"),
                                        {17, "Velmora-X7.cdws"},
                                        {18, "Velmora-X8.cdws"},
                                        {19, "Velmora-X8.cdws"}}) {
        host.UnloadPlugin();
        WriteWholeFile(Scratch(file), [name = file](std::ostream& out) {
            out << R"({"commandBars": [")" << name << "\"]}";
        });
        bars.clear();
        host.application.majorVersion = version;
        host.LoadPlugin();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0]->name, file);
        EXPECT_TRUE(host.CommandEnabled("印前Brisel")) << "the events are subscribed without a bar too";
    }
    host.UnloadPlugin();
    bars = {std::make_shared<CommandBar>("标准"), std::make_shared<CommandBar>("印前Brisel")};
    host.LoadPlugin();
    EXPECT_EQ(bars.size(), 2u);
    EXPECT_FALSE(bars[1]->visible);
}

TEST_F(LifeCycle, UnloadsWithItsWindowsOpenAndLoadsAgain) {
    for (int round = 0; round < 2; ++round) {
        NewDocument();
        Rectangle(0, 0, 10, 10);
        Command("全部解锁");
        const ToolDriver panel = Command("快捷功能");
        Command("印前Brisel").Press("出血设置");
        host.UnloadPlugin();
        EXPECT_FALSE(IsWindow(panel.Handle()));
        EXPECT_THAT(OpenDialogs(), IsEmpty());
        EXPECT_EQ(GetModuleHandleW(L"Brisel.dll"), nullptr);
        EXPECT_EQ(host.server.objectsHeld, 0);
        host.LoadPlugin();
    }
}

TEST_F(LifeCycle, SurvivesAHostThatFailsFromAnyCallOfTheStartOn) {
    const uint64_t startCalls = host.server.calls;
    for (uint64_t n = 1; n <= startCalls; n += n > 17 && n < 75 ? 20 : 1) {
        host.UnloadPlugin();
        EXPECT_EQ(host.server.objectsHeld, 0);
        host.application.commandBars.clear();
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
        EXPECT_EQ(object, &host.Plugin());
        host.Plugin().Release();
    }
    void* object = this;
    EXPECT_EQ(host.Plugin().QueryInterface(IID_ITypeInfo, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

using Events = PluginTest;

TEST_F(Events, CommandsAreEnabledOnceARefreshHasSeenADocument) {
    EXPECT_TRUE(host.CommandEnabled("印前Brisel"));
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
    host.Send(HostEvent::RunCommand);
    host.Send(HostEvent::RunCommand, {about, about});
    host.Send(HostEvent::RunCommand, {number});
    host.Send(HostEvent::QueryCommand, {number, number, about});
    host.Send(HostEvent(5), {about});
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    VariantClear(&about);
}

}  // namespace
}  // namespace workbench
