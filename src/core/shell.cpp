/*
 * Thin wrappers over the Windows shell and file calls: opening things, asking the operator for a
 * path, probing a path, and building one in the temporary folder. Both choosers share one file
 * dialog, and both access checks share one trial opening. Nothing is kept between calls.
 */
#include "core/shell.h"

#include "core/module.h"
#include "host/application.h"

#include <commdlg.h>
#include <shellapi.h>

namespace brisel {
namespace {

std::optional<std::wstring> AskForFile(std::wstring name, const wchar_t* title, const wchar_t* filter) {
    // The buffer carries the suggested name in and the chosen path out. Growing it fills the tail
    // with nulls, which also end the suggested name.
    name.resize(32768);
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = HostWindow,
                         .lpstrFilter = filter,
                         .lpstrFile = name.data(),
                         .nMaxFile = DWORD(name.size()),
                         .lpstrTitle = title,
                         .Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR};
    if (!GetOpenFileNameW(&dialog) || name[0] == L'\0') return {};
    // Going through c_str() ends the result at the first null instead of returning all 32768
    // characters.
    return name.c_str();
}

bool Opens(const std::wstring& path, DWORD access) {
    // OPEN_EXISTING keeps the probe from creating a file. One that another program holds without
    // sharing counts as not openable.
    const HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    return file != INVALID_HANDLE_VALUE && CloseHandle(file);
}

}  // namespace

bool ShellOpen(const std::wstring& file, const std::wstring& parameters) {
    SHELLEXECUTEINFOW request{.cbSize = sizeof request,
                              .fMask = SEE_MASK_NOASYNC,
                              .lpVerb = L"open",
                              .lpFile = file.c_str(),
                              .lpParameters = parameters.c_str(),
                              .nShow = SW_SHOWNORMAL};
    return ShellExecuteExW(&request);
}

std::optional<std::wstring> ChooseFile(const wchar_t* title, const wchar_t* filter) {
    return AskForFile({}, title, filter);
}

std::optional<std::wstring> ChooseFolder() {
    // The file dialog, unlike the folder browser, shows the operator what the folder holds.
    std::optional<std::wstring> path = AskForFile(L"选择文件夹后，按[打开]", nullptr, nullptr);
    // The suggested name only lets the operator press Open without picking a file, so it is cut
    // off again.
    if (path) *path = FolderOf(*path);
    return path;
}

// Without a separator the whole text comes back, as find_last_of then gives npos.
std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L"\\/")); }

bool FileIsReadable(const std::wstring& path) { return Opens(path, GENERIC_READ); }

bool FileIsWritable(const std::wstring& path) { return Opens(path, GENERIC_READ | GENERIC_WRITE); }

bool FolderExists(const std::wstring& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring TemporaryPath(std::wstring_view fileName) {
    // What follows "Roaming" is dropped: "D:\AppData\Roaming\Host" leads to
    // "D:\AppData\Local\Temp\" and the file name.
    const std::wstring data = HostApp.get_AppDataPath();
    return data.substr(0, data.find(L"Roaming")).append(L"Local\\Temp\\").append(fileName);
}

}  // namespace brisel
