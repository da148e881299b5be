#include "app/window/button_bar.h"

#include <commctrl.h>

namespace workbench {
namespace {

constexpr int kButtonWidth = 76, kButtonHeight = 24, kNameWidth = 84;

}  // namespace

ButtonBar::ButtonBar(HWND parent, std::wstring name, COLORREF colour, std::vector<Button> buttons,
                     int firstId)
    : name_(std::move(name)),
      colour_(colour),
      buttons_(std::move(buttons)),
      firstId_(firstId),
      window_(parent) {
    InitCommonControls();
    window_.handler = [this](const WindowMessage& message) { return Handle(message); };
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_WRAPABLE | TBSTYLE_TOOLTIPS |
                             CCS_NORESIZE | CCS_NODIVIDER;
    toolbar_ = CreateWindowW(TOOLBARCLASSNAMEW, nullptr, kStyle, 0, 0, 0, 0, window_.Handle(), nullptr,
                             nullptr, nullptr);
    SendMessageW(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(toolbar_, WM_SETFONT, WPARAM(WindowFont()), FALSE);
    SendMessageW(HWND(SendMessageW(toolbar_, TB_GETTOOLTIPS, 0, 0)), WM_SETFONT, WPARAM(WindowFont()), FALSE);
    SendMessageW(toolbar_, TB_SETBITMAPSIZE, 0, 0);
    SendMessageW(toolbar_, TB_SETBUTTONWIDTH, 0, MAKELPARAM(kButtonWidth, kButtonWidth));
    std::vector<TBBUTTON> entries;
    for (const Button& button : buttons_)
        entries.push_back({.iBitmap = I_IMAGENONE,
                           .idCommand = firstId + int(entries.size()),
                           .fsState = TBSTATE_ENABLED,
                           .iString = INT_PTR(button.caption.c_str())});
    SendMessageW(toolbar_, TB_ADDBUTTONSW, entries.size(), LPARAM(entries.data()));
    SendMessageW(toolbar_, TB_SETBUTTONSIZE, 0, MAKELPARAM(kButtonWidth, kButtonHeight));
}

int ButtonBar::LayOut(int top, int width) const {
    MoveWindow(toolbar_, kNameWidth, 0, width - kNameWidth, kButtonHeight, FALSE);
    SendMessageW(toolbar_, TB_AUTOSIZE, 0, 0);
    RECT last{};
    SendMessageW(toolbar_, TB_GETITEMRECT, buttons_.size() - 1, LPARAM(&last));
    MoveWindow(toolbar_, kNameWidth, 0, width - kNameWidth, last.bottom, TRUE);
    MoveWindow(window_.Handle(), 0, top, width, last.bottom + 1, TRUE);
    InvalidateRect(window_.Handle(), nullptr, TRUE);
    return top + last.bottom + 1;
}

void ButtonBar::Enable(size_t index, bool enabled) const {
    SendMessageW(toolbar_, TB_ENABLEBUTTON, firstId_ + index, enabled);
}

std::optional<LRESULT> ButtonBar::Handle(const WindowMessage& message) const {
    // Posted, so that the button has come up again before its command runs.
    if (message.id == WM_COMMAND)
        return PostMessageW(GetParent(window_.Handle()), WM_COMMAND, message.wParam, 0);
    if (message.id == WM_PAINT) return Paint(), 0;
    if (message.id != WM_NOTIFY || reinterpret_cast<NMHDR*>(message.lParam)->code != TBN_GETINFOTIPW)
        return {};
    const auto* tip = reinterpret_cast<NMTBGETINFOTIPW*>(message.lParam);
    if (const size_t index = tip->iItem - firstId_; index < buttons_.size())
        lstrcpynW(tip->pszText, buttons_[index].tooltip.c_str(), tip->cchTextMax);
    return 0;
}

void ButtonBar::Paint() const {
    PAINTSTRUCT painting;
    const HDC context = BeginPaint(window_.Handle(), &painting);
    const auto [width, height] = window_.Size();
    RECT label{0, 0, kNameWidth, height - 1};
    FillWith(context, label, colour_);
    FillWith(context, {0, height - 1, width, height}, RGB(200, 203, 208));
    SelectObject(context, WindowFont());
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, RGB(255, 255, 255));
    DrawTextW(context, name_.c_str(), -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(window_.Handle(), &painting);
}

}  // namespace workbench
