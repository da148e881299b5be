/*
 * Wraps the window messages of a list view in calls that take and return wide strings. A ListView
 * holds just the window handle, so titles, cells and ticks live in the control and are read back
 * from it. Columns and rows are added at the end, and a row's further cells are set once the row
 * exists.
 */
#include "core/list_view.h"

namespace brisel {

void ListView::SetExtendedStyle(DWORD style) const { ListView_SetExtendedListViewStyle(list_, style); }

void ListView::AddColumn(const std::wstring& title, int width) const {
    const int place = Header_GetItemCount(ListView_GetHeader(list_));
    LVCOLUMNW column{
        .mask = LVCF_WIDTH | LVCF_TEXT, .cx = width, .pszText = const_cast<wchar_t*>(title.c_str())};
    // The header count is -1 on failure, hence the lower bound of 0.
    ListView_InsertColumn(list_, std::max(place, 0), &column);
}

void ListView::RemoveColumns() const {
    // From the last column backwards, so the places still to be deleted do not shift.
    for (int count = Header_GetItemCount(ListView_GetHeader(list_)); count > 0; --count)
        ListView_DeleteColumn(list_, count - 1);
}

int ListView::RowCount() const { return ListView_GetItemCount(list_); }

int ListView::AddRow(const std::vector<std::wstring>& cells) const {
    LVITEMW item{.mask = LVIF_TEXT,
                 .iItem = RowCount(),
                 .pszText = const_cast<wchar_t*>(cells.empty() ? L"" : cells[0].c_str())};
    const int row = ListView_InsertItem(list_, &item);
    for (size_t column = 1; column < cells.size(); ++column) SetCell(row, int(column), cells[column]);
    return row;
}

void ListView::Clear() const { ListView_DeleteAllItems(list_); }

std::wstring ListView::Cell(int row, int column) const {
    // The control cuts a text that is too long without saying so. A result that fills the buffer
    // is therefore read again: 126 characters fit in 128, but 127 lead to a second try with 512.
    for (int size = 128;; size *= 4) {
        std::wstring text(size, L'\0');
        LVITEMW item{.iSubItem = column, .pszText = text.data(), .cchTextMax = size};
        text.resize(SendMessageW(list_, LVM_GETITEMTEXTW, row, LPARAM(&item)));
        if (int(text.size()) + 1 < size) return text;
    }
}

void ListView::SetCell(int row, int column, const std::wstring& text) const {
    ListView_SetItemText(list_, row, column, const_cast<wchar_t*>(text.c_str()));
}

RECT ListView::CellBounds(int row, int column) const {
    // The message reads its input from the rectangle it fills: `left` holds the part wanted and
    // `top` the column.
    RECT bounds{.left = LVIR_BOUNDS, .top = column};
    SendMessageW(list_, LVM_GETSUBITEMRECT, row, LPARAM(&bounds));
    return bounds;
}

// A row without a check box gives -1, which must not count as ticked.
bool ListView::Ticked(int row) const { return ListView_GetCheckState(list_, row) == 1; }

void ListView::Tick(int row, bool on) const { ListView_SetCheckState(list_, row, on); }

void DrawColourSwatch(HDC context, RECT cell, COLORREF colour) {
    InflateRect(&cell, -2, -2);
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(context, &cell, brush);
    DeleteObject(brush);
    // The context keeps the transparent background and the lifted clip region after the return,
    // which affects whatever is drawn in it next.
    SetBkMode(context, TRANSPARENT);
    SelectClipRgn(context, nullptr);
}

}  // namespace brisel
