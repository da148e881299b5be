// A host that an action leaves in batch mode or without live updates stops repainting: the job fails, and the
// window says so.
#include "app/window/workspace.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/job.h"
#include "automation/unicode.h"
#include "formats/files.h"
#include "support/fixture.h"

namespace workbench {
namespace {

// The tests make the host ignore a switch being turned back and then look at who reports it. Thaw
// has to run before the host is used normally again.
class FrozenHost : public PluginTest {
protected:
    // Once the plug-in has turned it, the switch does not turn back.
    void JamAfterFirstCall(const std::string& member) {
        // The hook sees the object and the member apart and joins them, as in
        // "Application.BatchMode". Because && stops early, calls to other members do not advance
        // the counter: the first match passes and later ones are sabotaged.
        host.server.sabotage = [member, calls = 0](uint64_t, std::string_view object,
                                                   std::string_view name) mutable {
            return std::string(object).append(".").append(name) == member && calls++ > 0;
        };
    }

    // The error that ends the job, if any.
    std::string PlayedJob(const std::string& steps) {
        const std::string path = Scratch("frozen.job");
        // The temporary stream closes at the end of this statement, so the steps are on disk
        // before the job is played.
        std::ofstream(ToPath(path)) << steps;
        // The working folder belongs to the whole process. It is put back after a failed job too,
        // so that later tests do not start elsewhere.
        const std::filesystem::path folder = std::filesystem::current_path();
        std::ostringstream results;
        std::string error;
        try {
            PlayJob(host, path, results, nullptr);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        std::filesystem::current_path(folder);
        return error;
    }

    void Thaw() {
        // The hook goes first; the state is then set directly in the host's fields.
        host.server.sabotage = nullptr;
        host.application.batchMode = false;
        host.application.liveUpdates = Doc().liveUpdates = true;
    }
};

TEST_F(FrozenHost, AJobEndsAtTheStepThatLeftItFrozen) {
    const struct {
        const char* member;
        const char* left;
    } cases[] = {
        {"Application.BatchMode", "batch mode is on"},
        {"Application.LiveUpdates", "live updates are off"},
        {"Document.LiveUpdates", "a document's live updates are off"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.member);
        // A new document per row keeps what the previous, broken-off job did out of the next one.
        NewDocument();
        Select(Rectangle(0, 0, 10, 10));
        JamAfterFirstCall(row.member);
        const std::string error = PlayedJob("select all\ncommand 锁定对象\nselect none\n");
        // The command is the second line of the job, hence ":2:". The folder in front of the file
        // name varies, so just the end is compared.
        EXPECT_THAT(error, testing::EndsWith("frozen.job:2: the plug-in left the host frozen: " +
                                             std::string(row.left)));
        Thaw();
    }
    // Thawed, the same job runs to its end.
    EXPECT_EQ(PlayedJob("select all\ncommand 锁定对象\nselect none\n"), "");
}

TEST_F(FrozenHost, TheWindowSaysSoInItsStatusLine) {
    NewDocument();
    Select(Rectangle(0, 0, 10, 10));
    Workspace workspace(host);
    const HWND status = FindWindowExW(host.window.Handle(), nullptr, STATUSCLASSNAMEW, nullptr);
    const auto said = [&] {
        // The status line is refreshed on request here, so the text read is never older than the
        // host's state.
        workspace.Update();
        wchar_t text[200] = {};
        // SB_GETTEXTW takes no buffer size, so the length is asked for first. It does not count
        // the terminator, which is why it must stay below 200. A longer text leaves the buffer
        // empty and fails the test.
        if (LOWORD(SendMessageW(status, SB_GETTEXTLENGTHW, 1, 0)) < std::size(text))
            SendMessageW(status, SB_GETTEXTW, 1, LPARAM(text));
        return Utf8(text);
    };
    JamAfterFirstCall("Application.BatchMode");
    Command("锁定对象");
    EXPECT_THAT(said(), HasSubstr("the plug-in left the host frozen: batch mode is on"));
    Thaw();
}

}  // namespace
}  // namespace workbench
