/*
 * Creates a plain top-level window, hidden until Run shows it and pumps messages until it is
 * closed.
 */
#include "app/main_window.h"

#include "geometry/error.h"

namespace workbench {
namespace {

constexpr wchar_t kClassName[] = L"Workbench";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE) return DefWindowProcW(window, message, wParam, lParam);
    // WM_CLOSE is kept from DefWindowProcW, which would destroy the window. It only ends the loop
    // in Run, so the handle stays valid until the destructor.
    PostQuitMessage(0);
    return 0;
}

}  // namespace

MainWindow::MainWindow() {
    const WNDCLASSW windowClass{.lpfnWndProc = Procedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE),
                                .lpszClassName = kClassName};
    RegisterClassW(&windowClass);
    window_ = CreateWindowW(kClassName, L"Workbench", WS_OVERLAPPEDWINDOW, 0, 0, 320, 120, nullptr, nullptr,
                            windowClass.hInstance, nullptr);
    if (!window_) throw Error("cannot create the main window");
}

MainWindow::~MainWindow() { DestroyWindow(window_); }

void MainWindow::Repaint() const { InvalidateRect(window_, nullptr, TRUE); }

void MainWindow::Run() const {
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    // GetMessageW returns 0 for the quit message and -1 on an error; both end the loop.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace workbench
