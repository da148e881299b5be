#include "app/window/window.h"

#include "geometry/error.h"

namespace workbench {
namespace {

constexpr wchar_t kClassName[] = L"Workbench";

LRESULT CALLBACK Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam) {
    const auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    const std::optional<LRESULT> result =
        window && window->handler ? window->handler({id, wParam, lParam}) : std::nullopt;
    return result ? *result : DefWindowProcW(handle, id, wParam, lParam);
}

}  // namespace

Window::Window(HWND parent) {
    const WNDCLASSW windowClass{.lpfnWndProc = Procedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kClassName};
    RegisterClassW(&windowClass);
    window_ = CreateWindowW(kClassName, L"Workbench",
                            WS_CLIPCHILDREN | (parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW), 0, 0,
                            320, 120, parent, nullptr, windowClass.hInstance, nullptr);
    if (!window_) throw Error("cannot create a window");
    SetWindowLongPtrW(window_, GWLP_USERDATA, LONG_PTR(this));
}

Window::~Window() {
    handler = nullptr;
    DestroyWindow(window_);
}

SIZE Window::Size() const {
    RECT inside{};
    GetClientRect(window_, &inside);
    return {inside.right, inside.bottom};
}

HFONT WindowFont() {
    static const LOGFONTW wanted{.lfHeight = -13,
                                 .lfCharSet = GB2312_CHARSET,
                                 .lfQuality = ANTIALIASED_QUALITY,
                                 .lfFaceName = L"SimSun"};
    static const HFONT font = CreateFontIndirectW(&wanted);
    return font;
}

void FillWith(HDC context, const RECT& box, COLORREF colour) {
    SetDCBrushColor(context, colour);
    FillRect(context, &box, HBRUSH(GetStockObject(DC_BRUSH)));
}

}  // namespace workbench
