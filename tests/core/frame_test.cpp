/*
 * Runs commands and panel buttons against the simulated host and checks what surrounds their work:
 * refusals, undo steps, selection and batch mode. The tests share the host's sabotage hook, which
 * is asked about each call and makes it fail by returning true. One test uses it merely to count
 * calls, another to fail a single chosen call. Snapshots taken before a command show whether the
 * artwork is unchanged or can be undone.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

using CommandFrame = PluginTest;

TEST_F(CommandFrame, WithoutADocumentEachKindOfCommandHasItsOwnBox) {
    for (const auto& [command, caption, style] :
         {std::tuple("合并图层", "Brisel->温馨提示！", UINT(MB_ICONINFORMATION)),
          {"适合页面", "Brisel->温馨提示！", MB_OK},
          {"自动出血", "Brisel->温馨提示", MB_OK}}) {
        Command(command);
        EXPECT_THAT(MessageBoxes(), ElementsAre(testing::FieldsAre(caption, "请至少打开文档！", style)))
            << command;
    }
    Command("快速还原");
}

TEST_F(CommandFrame, RefusesASelectionThatDoesNotFitAndChangesNothing) {
    NewDocument();
    const ShapePtr plain = Rectangle(0, 0, 10, 10), group = GroupOf({Rectangle(20, 0, 10, 10)});
    const ToolDriver panel = Command("快捷功能");
    const std::string before = Snapshot();
    // A button may appear twice because an empty selection and one of the wrong kind get different
    // messages.
    const std::tuple<const char*, Shapes, const char*> cases[] = {
        {"适合页面", {}, "请选择对象！"},
        {"自动分页", {plain}, "选择2个以上对象！"},
        {"统一字体", {}, "请选择对象！"},
        {"统一字体", {plain}, "请选择文字对象！"},
        {"自动出血", {group}, "请选择单个非群组对象！"},
        {"OLE条码", {plain}, "请选择单个OLE条码对象！"},
    };
    for (const auto& [button, selection, message] : cases) {
        Select(selection);
        panel.Press(button);
        EXPECT_THAT(Messages(), ElementsAre(message)) << button;
        EXPECT_EQ(Selection(), selection);
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(CommandFrame, FinishesOnceAndInBatchFormOnlyAfterBatchMode) {
    NewDocument();
    const ShapePtr shape = Rectangle(0, 0, 10, 10);
    std::map<std::string, int> calls;
    // The counts start at zero and only grow, so the comparison is false each time: calls are
    // counted and none fails.
    host.server.sabotage = [&](uint64_t, auto, std::string_view member) {
        return ++calls[std::string(member)] < 0;
    };

    Select(shape);
    Doc().origin = {30, 40};
    Command("图片叠印");
    EXPECT_EQ(Doc().history.LastStepName(), "叠印对象");
    EXPECT_EQ(calls["BatchMode"], 0);
    EXPECT_THAT(Selection(), ElementsAre(shape));
    EXPECT_EQ(Doc().origin, (Point{-105, -148.5}));

    // Cleared so that the counts below belong to the second command alone.
    calls.clear();
    Command("锁定对象");
    EXPECT_EQ(calls["BatchMode"], 2);
    EXPECT_EQ(calls["EndUndoGroup"], 1);
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(CommandFrame, NoSingleFailureLeavesTheHostFrozenOrTheArtworkBeyondUndo) {
    // The bound grows with the calls seen. If no round makes more than 12, n runs to 13, a last
    // round in which nothing fails. Taking the maximum keeps a round cut short by its failure from
    // ending the loop early.
    for (uint64_t n = 1, calls = 1; n <= calls; ++n) {
        NewDocument();
        Select({Rectangle(0, 0, 10, 10), Rectangle(20, 0, 10, 10)});
        const std::string before = Snapshot();
        const size_t steps = Doc().history.UndoSteps();
        // Read after the set-up, so n counts from the command's own first call.
        const uint64_t start = host.server.calls;
        host.server.sabotage = [&](uint64_t call, auto, auto) { return call == start + n; };
        Command("隐藏对象");
        host.server.sabotage = nullptr;
        calls = std::max(calls, host.server.calls - start + 1);

        ASSERT_FALSE(host.application.batchMode) << n;
        ASSERT_TRUE(host.application.liveUpdates && Doc().liveUpdates) << n;
        ASSERT_EQ(Doc().history.OpenGroups(), 0u) << n;
        // A failure may come before any step is recorded; an undo then would remove the set-up's
        // rectangles instead.
        if (Doc().history.UndoSteps() > steps) Undo();
        ASSERT_EQ(Snapshot(), before) << n;
    }
}

}  // namespace
}  // namespace workbench
