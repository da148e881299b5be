// Files and folders outside the host.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisel {

// Opens a folder, a program or an address. False when the shell could not.
bool ShellOpen(const std::wstring& file, const std::wstring& parameters = {});

// Nothing when the operator cancels. `filter` is pairs of texts, each ended by \0.
std::optional<std::wstring> ChooseFile(const wchar_t* title = nullptr, const wchar_t* filter = nullptr);
// Without a closing backslash.
std::optional<std::wstring> ChooseFolder();

// Without a closing backslash.
std::wstring FolderOf(const std::wstring& path);

bool FileIsReadable(const std::wstring& path);
bool FolderExists(const std::wstring& path);
// Whether it is there, and opens for reading and writing.
bool FileIsWritable(const std::wstring& path);

// In the user's temporary folder, as the host's data path gives it.
std::wstring TemporaryPath(std::wstring_view fileName);

}  // namespace brisel
