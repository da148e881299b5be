#include "app/window/dialogs.h"

#include <commdlg.h>

#include <algorithm>

#include "app/window/colour_dialog.h"
#include "automation/unicode.h"

namespace workbench {
namespace {

struct Model {
    const wchar_t* name;
    std::wstring_view channels;
    UINT most;
    Colour (Colour::*convert)() const;
};

constexpr Model kModels[] = {{L"CMYK", L"CMYK", 100, &Colour::ToCmyk},
                             {L"RGB", L"RGB", 255, &Colour::ToRgb},
                             {L"灰度", L"G", 255, &Colour::ToGrey}};

// A spot colour shows as its look, and stays a spot unless a value is changed.
struct ColourDialog {
    const Model& Chosen() const {
        return kModels[SendDlgItemMessageW(window, kColourModel, CB_GETCURSEL, 0, 0)];
    }

    void Start() {
        for (const Model& model : kModels)
            SendDlgItemMessageW(window, kColourModel, CB_ADDSTRING, 0, LPARAM(model.name));
        SendDlgItemMessageW(window, kColourModel, CB_SETCURSEL,
                            colour.model == ColourModel::Rgb    ? 1
                            : colour.model == ColourModel::Grey ? 2
                                                                : 0,
                            0);
        Show();
    }

    void Show() {
        showing = true;
        const Model& model = Chosen();
        for (int i = 0; i < 4; ++i) {
            const bool used = size_t(i) < model.channels.size();
            SetDlgItemTextW(window, kColourLabel + i,
                            std::wstring(used, used ? model.channels[i] : L' ').c_str());
            SetDlgItemInt(window, kColourChannel + i, (colour.*model.convert)().channels[i], FALSE);
            ShowWindow(GetDlgItem(window, kColourChannel + i), used ? SW_SHOW : SW_HIDE);
        }
        showing = false;
    }

    void Read() {
        colour = (colour.*Chosen().convert)();
        for (size_t i = 0; i < Chosen().channels.size(); ++i)
            colour.channels[i] =
                int(std::min(Chosen().most, GetDlgItemInt(window, kColourChannel + int(i), nullptr, FALSE)));
    }

    void Command(int id, int code) {
        if (id == IDOK || id == IDCANCEL) EndDialog(window, id);
        if (id == kColourModel && code == CBN_SELCHANGE) Show(), Read();
        if (id != kColourModel && code == EN_CHANGE && !showing) Read();
        InvalidateRect(GetDlgItem(window, kColourSwatch), nullptr, FALSE);
    }

    void DrawSwatch(const DRAWITEMSTRUCT& item) const {
        const std::array light = colour.ToRgb().channels;
        FillWith(item.hDC, item.rcItem, RGB(light[0], light[1], light[2]));
    }

    Colour colour;
    HWND window = nullptr;
    bool showing = false;
};

INT_PTR CALLBACK ColourProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* dialog = reinterpret_cast<ColourDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    switch (dialog ? message : WM_NULL) {
        case WM_INITDIALOG: return dialog->window = window, dialog->Start(), TRUE;
        case WM_COMMAND: return dialog->Command(LOWORD(wParam), HIWORD(wParam)), TRUE;
        case WM_DRAWITEM: return dialog->DrawSwatch(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)), TRUE;
        default: return FALSE;
    }
}

}  // namespace

std::optional<Colour> AskForColour(HWND owner, const Colour& current) {
    ColourDialog dialog{current == Colour() ? Colour::Black() : current};
    if (DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kColourDialog), owner, ColourProcedure, LPARAM(&dialog)) !=
        IDOK)
        return {};
    return dialog.colour;
}

std::optional<std::string> AskForFile(HWND owner, FileUse use, const std::string& suggestion) {
    constexpr struct {
        const wchar_t *title, *types, *extension;
    } kUses[] = {{L"打开", L"文档 (*.cdr, *.pdf)\0*.cdr;*.pdf\0", L"cdr"},
                 {L"保存", L"文档 (*.cdr)\0*.cdr\0", L"cdr"},
                 {L"导出",
                  L"PDF，全部页\0*.pdf\0PNG，当前页\0*.png\0JPEG，当前页\0*.jpg\0TIFF，当前页\0*."
                  L"tif\0PSD，当前页\0*.psd\0",
                  L"pdf"}};
    std::wstring path = Wide(suggestion);
    path.resize(32768);
    const auto& [title, types, extension] = kUses[int(use)];
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = owner,
                         .lpstrFilter = types,
                         .lpstrFile = path.data(),
                         .nMaxFile = DWORD(path.size()),
                         .lpstrTitle = title,
                         .Flags = OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                                  DWORD(use == FileUse::Open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                         .lpstrDefExt = extension};
    if (!(use == FileUse::Open ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog))) return {};
    return Utf8(path.c_str());
}

}  // namespace workbench
