#include "app/window/page_view.h"

#include <utility>

#include "model/search.h"

namespace workbench {
namespace {

// In pixels: how near a click has to come, and how far the mouse may slip during one.
constexpr int kReach = 3;
// A stripe along the top says that a tool waits for a click.
constexpr COLORREF kWaitingColour = RGB(255, 176, 0);

bool IsDrag(POINT from, POINT to) {
    return std::abs(from.x - to.x) > kReach || std::abs(from.y - to.y) > kReach;
}

}  // namespace

PageView::PageView(HWND parent, Application& application, std::function<void(const std::string&)> report)
    : application_(application), report_(std::move(report)), window_(parent) {
    window_.handler = [this](const WindowMessage& message) { return Handle(message); };
}

PageView::~PageView() {
    window_.handler = nullptr;
    DeleteDC(picture_);
    DeleteObject(bitmap_);
}

void PageView::Repaint() {
    stale_ = true;
    InvalidateRect(Handle(), nullptr, FALSE);
}

std::optional<LRESULT> PageView::Handle(const WindowMessage& message) {
    switch (message.id) {
        case WM_SIZE: return Repaint(), 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: return Paint(), 0;
        case WM_SETCURSOR: return SetCursor(LoadCursorW(nullptr, waiting_ ? IDC_CROSS : IDC_ARROW)), TRUE;
        case WM_CAPTURECHANGED:
            return pressed_ = grabbed_ = std::nullopt, InvalidateRect(Handle(), nullptr, FALSE), 0;
    }
    if (message.id < WM_MOUSEFIRST || message.id > WM_MOUSEWHEEL || !application_.ActiveDocumentOrNone())
        return {};
    HandleMouse(message);
    return 0;
}

void PageView::HandleMouse(const WindowMessage& message) {
    constexpr double kNotch = 1.25;
    pointer_ = message.Place();
    switch (message.id) {
        case WM_MOUSEWHEEL:
            ScreenToClient(Handle(), &pointer_);
            return Zoom(std::pow(kNotch, double(GET_WHEEL_DELTA_WPARAM(message.wParam)) / WHEEL_DELTA),
                        Seen().ToPage(pointer_));
        case WM_LBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDOWN:
            SetFocus(Handle());
            SetCapture(Handle());
            (message.id == WM_LBUTTONDOWN ? pressed_ : grabbed_) = pointer_;
            return;
        case WM_MOUSEMOVE:
            if (pressed_) InvalidateRect(Handle(), nullptr, FALSE);
            if (grabbed_) {
                const Viewport seen = Seen();
                const Point by = seen.ToPage(*std::exchange(grabbed_, pointer_)) - seen.ToPage(pointer_);
                Show(Box::Between(seen.area.At({0, 0}) + by, seen.area.At({1, 1}) + by));
            }
            return;
        case WM_LBUTTONUP:
            if (pressed_ && waiting_) click_ = Seen().ToPage(*pressed_);
            if (pressed_ && !waiting_) Select(*pressed_, pointer_, message.wParam & MK_SHIFT);
            [[fallthrough]];
        default: ReleaseCapture();
    }
}

void PageView::Select(POINT from, POINT to, bool adding) const {
    const Viewport seen = Seen();
    const Page& page = Doc().ActivePage();
    const bool drag = IsDrag(from, to);
    Shapes shapes = drag ? ShapesInRectangle(page, Box::Between(seen.ToPage(from), seen.ToPage(to)), false)
                         : ShapesAtPoint(page, seen.ToPage(from), false, kReach * seen.pixelSize);
    if (!drag && !shapes.empty()) shapes = {shapes.back()};
    if (!adding) return Doc().Select(shapes);
    if (!drag && !shapes.empty() && Doc().Selection().Contains(*shapes[0])) return Doc().Deselect(*shapes[0]);
    Doc().AddToSelection(shapes);
}

void PageView::Show(const Box& area) {
    Doc().view.area = area;
    Repaint();
}

void PageView::Zoom(double factor) { Zoom(factor, Seen().area.Centre()); }

void PageView::Zoom(double factor, Point about) {
    constexpr double kFinest = 0.001, kCoarsest = 100;
    const Viewport seen = Seen();
    const double scale = std::clamp(seen.pixelSize / factor, kFinest, kCoarsest) / seen.pixelSize;
    const Matrix zoom = Matrix::Scaling(scale, scale, about);
    Show(Box::Between(zoom(seen.area.At({0, 0})), zoom(seen.area.At({1, 1}))));
}

int PageView::Magnification() const { return int(std::lround(2540.0 / 96 / Seen().pixelSize)); }

void PageView::Redraw() {
    const auto [width, height] = window_.Size();
    const HDC screen = GetDC(Handle());
    const HBITMAP old = std::exchange(bitmap_, CreateCompatibleBitmap(screen, width, height));
    ReleaseDC(Handle(), screen);
    SelectObject(picture_, bitmap_);
    DeleteObject(old);
    FillWith(picture_, {0, 0, width, height}, kDeskColour);
    try {
        if (application_.ActiveDocumentOrNone()) DrawPage(picture_, Doc(), Seen());
    } catch (const std::exception& error) {
        report_(error.what());
    }
}

void PageView::Paint() {
    if (std::exchange(stale_, false)) Redraw();
    PAINTSTRUCT painting;
    const HDC context = BeginPaint(Handle(), &painting);
    BitBlt(context, 0, 0, window_.Size().cx, window_.Size().cy, picture_, 0, 0, SRCCOPY);
    if (pressed_ && !waiting_ && IsDrag(*pressed_, pointer_))
        DrawFrame(context, {pressed_->x, pressed_->y, pointer_.x, pointer_.y});
    if (waiting_) FillWith(context, {0, 0, window_.Size().cx, 4}, kWaitingColour);
    EndPaint(Handle(), &painting);
}

std::optional<Point> PageView::WaitForClick() {
    waiting_ = true;
    Repaint();
    SetFocus(Handle());
    for (MSG message; !click_;) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(0);
            break;
        }
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) break;
        DispatchMessageW(&message);
    }
    waiting_ = false;
    InvalidateRect(Handle(), nullptr, FALSE);
    return std::exchange(click_, std::nullopt);
}

}  // namespace workbench
