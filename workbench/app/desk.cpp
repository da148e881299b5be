#include "app/desk.h"

#include <commdlg.h>
#include <shellapi.h>

#include "automation/unicode.h"
#include "formats/files.h"

namespace workbench {
namespace {

Desk* desk = nullptr;

std::string TextOrEmpty(const wchar_t* text) { return text ? Utf8(text) : ""; }

int WINAPI AnswerMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style) {
    if (desk->attended) return MessageBoxW(owner, text, caption, style);
    desk->messages.push_back({TextOrEmpty(caption), TextOrEmpty(text), style});
    if ((style & MB_TYPEMASK) == MB_OK) return IDOK;

    const bool yesNo = (style & MB_TYPEMASK) == MB_YESNO;
    const std::optional<int> answer = Desk::Take(desk->answers);
    if (!answer) desk->unanswered.push_back(TextOrEmpty(text));
    const bool agreed = answer == IDYES || answer == IDOK;
    return yesNo ? (agreed ? IDYES : IDNO) : (agreed ? IDOK : IDCANCEL);
}

BOOL WINAPI AnswerFileDialog(OPENFILENAMEW* dialog) {
    if (desk->attended) return GetOpenFileNameW(dialog);
    const std::optional<std::string> choice = Desk::Take(desk->files);
    if (!choice) return FALSE;
    std::error_code ignored;
    std::filesystem::path path = std::filesystem::absolute(ToPath(*choice), ignored).make_preferred();
    // A folder is chosen by opening it and confirming the name that the dialog offers.
    if (std::filesystem::is_directory(path, ignored)) path /= dialog->lpstrFile;
    lstrcpynW(dialog->lpstrFile, path.c_str(), dialog->nMaxFile);
    return TRUE;
}

BOOL WINAPI NoteShellRequest(SHELLEXECUTEINFOW* request) {
    if (desk->attended) return ShellExecuteExW(request);
    desk->shellRequests.push_back({TextOrEmpty(request->lpFile), TextOrEmpty(request->lpParameters)});
    return TRUE;
}

BOOL WINAPI NoteRaisedWindow(HWND window) {
    if (GetWindow(window, GW_OWNER)) desk->raised = window;
    return SetForegroundWindow(window);
}

// Windows refuses to write such a file; Wine, when run by root, does not.
bool IsReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

HANDLE WINAPI OpenRedirected(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                             DWORD creation, DWORD flags, HANDLE model) {
    const std::wstring file = desk->Redirected(path);
    if ((access & GENERIC_WRITE) && IsReadOnly(file)) return INVALID_HANDLE_VALUE;
    return CreateFileW(file.c_str(), access, sharing, security, creation, flags, model);
}

DWORD WINAPI ReadRedirected(const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                            wchar_t* text, DWORD size, const wchar_t* path) {
    return GetPrivateProfileStringW(section, key, fallback, text, size, desk->Redirected(path).c_str());
}

BOOL WINAPI WriteRedirected(const wchar_t* section, const wchar_t* key, const wchar_t* text,
                            const wchar_t* path) {
    const std::wstring file = desk->Redirected(path);
    return !IsReadOnly(file) && WritePrivateProfileStringW(section, key, text, file.c_str());
}

}  // namespace

Desk::Desk() { desk = this; }

Desk::~Desk() { desk = nullptr; }

std::span<const PluginModule::Hook> Desk::Hooks() {
    static const PluginModule::Hook hooks[] = {
        {"MessageBoxW", reinterpret_cast<void*>(AnswerMessageBox)},
        {"GetOpenFileNameW", reinterpret_cast<void*>(AnswerFileDialog)},
        {"ShellExecuteExW", reinterpret_cast<void*>(NoteShellRequest)},
        {"SetForegroundWindow", reinterpret_cast<void*>(NoteRaisedWindow)},
        {"CreateFileW", reinterpret_cast<void*>(OpenRedirected)},
        {"GetPrivateProfileStringW", reinterpret_cast<void*>(ReadRedirected)},
        {"WritePrivateProfileStringW", reinterpret_cast<void*>(WriteRedirected)},
    };
    return hooks;
}

std::wstring Desk::Redirected(std::wstring_view path) const {
    constexpr std::wstring_view kWindows = L"c:\\Windows\\";
    if (systemFolder.empty() || !path.starts_with(kWindows)) return std::wstring(path);
    return (ToPath(systemFolder) / path.substr(kWindows.size())).wstring();
}

}  // namespace workbench
