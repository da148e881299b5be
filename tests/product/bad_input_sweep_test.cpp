// Every action without what it needs, with nonsense in each field, and with a bad settings file.
#include "automation/unicode.h"
#include "formats/files.h"
#include "product/sweep.h"

namespace workbench {
namespace {

// 5e8 is a number that the host takes, but no page of it holds.
constexpr const char* kNonsense[] = {"", "abc", "-1", "0", "5e8", "1e300"};
constexpr double kLargestPage = 1e6;

// The stored values that no window writes when it closes.
constexpr char kOtherSettings[] =
    "[Bleed]\nOut_L=\nBmt_X=\nLS=\nBr_W=\nRd1=\nRd3=\nCK1=\nCK2=\nBL=\nBL_F=\nYm_F=\n[ChkDg]\nCF_Set=\nCheck_"
    "Op=\n";

class BadInputSweep : public SweepTest {
protected:
    // A tool refuses what it cannot use before it calls the host: no call fails, and no box reports an error.
    void Try(const Stage& stage) {
        Perform(stage);
        ExpectWithinLargestPage();
        ExpectRecoverable(stage);
        EXPECT_THAT(FailedCalls(), IsEmpty());
        for (const Desk::Message& message : MessageBoxes())
            EXPECT_FALSE(message.IsError() || message.text.find("发生错误") != std::string::npos)
                << message.text;
        ForgetTrouble();
        ++tries_;
    }

    // Nothing has grown beyond the largest page that the host holds, nor gone that far from its page.
    void ExpectWithinLargestPage() {
        if (!host.application.ActiveDocumentOrNone()) return;
        for (const PagePtr& page : Doc().Pages())
            for (const ShapePtr& shape : page->AllShapes()) {
                const Box& box = shape->Bounds();
                EXPECT_TRUE(box.Empty() ||
                            std::max({-box.left, box.right, -box.bottom, box.top}) <= kLargestPage)
                    << shape->State().name << " reaches beyond the largest page";
            }
    }

    int tries_ = 0;

    void TryWithoutArtwork(const Action& action) {
        RestartPlugin();
        Try(Prepare(action, false));
        NewDocument();
        Try(Prepare(action, false));
        OpenScene();
        const Stage stage = Prepare(action, false);
        Select(Shapes{});
        Try(stage);
    }

    // Also into fields that are hidden or disabled just now.
    static void Type(HWND field, const std::string& text) {
        SetWindowTextW(field, Wide(text).c_str());
        SendMessageW(field, WM_KEYUP, VK_END, 0);
    }

    void TryNonsenseInFields(const Action& action) {
        OpenScene();
        Stage stage = Prepare(action, false);
        std::vector<int> fields;
        for (const wchar_t* kind : {L"Edit", L"ComboBox"})
            for (const HWND field : ControlsOf(stage.window.Handle(), kind))
                fields.push_back(GetDlgCtrlID(field));
        for (const int id : fields) {
            const std::string sensible = stage.window.Text(id);
            for (const char* text : kNonsense) {
                SCOPED_TRACE("\"" + std::string(text) + "\" in " + std::to_string(id));
                Type(stage.window.Find(id), text);
                Try(stage);
                Rewind(stage);
                // The action may have closed its window, or switched its button off.
                if (IsWindowVisible(stage.button) && IsWindowEnabled(stage.button)) continue;
                OpenScene();
                stage = Prepare(action, false);
            }
            Type(stage.window.Find(id), sensible);
        }
    }

    // With the keys that the tool stores.
    std::string StoredSettings(const Action& action) {
        RestartPlugin();
        OpenScene();
        if (const ToolDriver window = Prepare(action).window; window.IsOpen()) window.Close();
        const std::string path = Utf8(host.SettingsPath());
        return (exists(ToPath(path)) ? ReadWholeFile(path) : "") + kOtherSettings;
    }

    void TryWithSettings(const Action& action, const std::string& contents,
                         DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
        RestartPlugin();
        WriteWholeFile(Utf8(host.SettingsPath()), [&](std::ostream& file) { file << contents; });
        SetFileAttributesW(host.SettingsPath().c_str(), attributes);
        OpenScene();
        Try(Prepare(action, false));
        SetFileAttributesW(host.SettingsPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
};

std::string WithEveryValue(const std::string& settings, const std::string& value) {
    std::istringstream lines(settings);
    std::string spoilt;
    for (std::string line; std::getline(lines, line);) {
        const size_t sign = line.find('=');
        spoilt += (sign == line.npos ? line : line.substr(0, sign + 1) + value) + "\n";
    }
    return spoilt;
}

TEST_P(BadInputSweep, LosesNothing) {
    const std::vector<Action> actions = Actions();
    EXPECT_THAT(actions, testing::Not(IsEmpty())) << "nothing to sweep";
    const std::string stored = actions.empty() ? "" : StoredSettings(actions[0]);
    const uint64_t callsBefore = host.server.calls;
    for (const Action& action : actions) {
        SCOPED_TRACE(Describe(action));
        TryWithoutArtwork(action);
        if (action.button) TryNonsenseInFields(action);
        TryWithSettings(action, stored, FILE_ATTRIBUTE_READONLY);
        for (const char* value : {"\xFF\x81,|,[=", "-99999999999", "1e300"})
            TryWithSettings(action, WithEveryValue(stored, value));
        if (HasFailure()) break;
    }
    std::cout << GetParam().command << ": " << actions.size() << " actions, " << tries_ << " tries, "
              << host.server.calls - callsBefore << " host calls\n";
    RestartPlugin();
}

INSTANTIATE_TEST_SUITE_P(Product, BadInputSweep, testing::ValuesIn(SweptTools()));

}  // namespace
}  // namespace workbench
