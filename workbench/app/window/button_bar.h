#pragma once

#include <string>
#include <vector>

#include "app/window/window.h"

namespace workbench {

// Rows of flat buttons of one size, with the bar's name beside them.
class ButtonBar {
public:
    struct Button {
        std::wstring caption, tooltip;
    };

    // A click sends the parent WM_COMMAND with the button's id; those count up from `firstId`.
    ButtonBar(HWND parent, std::wstring name, COLORREF colour, std::vector<Button> buttons, int firstId);

    // Returns its bottom.
    int LayOut(int top, int width) const;
    void Enable(size_t index, bool enabled) const;

private:
    std::optional<LRESULT> Handle(const WindowMessage& message) const;
    void Paint() const;

    const std::wstring name_;
    const COLORREF colour_;
    const std::vector<Button> buttons_;
    const int firstId_;
    Window window_;
    HWND toolbar_;
};

}  // namespace workbench
