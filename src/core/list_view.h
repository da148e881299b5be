#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/attempt.h"

namespace brisel {

// A list view in report mode. Rows and columns count from 0.
class ListView {
public:
    explicit ListView(HWND list) : list_(list) {}
    HWND Handle() const { return list_; }

    // LVS_EX_ styles.
    void SetExtendedStyle(DWORD style) const;
    void AddColumn(const std::wstring& title, int width) const;
    void RemoveColumns() const;

    int RowCount() const;
    // Returns the new row.
    int AddRow(const std::vector<std::wstring>& cells) const;
    void Clear() const;

    std::wstring Cell(int row, int column) const;
    void SetCell(int row, int column, const std::wstring& text) const;
    RECT CellBounds(int row, int column) const;
    bool Ticked(int row) const;
    void Tick(int row, bool on) const;

private:
    HWND list_;
};

// A list that is in view takes milliseconds over each new row, unless it is painted once at the end.
class [[nodiscard]] PausedRedraw : Scope {
public:
    explicit PausedRedraw(HWND control) : control_(control) {
        SendMessageW(control_, WM_SETREDRAW, FALSE, 0);
    }
    ~PausedRedraw() {
        SendMessageW(control_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(control_, nullptr, TRUE);
    }

private:
    HWND control_;
};

// Fills the cell, but for a margin of two pixels.
void DrawColourSwatch(HDC context, RECT cell, COLORREF colour);

}  // namespace brisel
