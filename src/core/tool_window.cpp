/*
 * Carries a modeless dialog from creation to hiding or destruction. Opening creates the window,
 * places it and then shows it; closing stores the position, runs the tool's hook, and hides or
 * destroys the window. A hidden window still exists, so the next opening shows the same one again.
 */
#include "core/tool_window.h"

#include "core/attempt.h"
#include "core/module.h"

namespace brisel {
namespace {

void DrainMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        // The request to quit is for the host's own loop.
        if (message.message == WM_QUIT) return PostQuitMessage(int(message.wParam));
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

BOOL CALLBACK DestroyIfOurs(HWND window, LPARAM) {
    // The thread also owns the host's windows, so only those made with this module's instance are
    // destroyed.
    if (HINSTANCE(GetWindowLongPtrW(window, GWLP_HINSTANCE)) == ModuleInstance) DestroyWindow(window);
    return TRUE;
}

}  // namespace

void ToolWindow::Open(int showCommand) {
    if (IsOpen()) {
        if (showCommand == SW_HIDE) return;
        ShowWindow(Handle(), SW_RESTORE);
        SetForegroundWindow(Handle());
        return;
    }
    // An LPARAM carries no type, so the pointer is turned into its Dialog base before it goes in.
    if (!CreateDialogParamW(ModuleInstance, MAKEINTRESOURCEW(traits_.templateId), HostWindow, Procedure,
                            LPARAM(static_cast<Dialog*>(this))))
        return;
    if (traits_.section) {
        // The window is moved while still hidden, so it does not jump on the screen.
        const POINT position = StoredPosition(Section());
        SetWindowPos(Handle(), nullptr, position.x, position.y, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    ShowWindow(Handle(), showCommand);
    UpdateWindow(Handle());
    if (traits_.drain == Drain::Yes) DrainMessages();
}

void ToolWindow::Close() {
    StorePosition();
    Attempt([this] { OnClosing(); });
    if (traits_.onClose == OnClose::Hide)
        ShowWindow(Handle(), SW_HIDE);
    else
        Destroy();
}

void ToolWindow::Destroy() {
    if (IsOpen()) DestroyWindow(Handle());
}

void ToolWindow::DestroyAll() { EnumThreadWindows(GetCurrentThreadId(), DestroyIfOurs, 0); }

void ToolWindow::StorePosition() const {
    // A minimised window's rectangle is not where it will be restored, so it is not stored.
    if (RECT place; traits_.section && !IsIconic(Handle()) && GetWindowRect(Handle(), &place)) {
        const Settings section = Section();
        section.Write(L"L", place.left);
        section.Write(L"T", place.top);
    }
}

POINT ToolWindow::StoredPosition(const Settings& section) const {
    const int top = section.Integer(L"T");
    // The left counts only with a top: 300 and 120 open there, but a top of 0 gives 70, 200
    // whatever the left.
    return top == 0 ? POINT{70, 200} : POINT{section.Integer(L"L"), top};
}

}  // namespace brisel
