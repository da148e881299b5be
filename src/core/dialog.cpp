/*
 * Ties a Win32 dialog to a Dialog object and wraps its controls in typed reads and writes.
 * Procedure stores the object with the window at WM_INITDIALOG and from then on passes messages to
 * Dispatch, which calls the handlers; an empty answer leaves a message to the system. Initialise
 * subclasses the edits before OnCreate runs, and the pictures set by SetPicture are freed at
 * WM_DESTROY. ModalDialog adds the blocking of the host and the closing by OK or Cancel.
 */
#include "core/dialog.h"

#include <commctrl.h>

#include <cmath>

#include "core/attempt.h"
#include "core/module.h"
#include "core/numbers.h"
#include "res/core.h"

namespace brisel {
namespace {

bool HasClass(HWND control, std::wstring_view name) {
    wchar_t actual[32];
    return GetClassNameW(control, actual, std::size(actual)) && name == actual;
}

// Gives a button or a picture control a bitmap, or none, and frees the one it had.
void ReplacePicture(HWND control, HANDLE bitmap) {
    // The two kinds of control take an image by different messages, but both return the bitmap
    // they held before.
    const UINT message = HasClass(control, WC_BUTTONW) ? BM_SETIMAGE : STM_SETIMAGE;
    if (const LRESULT old = SendMessageW(control, message, IMAGE_BITMAP, LPARAM(bitmap)))
        DeleteObject(HBITMAP(old));
}

constexpr wchar_t kHasPicture[] = L"BriselPicture";

// RemoveProp returns null where the mark was never set, so bitmaps that SetPicture did not load
// are left alone. TRUE keeps the enumeration going.
BOOL CALLBACK FreePicture(HWND control, LPARAM) {
    if (RemovePropW(control, kHasPicture)) ReplacePicture(control, nullptr);
    return TRUE;
}

// These messages are answered by the dialog procedure's own result.
bool AnsweredDirectly(UINT message) {
    return message == WM_INITDIALOG || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

}  // namespace

std::wstring Dialog::Text(int id) const {
    const HWND control = Control(id);
    if (!control) return {};
    // One place more than the length, for the null that GetWindowText writes; the resize to the
    // count of characters copied cuts it off again.
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    text.resize(GetWindowTextW(control, text.data(), int(text.size())));
    return text;
}

double Dialog::Number(int id) const { return ParseNumber(Text(id)); }

int Dialog::Count(int id) const { return ToInt(Number(id)); }

double Dialog::Number(int id, Range range, const wchar_t* field) const {
    return Checked(Typed(id, field, false), range, field);
}

double Dialog::WholeNumber(int id, Range range, const wchar_t* field) const {
    return Checked(Typed(id, field, true), range, field);
}

int Dialog::Count(int id, Range range, const wchar_t* field) const {
    const double count = Typed(id, field, false);
    // Refuses 2.5 before the range is looked at; 3 goes on to the range check.
    if (count != std::trunc(count)) throw Refused(L"“" + std::wstring(field) + L"”须是整数！");
    return CheckedCount(count, range, field);
}

// "0,5" read as 0 would take outlines away, and "1,200" read as 1 would make pictures at 1 dpi.
double Dialog::Typed(int id, const wchar_t* field, bool whole) const {
    const std::wstring text = Text(id);
    const std::optional<double> number = whole ? ParseWholeText(text) : ParseTypedNumber(text);
    if (!number)
        throw Refused(L"“" + std::wstring(field) + L"”的值“" + text + L"”无法识别，请输入一个数字。");
    return *number;
}

bool Dialog::Ticked(int id) const { return window_ && IsDlgButtonChecked(window_, id) == BST_CHECKED; }

// -1 is also what the combo box answers when nothing is chosen, so callers see one value for both
// cases.
int Dialog::Choice(int id) const { return window_ ? int(SendMessageW(Control(id), CB_GETCURSEL, 0, 0)) : -1; }

void Dialog::SetText(int id, const std::wstring& text) const { SetWindowTextW(Control(id), text.c_str()); }

void Dialog::SetNumber(int id, double value) const { SetText(id, DoubleToString(value)); }

void Dialog::Tick(int id, bool on) const { SendMessageW(Control(id), BM_SETCHECK, on, 0); }

void Dialog::Enable(std::initializer_list<int> ids, bool on) const {
    for (const int id : ids) EnableWindow(Control(id), on);
}

void Dialog::Show(std::initializer_list<int> ids, bool on) const {
    for (const int id : ids) ShowWindow(Control(id), on ? SW_SHOW : SW_HIDE);
}

void Dialog::SetChoices(int id, std::span<const wchar_t* const> entries, int chosen) const {
    const HWND combo = Control(id);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    // Inserting at -1 appends without sorting, even in a combo box with the sorted style, so
    // places match the order of `entries`.
    for (const wchar_t* entry : entries) SendMessageW(combo, CB_INSERTSTRING, -1, LPARAM(entry));
    Choose(id, chosen);
}

void Dialog::Choose(int id, int place) const { SendMessageW(Control(id), CB_SETCURSEL, place, 0); }

void Dialog::SetPicture(int id, int bitmap) const {
    const HWND control = Control(id);
    // The mark comes first: if it cannot be set, no bitmap is loaded, since FreePicture would not
    // find it later.
    if (SetPropW(control, kHasPicture, control))
        ReplacePicture(control, LoadImageW(ModuleInstance, MAKEINTRESOURCEW(bitmap), IMAGE_BITMAP, 0, 0, 0));
}

void Dialog::FocusAndSelect(int id) const {
    SetFocus(Control(id));
    SendMessageW(Control(id), EM_SETSEL, 0, -1);
}

void Dialog::FocusAfter(int id) const {
    FocusAndSelect(GetDlgCtrlID(GetNextDlgTabItem(window_, Control(id), FALSE)));
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // `lParam` is read back as a Dialog pointer, so whoever creates the window must pass
        // exactly that type, as DoModal does with its cast.
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<Dialog*>(lParam)->window_ = window;
    }
    // Null for messages that come before WM_INITDIALOG, such as WM_SETFONT; those are left to the
    // system.
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    std::optional<LRESULT> answer;
    if (dialog) AttemptShowingRefusals([&] { answer = dialog->Dispatch(message, wParam, lParam); });
    if (!answer) return FALSE;
    if (AnsweredDirectly(message)) return *answer;
    // Stored after Dispatch, just before returning, because messages sent to the dialog while it
    // works may overwrite this slot.
    SetWindowLongPtrW(window, DWLP_MSGRESULT, *answer);
    return TRUE;
}

std::optional<LRESULT> Dialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // TRUE lets the system focus the first control; FALSE keeps a focus that OnCreate has
        // given to a child. So the focus is asked for only after Initialise.
        case WM_INITDIALOG: Initialise(); return !IsChild(window_, GetFocus());
        case WM_COMMAND:
            // BN_CLICKED is 0, the code that menu choices carry too, so those also reach OnClick.
            if (HIWORD(wParam) == BN_CLICKED)
                OnClick(LOWORD(wParam));
            else
                OnNotification(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_CLOSE: OnCloseRequest(); return 0;
        // The children still exist at this point, and by WM_NCDESTROY they are gone. OnMessage
        // gets this message as well.
        case WM_DESTROY: EnumChildWindows(window_, FreePicture, 0); break;
        case WM_NCDESTROY: window_ = nullptr; return {};
    }
    return OnMessage(message, wParam, lParam);
}

void Dialog::Initialise() {
    static const HICON DialogIcon = LoadIconW(ModuleInstance, MAKEINTRESOURCEW(kDialogIcon));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, LPARAM(DialogIcon));

    // The host's message loop does not know our dialogs, so their edits see to Tab and Enter themselves.
    for (HWND control = GetWindow(window_, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        // A combo box also holds its list, which may come first.
        const HWND edit =
            HasClass(control, WC_COMBOBOXW) ? FindWindowExW(control, nullptr, WC_EDITW, nullptr) : control;
        // A combo box without an edit gives a null handle, for which HasClass is false. For one
        // with an edit, the id passed on is the combo box's, which the dialog's own methods can
        // look up.
        if (HasClass(edit, WC_EDITW))
            SetWindowSubclass(edit, TabNextEditProc, GetDlgCtrlID(control), DWORD_PTR(this));
    }
    OnCreate();
}

LRESULT CALLBACK Dialog::TabNextEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR owner) {
    Dialog& dialog = *reinterpret_cast<Dialog*>(owner);
    // Returning without DefSubclassProc swallows the character, so no tab is typed into the text.
    // This holds for multi-line edits too, whereas Enter stays a line break there.
    if (message == WM_CHAR && wParam == L'\t') {
        dialog.FocusAfter(int(id));
        return 1;
    }
    const bool oneLine = !(GetWindowLongW(edit, GWL_STYLE) & ES_MULTILINE);
    if (oneLine && message == WM_CHAR && wParam == L'\r') {
        AttemptShowingRefusals([&] { dialog.OnEnter(int(id)); });
        return 1;
    }
    if (oneLine && message == WM_KEYUP) AttemptShowingRefusals([&] { dialog.OnKeyUp(int(id)); });
    // The subclass must come off before the window is gone; the message itself is still passed on
    // below.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, TabNextEditProc, id);
    return DefSubclassProc(edit, message, wParam, lParam);
}

void ModalDialog::DoModal(HWND owner) {
    // A tool window that is blocked leaves its own owner, the host, usable.
    const bool blockHost = owner != HostWindow && !EnableWindow(HostWindow, FALSE);
    DialogBoxParamW(ModuleInstance, MAKEINTRESOURCEW(templateId_), owner, Procedure,
                    LPARAM(static_cast<Dialog*>(this)));
    if (blockHost) EnableWindow(HostWindow, TRUE);
}

void ModalDialog::OnClick(int id) {
    // OnOk can keep the dialog open by returning false; Cancel does not ask it.
    if (id == IDCANCEL || (id == IDOK && OnOk())) EndDialog(Handle(), id);
}

void ModalDialog::OnCloseRequest() { EndDialog(Handle(), IDCANCEL); }

}  // namespace brisel
