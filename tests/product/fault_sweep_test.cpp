// Makes the Nth host call of every action fail, once and from then on.
#include <map>
#include <set>

#include "automation/unicode.h"
#include "formats/files.h"
#include "product/sweep.h"

namespace workbench {
namespace {

namespace fs = std::filesystem;

// What the test's folder holds: each file by its path, and each key of the settings file by its section.
using Files = std::map<std::string, std::string>;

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

    // Each file of the test's folder, by its path.
    static Files FilesNow() {
        Files files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::current_path()))
            if (entry.is_regular_file())
                files[Utf8(entry.path().wstring())] = ReadWholeFile(Utf8(entry.path().wstring()));
        return files;
    }

    // The same, with the settings file taken apart into its keys, for a command may write some of them.
    Files Keyed(Files files) const {
        const auto settings = std::ranges::find_if(files, [&](const auto& file) {
            return fs::equivalent(ToPath(file.first), ToPath(Utf8(host.SettingsPath())));
        });
        if (settings == files.end()) return files;
        std::istringstream lines(settings->second);
        files.erase(settings);
        std::string section;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.starts_with('['))
                section = line;
            else if (const size_t sign = line.find('='); sign != line.npos)
                files[section + line.substr(0, sign)] = line.substr(sign + 1);
        }
        return files;
    }

    static void Restore(const Files& files) {
        for (const auto& [path, contents] : FilesNow())
            if (!files.contains(path)) fs::remove(ToPath(path));
        for (const auto& [path, contents] : files)
            if (!exists(ToPath(path)) || ReadWholeFile(path) != contents)
                WriteWholeFile(path, [&](std::ostream& file) { file << contents; });
    }

    // A run that fails leaves each file and each setting as it was, or as a sound run leaves it: nothing
    // half-written, and no file that a sound run does not leave.
    void ExpectFilesSound(const Files& before, const Files& sound) const {
        const Files now = Keyed(FilesNow());
        std::set<std::string> names;
        for (const Files* files : {&before, &sound, &now})
            for (const auto& [name, contents] : *files) names.insert(name);
        const auto in = [](const Files& files, const std::string& name) {
            const auto found = files.find(name);
            return found == files.end() ? std::optional<std::string>() : found->second;
        };
        for (const std::string& name : names)
            EXPECT_TRUE(in(now, name) == in(before, name) || in(now, name) == in(sound, name))
                << name << " is neither as it was nor as a sound run leaves it";
    }

    // `before` holds the files as they were before the action, `soundFiles` those after it, keyed.
    void Sweep(const Action& action, const Texts& sound, const Files& before, const Files& soundFiles) {
        const Files beforeKeys = Keyed(before);
        Stage stage = FreshStage(action);
        for (const size_t n : CallsToFail(sound)) {
            SCOPED_TRACE(Describe(action) + ", call " + std::to_string(n) + ", " + sound[n - 1]);
            for (const bool forGood : {false, true}) {
                const auto fails = [&](size_t call) { return call == n || (forGood && call > n); };
                Restore(before);
                // The run before may have left the window in a state from which the action goes another way.
                if (const Texts calls = Calls(stage, fails);
                    calls.size() < n || calls[n - 1] != sound[n - 1]) {
                    stage = FreshStage(action);
                    Restore(before);
                    Calls(stage, fails);
                }
                ++runs_;
                if (!forGood) ExpectRecoverable(stage);
                ExpectFilesSound(beforeKeys, soundFiles);
                Rewind(stage);
                EXPECT_TRUE(Snapshot() == stage.document) << "undo does not give the document back";
                if (HasFailure()) return;
            }
        }
    }

    int runs_ = 0;
};

TEST_P(FaultSweep, LosesNothing) {
    std::set<Texts> swept;
    size_t calls = 0;
    const std::vector<Action> actions = Actions();
    EXPECT_THAT(actions, testing::Not(IsEmpty())) << "nothing to sweep";
    for (const Action& action : actions) {
        RestartPlugin();
        const Stage stage = FreshStage(action);
        const Files before = FilesNow();
        const Texts sound = Calls(stage, [](size_t) { return false; });
        const Files soundFiles = Keyed(FilesNow());
        EXPECT_THAT(FailedCalls(), IsEmpty()) << Describe(action);
        std::cout << Describe(action) << ": " << sound.size()
                  << (Snapshot() == stage.document ? " calls\n" : " calls, a change\n");
        // Set-ups that make no difference to a button would only repeat each other.
        if (swept.insert(sound).second) {
            calls += sound.size();
            Sweep(action, sound, before, soundFiles);
        }
        if (HasFailure()) break;
    }
    std::cout << GetParam().command << ": " << actions.size() << " actions, " << swept.size() << " swept, "
              << calls << " calls, " << runs_ << " runs with failing calls\n";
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
