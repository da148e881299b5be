#include "core/plugin/about_window.h"

#include "core/shell.h"
#include "core/tool_window.h"
#include "quick/quick.h"
#include "res/core.h"

namespace brisel {
namespace {

// The installation sets it.
std::wstring WebAddress() { return Settings(L"About").Text(L"Web"); }

class AboutSettings : public ToolWindow {
public:
    AboutSettings() : ToolWindow({kAboutDialog}) {}

private:
    void OnCreate() override { Enable({kAboutWebButton}, !WebAddress().empty()); }

    void OnClick(int id) override {
        switch (id) {
            case kAboutBleedButton: return EditBleedSettings(*this);
            case kAboutMarginButton: return EditFitPageMargin(*this);
            case kAboutWebButton: ShellOpen(WebAddress());
        }
    }
} AboutSettingsWindow;

}  // namespace

void OpenAboutSettings() { AboutSettingsWindow.Open(); }

}  // namespace brisel
