// What every resource script starts with.
#pragma once

#include <windows.h>

#include <commctrl.h>

// clang-format off
LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED

#define TOOL_WINDOW DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define TOOL_FONT 9, "SimSun", 400, 0, 134
