#pragma once

#include "app/window/page_picture.h"
#include "model/application.h"

namespace workbench {

// Shows the active page. The wheel zooms, the middle or the right button pans, and the left one selects: by a
// click, with Shift to add or take away, or by a rectangle.
class PageView {
public:
    PageView(HWND parent, Application& application, std::function<void(const std::string&)> report);
    ~PageView();

    HWND Handle() const { return window_.Handle(); }
    void Repaint();
    // About the window's centre.
    void Zoom(double factor);
    // Percent of the true size, on a screen of 96 dpi.
    int Magnification() const;
    // Returns when the page has been clicked, or with nothing after Esc.
    std::optional<Point> WaitForClick();

private:
    Document& Doc() const { return application_.ActiveDocument(); }
    Viewport Seen() const { return {Doc(), window_.Size()}; }
    std::optional<LRESULT> Handle(const WindowMessage& message);
    void HandleMouse(const WindowMessage& message);
    void Paint();
    void Redraw();
    void Show(const Box& area);
    void Zoom(double factor, Point about);
    void Select(POINT from, POINT to, bool adding) const;

    Application& application_;
    const std::function<void(const std::string&)> report_;
    Window window_;
    // The page as it was last drawn.
    const HDC picture_ = CreateCompatibleDC(nullptr);
    HBITMAP bitmap_ = nullptr;
    bool stale_ = true, waiting_ = false;
    std::optional<Point> click_;
    std::optional<POINT> pressed_, grabbed_;
    POINT pointer_ = {};
};

}  // namespace workbench
