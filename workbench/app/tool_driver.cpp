/*
 * Operates the plug-in's dialogs by sending window messages straight to their controls. An action
 * first resolves its control through Usable, which throws if it is missing, hidden or disabled,
 * and then runs inside After, which hands the work to the host's Act and yields the window that
 * this raised. Where a programmatic change sends the parent no notification, the helpers send it
 * themselves, after the change, so that the handler reads the new state. Reading methods use Find
 * alone and so also work on hidden or disabled controls.
 */
#include "app/tool_driver.h"

#include <commctrl.h>

#include "automation/unicode.h"
#include "geometry/error.h"

namespace workbench {
namespace {

constexpr int kLongestCell = 4096;

std::string WindowText(HWND window) {
    // One more than the length, for the terminator; the resize then cuts the text to what was
    // really copied.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), int(text.size())));
    return Utf8(text);
}

bool HasClass(HWND control, std::wstring_view name) {
    wchar_t actual[64];
    return GetClassNameW(control, actual, std::size(actual)) && name == actual;
}

// Also drops the ideographic space, so "O K" and "OK" match. The text is widened first, because
// that space takes several bytes in UTF-8.
std::string WithoutBlanks(const std::string& text) {
    std::wstring wide = Wide(text);
    std::erase_if(wide, [](wchar_t c) { return c == L' ' || c == L'\u3000'; });
    return Utf8(wide);
}

LONG StyleOf(HWND control) { return GetWindowLongW(control, GWL_STYLE); }

bool IsAutoRadio(HWND control) {
    return HasClass(control, WC_BUTTONW) && (StyleOf(control) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// Sent and not posted, so the parent has handled it by the time this returns.
void Notify(HWND control, int code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), LPARAM(control));
}

// `notice` has to be the header at the start of the larger notification structure, since the
// parent casts the address back to that structure.
void Notify(HWND control, NMHDR& notice, UINT code) {
    notice = {control, UINT_PTR(GetDlgCtrlID(control)), code};
    SendMessageW(GetParent(control), WM_NOTIFY, notice.idFrom, LPARAM(&notice));
}

// What a click does to a button. Real mouse messages would depend on the focus, which runs side by side
// share.
void Click(HWND button) {
    if (IsAutoRadio(button)) {
        HWND other = button;
        // A radio group runs from a control with WS_GROUP up to the next one that has it. Walk
        // back to its start first, or to the first sibling if no control has the style.
        while (!(StyleOf(other) & WS_GROUP) && GetWindow(other, GW_HWNDPREV))
            other = GetWindow(other, GW_HWNDPREV);
        // The test comes last because the first control usually has WS_GROUP itself and would end
        // the loop at once.
        do {
            if (IsAutoRadio(other)) SendMessageW(other, BM_SETCHECK, other == button, 0);
            other = GetWindow(other, GW_HWNDNEXT);
        } while (other && !(StyleOf(other) & WS_GROUP));
    } else if (HasClass(button, WC_BUTTONW) && (StyleOf(button) & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
        // BM_SETCHECK changes only the look and tells the parent nothing, hence the notification
        // below.
        SendMessageW(button, BM_SETCHECK, !SendMessageW(button, BM_GETCHECK, 0, 0), 0);
    }
    Notify(button, BN_CLICKED);
}

// The edit that takes a control's typing.
HWND EditOf(HWND control, const std::string& name) {
    // A combo box also holds its list, which may come first.
    const HWND edit =
        HasClass(control, WC_COMBOBOXW) ? FindWindowExW(control, nullptr, WC_EDITW, nullptr) : control;
    // A combo box without an edit gives a null handle here, which has no class and so fails this
    // test too.
    if (!HasClass(edit, WC_EDITW) || (StyleOf(edit) & ES_READONLY))
        throw Error("the control " + name + " cannot be typed into");
    return edit;
}

// At least 1, so a list without column headings still yields its first column.
int ColumnCount(HWND list) { return std::max(1, Header_GetItemCount(ListView_GetHeader(list))); }

ToolDriver::Rows ListRows(HWND list) {
    ToolDriver::Rows rows(ListView_GetItemCount(list));
    const int columns = ColumnCount(list);
    for (size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            wchar_t text[kLongestCell];
            // Leaves an empty cell, not stack contents, if the list writes nothing.
            text[0] = L'\0';
            ListView_GetItemText(list, row, column, text, kLongestCell);
            rows[row].push_back(Utf8(text));
        }
    }
    return rows;
}

// Of a combo box or a list box.
ToolDriver::Rows BoxRows(HWND box, UINT askCount, UINT askLength, UINT askText) {
    ToolDriver::Rows rows;
    for (LRESULT i = 0, count = SendMessageW(box, askCount, 0, 0); i < count; ++i) {
        // The string has room for the text, and the terminator that the box writes lands on the
        // string's own.
        std::wstring text(SendMessageW(box, askLength, i, 0), L'\0');
        SendMessageW(box, askText, i, LPARAM(text.data()));
        rows.push_back({Utf8(text)});
    }
    return rows;
}

using TreeItems = std::vector<std::pair<HTREEITEM, std::string>>;

// Goes along the siblings in the loop and down to the children by recursion, so a parent comes
// directly before its descendants.
void AddTreeItems(HWND tree, HTREEITEM item, TreeItems& items) {
    for (; item; item = TreeView_GetNextSibling(tree, item)) {
        wchar_t text[kLongestCell];
        TVITEMW request{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = kLongestCell};
        TreeView_GetItem(tree, &request);
        // Read through the request and not from the buffer, because a tree view may point pszText
        // at text of its own.
        items.emplace_back(item, Utf8(request.pszText));
        AddTreeItems(tree, TreeView_GetChild(tree, item), items);
    }
}

TreeItems ItemsOf(HWND tree) {
    TreeItems items;
    AddTreeItems(tree, TreeView_GetRoot(tree), items);
    return items;
}

// Leaves the list as a real click would before announcing it: other rows deselected, this one
// selected and focused, and its check box, if the list has them, toggled.
void ClickListRow(HWND list, int row) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list, row);
    ListView_EnsureVisible(list, row, FALSE);
    if (ListView_GetExtendedListViewStyle(list) & LVS_EX_CHECKBOXES)
        ListView_SetCheckState(list, row, !ListView_GetCheckState(list, row));
    // The message reads in `left` which rectangle is wanted, then overwrites the whole structure
    // with it.
    RECT bounds{.left = LVIR_BOUNDS};
    SendMessageW(list, LVM_GETITEMRECT, row, LPARAM(&bounds));
    // A point inside the row: with left 0, top 20 and bottom 36 it is (8, 28).
    NMITEMACTIVATE click{.iItem = row, .ptAction = {bounds.left + 8, (bounds.top + bounds.bottom) / 2}};
    Notify(list, click.hdr, NM_CLICK);
}

}  // namespace

// Part of the caption is enough; among several matches the first in the order of OpenDialogs is
// taken.
ToolDriver ToolDriver::WithCaption(Host& host, const std::string& text) {
    for (const HWND dialog : OpenDialogs())
        if (WindowText(dialog).find(text) != std::string::npos) return {host, dialog};
    throw Error("no open window has \"" + text + "\" in its caption");
}

std::string ToolDriver::Caption() const { return WindowText(window_); }

// Looks for a control ID first and then for a caption, among the window's direct children only.
HWND ToolDriver::Find(const Control& control) const {
    if (!IsOpen()) throw Error("no tool window is open");
    const std::string name = WithoutBlanks(control.name);
    // The round trip admits only plain numbers: "12" is an ID, "12a" and "007" are not. If no
    // control has that ID, the number is still tried as a caption.
    if (const int id = std::atoi(name.c_str()); std::to_string(id) == name)
        if (const HWND byId = GetDlgItem(window_, id)) return byId;
    // Among like captions, a visible button comes before a label or a hidden one.
    HWND best = nullptr;
    int bestRank = 0;
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const bool button = HasClass(child, WC_BUTTONW);
        if ((!button && !HasClass(child, WC_STATICW)) || WithoutBlanks(WindowText(child)) != name) continue;
        // Gives 4 to a visible button, 3 to a hidden one, 2 to a visible label and 1 to a hidden
        // one; group boxes rank as labels. On a tie the first child wins, as only a higher rank
        // replaces it.
        const int rank =
            1 + IsWindowVisible(child) + 2 * (button && (StyleOf(child) & BS_TYPEMASK) != BS_GROUPBOX);
        if (rank > bestRank) best = child, bestRank = rank;
    }
    if (!best) throw Error("the window \"" + Caption() + "\" has no control " + control.name);
    return best;
}

HWND ToolDriver::Usable(const Control& control) const {
    const HWND found = Find(control);
    if (!IsWindowVisible(found)) throw Error("the control " + control.name + " is hidden");
    // A modal dialog disables its owner, so controls behind one are refused as they would be for a
    // user.
    if (!IsWindowEnabled(found) || !IsWindowEnabled(window_))
        throw Error("the control " + control.name + " is disabled");
    return found;
}

// If nothing new was raised, the result is this same window, which the action may have closed.
ToolDriver ToolDriver::After(const std::function<void()>& action) const {
    const HWND raised = host_->Act(action);
    return {*host_, raised ? raised : window_};
}

void ToolDriver::Set(const Control& control, const std::string& text) const {
    const HWND edit = EditOf(Usable(control), control.name);
    After([=] {
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, LPARAM(Wide(text).c_str()));
        // Gives handlers that wait for a key release one to react to; the End key changes no text.
        SendMessageW(edit, WM_KEYUP, VK_END, 0);
    });
}

void ToolDriver::Key(const Control& control, wchar_t character) const {
    const HWND edit = EditOf(Usable(control), control.name);
    After([=] { SendMessageW(edit, WM_CHAR, character, 0); });
}

void ToolDriver::Tick(const Control& control, bool on) const {
    const HWND button = Usable(control);
    // The button type is a number in the low bits, not a set of flags, so it is masked out and
    // compared.
    const LONG kind = StyleOf(button) & BS_TYPEMASK;
    if (!HasClass(button, WC_BUTTONW) || kind <= BS_DEFPUSHBUTTON || kind == BS_GROUPBOX)
        throw Error("the control " + control.name + " cannot be ticked");
    // A click toggles, so one on a button already in the wanted state would undo it. Nothing is
    // sent then, and the parent gets no notification.
    if (Ticked(control) != on) After([=] { Click(button); });
}

void ToolDriver::Choose(const Control& control, const std::string& text) const {
    const HWND chooser = Usable(control);
    if (HasClass(chooser, WC_TREEVIEWW)) {
        // In a tree, part of the label is enough and the first match from the top wins; a combo
        // box entry has to match exactly.
        for (const auto& [item, label] : ItemsOf(chooser)) {
            if (label.find(text) == label.npos) continue;
            After([chooser, item = item] { TreeView_SelectItem(chooser, item); });
            return;
        }
    } else if (HasClass(chooser, WC_COMBOBOXW)) {
        const Rows entries = RowsOf(control);
        // RowsOf gives each entry as a row of one cell, so the text is wrapped the same way for
        // the comparison.
        if (const auto found = std::ranges::find(entries, std::vector{text}); found != entries.end()) {
            After([chooser, place = found - entries.begin()] {
                SendMessageW(chooser, CB_SETCURSEL, place, 0);
                Notify(chooser, CBN_SELENDOK);
                Notify(chooser, CBN_SELCHANGE);
            });
            return;
        }
    }
    throw Error("the control " + control.name + " does not offer \"" + text + "\"");
}

ToolDriver ToolDriver::Press(const Control& control) const {
    const HWND button = Usable(control);
    // A label with SS_NOTIFY is accepted as well: its click code has the same value as a button's,
    // so Click serves both.
    if (!HasClass(button, WC_BUTTONW) && !(HasClass(button, WC_STATICW) && (StyleOf(button) & SS_NOTIFY)))
        throw Error("the control " + control.name + " is no button");
    return After([=] { Click(button); });
}

ToolDriver ToolDriver::RightClick(const Control& control) const {
    const HWND target = Usable(control);
    return After([=] { SendMessageW(target, WM_CONTEXTMENU, WPARAM(target), 0); });
}

void ToolDriver::ClickRow(const Control& control, int row) const {
    const HWND list = Usable(control);
    const bool box = HasClass(list, WC_LISTBOXW);
    // Rows count from 1 here and from 0 in the messages, hence the row - 1 below.
    if (row < 1 || row > SendMessageW(list, box ? LB_GETCOUNT : LVM_GETITEMCOUNT, 0, 0))
        throw Error("the control " + control.name + " has no row " + std::to_string(row));
    After([=] {
        if (!box) return ClickListRow(list, row - 1);
        // LB_SETCURSEL does not notify the parent, so LBN_SELCHANGE has to follow.
        SendMessageW(list, LB_SETCURSEL, row - 1, 0);
        Notify(list, LBN_SELCHANGE);
    });
}

void ToolDriver::RightClickRow(const Control& control, int row) const {
    const HWND list = Usable(control);
    if (row < 1 || row > ListView_GetItemCount(list))
        throw Error("the control " + control.name + " has no row " + std::to_string(row));
    // Only the notification is sent; the selection stays as it was.
    After([=] {
        NMITEMACTIVATE click{.iItem = row - 1};
        Notify(list, click.hdr, NM_RCLICK);
    });
}

void ToolDriver::ClickHeading(const Control& control, const std::string& title) const {
    const HWND list = Usable(control);
    // The class is tested in the loop condition, so a control that is no list view falls through
    // to the error below.
    for (int column = 0; HasClass(list, WC_LISTVIEWW) && column < ColumnCount(list); ++column) {
        wchar_t text[kLongestCell] = L"";
        LVCOLUMNW request{.mask = LVCF_TEXT, .pszText = text, .cchTextMax = kLongestCell};
        ListView_GetColumn(list, column, &request);
        if (Utf8(text) != title) continue;
        After([=] {
            NMLISTVIEW click{.iItem = -1, .iSubItem = column};
            Notify(list, click.hdr, LVN_COLUMNCLICK);
        });
        return;
    }
    throw Error("the control " + control.name + " has no column \"" + title + "\"");
}

void ToolDriver::Close() const {
    if (!IsOpen()) throw Error("no tool window is open");
    // A disabled tool window means that a modal dialog in front of it has to end first.
    if (!IsWindowEnabled(window_)) throw Error("a modal dialog is open");
    After([window = window_] { SendMessageW(window, WM_CLOSE, 0, 0); });
}

std::string ToolDriver::Text(const Control& control) const { return WindowText(Find(control)); }

bool ToolDriver::Ticked(const Control& control) const {
    // A box in the indeterminate third state counts as not ticked.
    return SendMessageW(Find(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool ToolDriver::HasRows(const Control& control) const {
    const HWND found = Find(control);
    return HasClass(found, WC_LISTVIEWW) || HasClass(found, WC_TREEVIEWW) || HasClass(found, WC_LISTBOXW);
}

ToolDriver::Rows ToolDriver::RowsOf(const Control& control) const {
    const HWND found = Find(control);
    if (HasClass(found, WC_LISTVIEWW)) return ListRows(found);
    if (HasClass(found, WC_LISTBOXW)) return BoxRows(found, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
    if (HasClass(found, WC_COMBOBOXW)) return BoxRows(found, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
    Rows rows;
    // Whatever is none of the classes above is read as a tree, one row for each item with no sign
    // of its depth.
    for (const auto& [item, label] : ItemsOf(found)) rows.push_back({label});
    return rows;
}

}  // namespace workbench
