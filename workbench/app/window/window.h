#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace workbench {

struct WindowMessage {
    // A mouse message's.
    POINT Place() const { return {short(LOWORD(lParam)), short(HIWORD(lParam))}; }

    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

// A plain window: the host's own, which owns the plug-in's, or a part of that.
class Window {
public:
    explicit Window(HWND parent = nullptr);
    Window(const Window&) = delete;
    ~Window();

    HWND Handle() const { return window_; }
    SIZE Size() const;

    // Gives nothing for a message that it leaves to the system. It must not throw.
    std::function<std::optional<LRESULT>(const WindowMessage&)> handler;

private:
    HWND window_;
};

// For all of the workbench's own text.
HFONT WindowFont();
void FillWith(HDC context, const RECT& box, COLORREF colour);

}  // namespace workbench
