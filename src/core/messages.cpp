/*
 * Passes every message box through ShowBox, which adds the icon and the host's window as owner, so
 * a box blocks that window until it is answered.
 */
#include "core/messages.h"

#include "core/module.h"

namespace brisel {
namespace {

int ShowBox(const std::wstring& text, const wchar_t* caption, UINT buttons, Icon icon) {
    // Indexed by Icon, so the order must match that enum.
    constexpr UINT kIcons[] = {0, MB_ICONINFORMATION, MB_ICONQUESTION, MB_ICONWARNING, MB_ICONERROR};
    return MessageBoxW(HostWindow, text.c_str(), caption, buttons | kIcons[int(icon)]);
}

}  // namespace

void ShowMessage(const std::wstring& text, const wchar_t* caption, Icon icon) {
    ShowBox(text, caption, MB_OK, icon);
}

bool Confirm(const std::wstring& text, const wchar_t* caption, Buttons buttons, Icon icon) {
    const int answer = ShowBox(text, caption, buttons == Buttons::YesNo ? MB_YESNO : MB_OKCANCEL, icon);
    // One test serves both button sets; closing the box counts as a no.
    return answer == IDOK || answer == IDYES;
}

void ShowFailure(const std::wstring& tag) {
    ShowMessage(tag + L"发生错误，请反馈！", kProductCaption, Icon::Error);
}

}  // namespace brisel
