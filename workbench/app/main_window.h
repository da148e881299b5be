#pragma once

#include <windows.h>

namespace workbench {

// The host's own window, which owns the plug-in's.
class MainWindow {
public:
    MainWindow();
    MainWindow(const MainWindow&) = delete;
    ~MainWindow();

    HWND Handle() const { return window_; }
    void Repaint() const;
    // Shows it, and returns when it has been closed.
    void Run() const;

private:
    HWND window_;
};

}  // namespace workbench
