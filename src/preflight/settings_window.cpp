/*
 * Lets the user edit the stored thresholds and options of the checks, in a window that stands in
 * for the one that opened it. The controls are filled from the stored lists on creation. A request
 * to close first validates the thresholds; closing then stores everything and reopens the caller
 * at the shared position. Values are matched to controls purely by position, so the tables below
 * must keep the order of the stored lists.
 */
#include "preflight/settings_window.h"

#include "core/limits.h"
#include "core/list_view.h"
#include "core/numbers.h"
#include "res/preflight.h"

namespace brisel::preflight {
namespace {

// These two are in the order of the stored lists. The last options have no row, and are always stored as on.
constexpr int kThresholdEdits[] = {
    kPreflightNodeLimitEdit,      kPreflightLowResolutionEdit, kPreflightHairlineEdit,
    kPreflightHighResolutionEdit, kPreflightCyanEdit,          kPreflightMagentaEdit,
    kPreflightYellowEdit,         kPreflightBlackEdit,         kPreflightFixedWidthEdit,
    kPreflightFixedLowEdit,       kPreflightFixedHighEdit};
// What the window shows beside each, to name it in a message.
constexpr const wchar_t* kThresholdNames[] = {L"超大节点", L"低精度图", L"细线边框", L"高精度图",
                                              L"四色黑 C", L"四色黑 M", L"四色黑 Y", L"四色黑 K",
                                              L"细边框",   L"低精度",   L"高精度"};
// Row i stands for Option(i). Some names appear twice, such as 细线边框: first as a check, then as the
// fix for it.
constexpr const wchar_t* kOptionRows[] = {
    L"超大节点", L"细线边框", L"低精度图", L"高精度图", L"四色黑",   L"旋转位图", L"裁切位图",
    L"查找专色", L"渐变填充", L"白色叠印", L"透明效果", L"网状效果", L"阴影效果", L"文档字体",
    L"曲线轮廓", L"CMYK图",   L"RGB位图",  L"灰阶图",   L"双色图",   L"黑白图",   L"RGB矢量",
    L"图框剪裁", L"未锁剪裁", L"锁定对象", L"细线边框", L"符号还原", L"转四色黑", L"白色叠印",
    L"专转四色", L"打散阴影", L"打散表格", L"锁定剪裁", L"解除锁定"};
// Saving joins the rows of these lists in this order, so the checks must come before the fixes.
constexpr int kOptionLists[] = {kPreflightCheckList, kPreflightFixList};

// The other window has just stored it, so a top of 0 is meant.
POINT SharedPosition(const Settings& section) {
    // The fixed point serves only while the section is not usable.
    return section.Usable() ? POINT{section.Integer(L"L"), section.Integer(L"T")} : POINT{70, 200};
}

void OpenAtSharedPosition(ToolWindow& window) {
    if (window.IsOpen()) {
        const POINT position = SharedPosition(Settings(kSection));
        // The zero size is ignored because of SWP_NOSIZE. Without SWP_NOZORDER, the null handle
        // raises the window to the top, though it is not activated.
        SetWindowPos(window.Handle(), nullptr, position.x, position.y, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    window.Open();
}

// There is one instance. The ticks of its corner boxes exist only in the controls, where
// ChosenCornerFix reads them.
class PreflightSettingsDialog : public ToolWindow {
public:
    PreflightSettingsDialog() : ToolWindow({kPreflightSettingsDialog, kSection, OnClose::Hide}) {}

    void OpenInPlaceOf(ToolWindow& caller) {
        // Must be set before opening, as OnClosing dereferences it. The caller has to outlive this
        // window's use.
        caller_ = &caller;
        OpenAtSharedPosition(*this);
    }

private:
    POINT StoredPosition(const Settings& section) const override { return SharedPosition(section); }

    void OnCreate() override {
        const StoredLists stored = ReadStoredLists();
        for (size_t i = 0; i < std::size(kThresholdEdits); ++i)
            SetText(kThresholdEdits[i], stored.thresholds[i]);
        for (const int id : kOptionLists) ListView(Control(id)).SetExtendedStyle(LVS_EX_CHECKBOXES);
        for (size_t i = 0; i < std::size(kOptionRows); ++i) {
            // Options below WidenHairlines are checks, and the rest are fixes.
            const ListView list(
                Control(Option(i) < Option::WidenHairlines ? kPreflightCheckList : kPreflightFixList));
            // Any number but 0 ticks the row.
            list.Tick(list.AddRow({kOptionRows[i]}), ParseInteger(stored.options[i]) != 0);
        }
    }

    void OnClick(int id) override {
        // Ticking one box clears the other, yet both can be off, which stands for no corner fix.
        if (id == kPreflightMitreBox) Tick(kPreflightRoundBox, false);
        if (id == kPreflightRoundBox) Tick(kPreflightMitreBox, false);
    }

    // A value that cannot be stored keeps the window open, so that it can be typed again.
    void OnCloseRequest() override {
        if (AttemptShowingRefusals([this] { ReadThresholds(); })) Close();
    }

    void OnClosing() override {
        // Stored before the caller opens, so that it can already find the new values.
        SavePreflightSettings();
        OpenAtSharedPosition(*caller_);
    }

    // Shows each value as it will be stored.
    std::vector<std::wstring> ReadThresholds() const {
        std::vector<std::wstring> thresholds;
        for (size_t i = 0; i < std::size(kThresholdEdits); ++i) {
            const std::wstring typed = Text(kThresholdEdits[i]);
            try {
                thresholds.push_back(StoredThreshold(i, typed, kThresholdNames[i]));
            } catch (const Refused&) {
                // The first refused field gets the focus, and the refusal is passed on so that its
                // message can be shown. Fields before it may already have been rewritten in their
                // stored form.
                FocusAndSelect(kThresholdEdits[i]);
                throw;
            }
            if (thresholds.back() != typed) SetText(kThresholdEdits[i], thresholds.back());
        }
        return thresholds;
    }

    void SavePreflightSettings() const {
        const std::vector<std::wstring> thresholds = ReadThresholds();
        std::vector<std::wstring> options;
        for (const int id : kOptionLists) {
            const ListView list(Control(id));
            // A tick is stored as 1 and an empty box as 0.
            for (int row = 0; row < list.RowCount(); ++row) options.push_back(IntToString(list.Ticked(row)));
        }
        // Fills the places of the options without a row.
        options.resize(kOptionCount, L"1");
        WriteStoredLists(thresholds, options);
    }

    ToolWindow* caller_ = nullptr;
} PreflightSettingsWindow;

}  // namespace

void OpenPreflightSettings(ToolWindow& caller) { PreflightSettingsWindow.OpenInPlaceOf(caller); }

CornerFix ChosenCornerFix() {
    // Round is asked first and would win if both were ticked.
    if (PreflightSettingsWindow.Ticked(kPreflightRoundBox)) return CornerFix::Round;
    return PreflightSettingsWindow.Ticked(kPreflightMitreBox) ? CornerFix::Mitre : CornerFix::None;
}

}  // namespace brisel::preflight
