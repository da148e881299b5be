#pragma once

#include "app/host.h"

namespace workbench {

// Works one of the plug-in's windows through its real controls. A control that is missing, hidden or disabled
// is an error, as it would stop an operator.
class ToolDriver {
public:
    // A control's id, or its caption with blanks ignored.
    struct Control {
        Control(int id) : name(std::to_string(id)) {}
        Control(const char* name) : name(name) {}
        Control(std::string name) : name(std::move(name)) {}
        std::string name;
    };
    using Rows = std::vector<std::vector<std::string>>;

    ToolDriver(Host& host, HWND window) : host_(&host), window_(window) {}
    // The open window whose caption contains the text.
    static ToolDriver WithCaption(Host& host, const std::string& text);

    HWND Handle() const { return window_; }
    bool IsOpen() const { return IsWindowVisible(window_); }
    std::string Caption() const;
    HWND Find(const Control& control) const;

    void Set(const Control& control, const std::string& text) const;
    // Types one character, such as Tab or Enter.
    void Key(const Control& control, wchar_t character) const;
    void Tick(const Control& control, bool on = true) const;
    void Untick(const Control& control) const { Tick(control, false); }
    // The combo entry that equals the text, or the first tree item that contains it.
    void Choose(const Control& control, const std::string& text) const;
    // These two return the window that the click brought up, or else this one.
    ToolDriver Press(const Control& control) const;
    ToolDriver RightClick(const Control& control) const;
    // Clicks a list's row, counted from 1, at its start: on its check box or picture, when it has one.
    void ClickRow(const Control& control, int row) const;
    void RightClickRow(const Control& control, int row) const;
    void ClickHeading(const Control& control, const std::string& title) const;
    void Close() const;

    std::string Text(const Control& control) const;
    bool Ticked(const Control& control) const;
    bool Enabled(const Control& control) const { return IsWindowEnabled(Find(control)); }
    bool Visible(const Control& control) const { return IsWindowVisible(Find(control)); }
    // A list's rows, a tree's items or a combo box's entries.
    Rows RowsOf(const Control& control) const;
    // Whether it is a list or a tree.
    bool HasRows(const Control& control) const;

private:
    HWND Usable(const Control& control) const;
    ToolDriver After(const std::function<void()>& action) const;

    Host* host_;
    HWND window_;
};

}  // namespace workbench
