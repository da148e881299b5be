// What the whole module shares while it is loaded.
#pragma once

#include <windows.h>

namespace brisel {

// The source of every dialog template, picture and icon.
inline HINSTANCE ModuleInstance = nullptr;
// The owner of every tool window and message box.
inline HWND HostWindow = nullptr;

}  // namespace brisel
