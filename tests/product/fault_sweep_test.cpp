// Makes the Nth host call of every action fail, once and from then on.
#include <set>

#include "product/sweep.h"

namespace workbench {
namespace {

class FaultSweep : public SweepTest {
protected:
    // Performs the action, fails the calls that `fails` picks by their number, and returns all that were
    // made.
    Texts Calls(const Stage& stage, const std::function<bool(size_t)>& fails) {
        Texts calls;
        host.server.sabotage = [&](uint64_t, std::string_view object, std::string_view member) {
            calls.push_back(std::string(object).append(".").append(member));
            return fails(calls.size());
        };
        Perform(stage);
        host.server.sabotage = nullptr;
        return calls;
    }

    Stage FreshStage(const Action& action) {
        DestroyWindows();
        OpenScene();
        return Prepare(action);
    }

    // Every call; in a long run, the first use of each member and a stride.
    static std::vector<size_t> CallsToFail(const Texts& calls) {
        const size_t stride = calls.size() < 1000 ? 1 : calls.size() / 150;
        std::vector<size_t> chosen;
        std::set<std::string> seen;
        for (size_t i = 0; i < calls.size(); ++i)
            if (seen.insert(calls[i]).second || i % stride == 0) chosen.push_back(i + 1);
        return chosen;
    }

    void Sweep(const Action& action, const Texts& sound) {
        Stage stage = FreshStage(action);
        for (const size_t n : CallsToFail(sound)) {
            SCOPED_TRACE(Describe(action) + ", call " + std::to_string(n) + ", " + sound[n - 1]);
            for (const bool forGood : {false, true}) {
                const auto fails = [&](size_t call) { return call == n || (forGood && call > n); };
                // The run before may have left the window in a state from which the action goes another way.
                if (const Texts calls = Calls(stage, fails); calls.size() < n || calls[n - 1] != sound[n - 1])
                    Calls(stage = FreshStage(action), fails);
                if (!forGood) ExpectRecoverable(stage);
                if (HasFailure()) return;
                Rewind(stage);
            }
        }
    }
};

TEST_P(FaultSweep, LosesNothing) {
    std::set<Texts> swept;
    for (const Action& action : Actions()) {
        RestartPlugin();
        const Stage stage = FreshStage(action);
        const Texts sound = Calls(stage, [](size_t) { return false; });
        EXPECT_THAT(FailedCalls(), IsEmpty()) << Describe(action);
        std::cout << Describe(action) << ": " << sound.size()
                  << (Snapshot() == stage.document ? " calls\n" : " calls, a change\n");
        // Set-ups that make no difference to a button would only repeat each other.
        if (swept.insert(sound).second) Sweep(action, sound);
        if (HasFailure()) break;
    }
    RestartPlugin();
}

INSTANTIATE_TEST_SUITE_P(Product, FaultSweep, testing::ValuesIn(SweptTools()));

TEST_F(PluginTest, TheSweepsKnowEveryCommand) {
    Texts registered, swept;
    for (const PluginCommand& command : host.application.commands) registered.push_back(command.id);
    for (const SweptTool& tool : SweptTools()) swept.push_back(tool.command);
    EXPECT_EQ(swept, registered);
}

}  // namespace
}  // namespace workbench
