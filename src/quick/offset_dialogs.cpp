// The two dialogs that ask for one length: the offset of a frame or of guides, and the fitted page's margin.
#include <cmath>

#include "core/frame.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/tool_window.h"
#include "quick/bleed_settings.h"
#include "quick/quick.h"
#include "res/quick.h"

namespace brisel {
namespace {

// One window serves two commands. forFrame_ picks the key that is read and written, whether the
// contour box shows, and which action OK runs.
class OffsetInput : public ToolWindow {
public:
    OffsetInput() : ToolWindow({kOffsetDialog}) {}

    // The latest command decides what OK does, also when the window was open already.
    void OpenFor(OffsetMode mode) {
        // Set before Open, because OnCreate reads it through Key and for the contour box.
        forFrame_ = mode == OffsetMode::BleedFrame;
        Open();
    }

private:
    const wchar_t* Key() const { return forFrame_ ? kFrameOffsetKey : kGuideOffsetKey; }

    void OnCreate() override {
        Show({kOffsetContourBox}, forFrame_);
        SetText(kOffsetEdit, BleedSection().Text(Key()));
        FocusAndSelect(kOffsetEdit);
    }

    // The action runs before Close, while the edit and the box can still be read. An exception
    // from StoreAndRun skips Close.
    void OnClick(int id) override {
        if (id == IDOK) StoreAndRun();
        if (id == IDOK || id == IDCANCEL) Close();
    }

    void OnEnter(int) override { OnClick(IDOK); }

    void StoreAndRun() const {
        // The check comes before anything is stored. The action takes no argument and works by the
        // stored offset, so the Write must come before RunFramed.
        Number(kOffsetEdit, kOffset, L"偏移值");
        BleedSection().Write(Key(), Text(kOffsetEdit));
        // The contour box counts only for a frame; for guides it is hidden, and a tick left in it
        // is ignored.
        FrameChoice = forFrame_ && Ticked(kOffsetContourBox) ? FrameKind::Contour : FrameKind::Rectangle;
        if (forFrame_)
            RunFramed({L"加出血框", Needs::Shape}, BleedFrame);
        else
            RunFramed({L"加辅助线", Needs::Shape, Batch::On}, GuidesAroundSelection);
    }

    bool forFrame_ = true;
} OffsetInputWindow;

// The single instance lives as long as the program, so value_ outlasts each opening of the dialog.
class InputDg : public ModalDialog {
public:
    InputDg(const wchar_t* title, const wchar_t* prompt, const wchar_t* key)
        : ModalDialog(kOffsetDialog), title_(title), prompt_(prompt), key_(key) {}

private:
    void OnCreate() override {
        const Settings section = BleedSection();
        SetWindowTextW(Handle(), title_);
        SetText(kOffsetPrompt, prompt_);
        // Without a usable section the field shows the last margin accepted in this run, or 0
        // before there was one.
        SetText(kOffsetEdit, section.Usable() ? section.Text(key_) : DoubleToString(value_));
        FocusAndSelect(kOffsetEdit);
    }

    bool OnOk() override {
        const std::wstring text = Text(kOffsetEdit);
        // An entry of 3 passes, 2.5 differs from its truncation 2 and gets the first message, and
        // text that yields no number gets the second.
        const std::optional<double> number = ParseWholeText(text);
        // The page takes the margin in whole millimetres: a fraction would be dropped unseen.
        if (!number || *number != std::trunc(*number)) {
            ShowMessage(number ? L"白位值只能是整数毫米，请重新输入。" : L"请输入一个数字。", kProductCaption,
                        Icon::Warning);
            FocusAndSelect(kOffsetEdit);
            return false;
        }
        // value_ changes only once Checked has returned, so a refused number leaves the earlier
        // margin in place. Catching the refusal here lets the operator correct the entry.
        try {
            value_ = Checked(*number, kOffset, L"白位值");
        } catch (const Refused& refused) {
            ShowRefused(refused);
            FocusAndSelect(kOffsetEdit);
            return false;
        }
        BleedSection().Write(key_, text);
        return true;
    }

    const wchar_t *title_, *prompt_, *key_;
    double value_ = 0;
} ValueInputDialog(L"适合页面四边白位值", L"请输入白位值：", kPageMarginKey);

}  // namespace

void OpenOffsetInput(OffsetMode mode) { OffsetInputWindow.OpenFor(mode); }

void EditFitPageMargin(const Dialog& owner) { ValueInputDialog.DoModal(owner.Handle()); }

}  // namespace brisel
