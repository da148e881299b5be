/*
 * Checks where tool windows open, what Tab does in an edit and when the web button is enabled. A
 * window's place travels through the settings: closing writes it and the next opening reads it, so
 * the tests change settings only while the window is closed.
 */
#include "support/fixture.h"

namespace workbench {
namespace {

using ToolWindows = PluginTest;

Measures Corner(const ToolDriver& window) {
    RECT place;
    GetWindowRect(window.Handle(), &place);
    return {{double(place.left), double(place.top)}};
}

TEST_F(ToolWindows, OpenWhereTheyWereClosed) {
    const ToolDriver panel = Command("快捷功能");
    EXPECT_THAT(Corner(panel), Is(70, 200));
    EXPECT_EQ(GetWindow(panel.Handle(), GW_OWNER), host.window.Handle());
    // A second command while the window is open gives the same window, not another.
    EXPECT_EQ(Command("快捷功能").Handle(), panel.Handle());

    SetWindowPos(panel.Handle(), nullptr, 0, 150, 0, 0, SWP_NOSIZE);
    panel.Close();
    EXPECT_FALSE(IsWindow(panel.Handle()));
    // A left of 0 is a valid place, unlike the top of 0 in the next test, which also discards the
    // stored left of 500.
    EXPECT_EQ(Setting("FzDg", "T"), "150");
    EXPECT_THAT(Corner(Command("快捷功能")), Is(0, 150));
}

TEST_F(ToolWindows, FallBackWithoutATopOrWithAReadOnlyFile) {
    SetSetting("FzDg", "L", "500");
    SetSetting("FzDg", "T", "0");
    const ToolDriver panel = Command("快捷功能");
    EXPECT_THAT(Corner(panel), Is(70, 200));
    panel.Close();

    SetSetting("FzDg", "T", "300");
    SetFileAttributesW(host.SettingsPath().c_str(), FILE_ATTRIBUTE_READONLY);
    const ToolDriver again = Command("快捷功能");
    EXPECT_THAT(Corner(again), Is(70, 200));
    again.Close();
    // Makes the file writable again; the 300 read next shows that closing wrote nothing.
    SetFileAttributesW(host.SettingsPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Setting("FzDg", "T"), "300");
}

TEST_F(ToolWindows, TabSelectsTheNextEdit) {
    const ToolDriver dialog = Command("印前Brisel").Press("出血设置");
    dialog.Key(5007, L'\t');
    EXPECT_EQ(dialog.Text(5007), "5");
    // EM_GETSEL packs start and end into one value: characters 0 to 3 are selected.
    EXPECT_EQ(SendMessageW(dialog.Find(5008), EM_GETSEL, 0, 0), MAKELONG(0, 3));
}

TEST_F(ToolWindows, AboutOpensTheWebPageOnlyWhenOneIsSet) {
    const ToolDriver about = Command("印前Brisel");
    EXPECT_EQ(about.Caption(), "Brisel->3.15版权及设置");
    EXPECT_FALSE(about.Enabled(4283));
    about.Close();
    SetSetting("About", "Web", "https://example.org/");
    Command("印前Brisel").Press(4283);
    EXPECT_THAT(host.desk.shellRequests, ElementsAre(testing::FieldsAre("https://example.org/", "")));
}

}  // namespace
}  // namespace workbench
