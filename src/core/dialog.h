// A dialog and its controls. One that is not open reads as unticked and empty.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "core/limits.h"

namespace brisel {

class Dialog {
public:
    Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    bool IsOpen() const { return window_ != nullptr; }
    HWND Handle() const { return window_; }
    HWND Control(int id) const { return window_ ? GetDlgItem(window_, id) : nullptr; }

    std::wstring Text(int id) const;
    // 0 when the text does not start with a number.
    double Number(int id) const;
    // The number, cut toward zero.
    int Count(int id) const;
    // These refuse a number outside the range, a count that is not whole, and a number followed by more of
    // one, as "1,5", which would read as another; all with a message that names the field.
    double Number(int id, Range range, const wchar_t* field) const;
    int Count(int id, Range range, const wchar_t* field) const;
    // The same for a value that would do harm if read as 0, such as an outline width: a text that is not
    // wholly a number is refused too.
    double WholeNumber(int id, Range range, const wchar_t* field) const;
    bool Ticked(int id) const;
    // The place of a combo box's chosen entry, or -1.
    int Choice(int id) const;

    void SetText(int id, const std::wstring& text) const;
    void SetNumber(int id, double value) const;
    void Tick(int id, bool on = true) const;
    void Enable(std::initializer_list<int> ids, bool on) const;
    void Show(std::initializer_list<int> ids, bool on) const;
    // Replaces a combo box's entries. They keep their order, also in a box of the sorted style.
    void SetChoices(int id, std::span<const wchar_t* const> entries, int chosen = 0) const;
    void Choose(int id, int place) const;
    // Puts a bitmap resource on a button or a picture control.
    void SetPicture(int id, int bitmap) const;
    void FocusAndSelect(int id) const;
    // Moves on to the tab stop after that control.
    void FocusAfter(int id) const;

protected:
    ~Dialog() = default;

    // The controls exist, and the dialog is not shown yet.
    virtual void OnCreate() {}
    // A button was clicked.
    virtual void OnClick(int /*id*/) {}
    // Any other command notification, such as CBN_SELCHANGE or EN_CHANGE.
    virtual void OnNotification(int /*id*/, int /*code*/) {}
    // Keys in a one-line edit or in a combo box. Tab moves on to the next control by itself.
    virtual void OnEnter(int /*id*/) {}
    virtual void OnKeyUp(int /*id*/) {}
    // Any other message; nothing leaves it to Windows.
    virtual std::optional<LRESULT> OnMessage(UINT /*message*/, WPARAM, LPARAM) { return {}; }
    virtual void OnCloseRequest() = 0;

    // Takes the dialog as its creation parameter.
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK TabNextEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR dialog);
    std::optional<LRESULT> Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Initialise();
    // The field's number, or a Refused that names the field; with `whole`, only a text that is one number.
    double Typed(int id, const wchar_t* field, bool whole) const;

    HWND window_ = nullptr;
};

// A dialog that blocks its owner until the operator confirms or cancels.
class ModalDialog : public Dialog {
public:
    explicit ModalDialog(int templateId) : templateId_(templateId) {}
    void DoModal(HWND owner);

protected:
    // False keeps the dialog open.
    virtual bool OnOk() = 0;
    void OnClick(int id) override;

private:
    void OnCloseRequest() override;

    int templateId_;
};

}  // namespace brisel
