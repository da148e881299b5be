/*
 * Shows the window of one-click buttons and runs the action that belongs to each. A click is
 * looked up by control id in a constant table, and the function found there goes through RunFramed
 * with its row's caption, needs and batch choice. Variable data has no row and is opened directly,
 * without a frame. A right click on the auto bleed button opens that tool's settings instead of
 * running it. One static window serves every request to open the panel.
 */
#include "colour/colour.h"
#include "core/frame.h"
#include "core/tool_window.h"
#include "pages/pages.h"
#include "quick/quick.h"
#include "res/quick.h"

namespace brisel {
namespace {

struct PanelButton {
    int id;
    Frame frame;
    void (*action)();
};

// A new button needs only its control and a row here. Rows without Batch::On run unbatched as far
// as the frame goes; ShowAll is one, as it opens a BatchMode itself and ends it before it selects.
constexpr PanelButton kButtons[] = {
    {kPanelInvertSelection, {L"", Needs::Document}, InvertSelection},
    {kPanelAllToCurves, {L"全部转曲", Needs::Document, Batch::On}, AllToCurves},
    {kPanelBleedFrame, {L"加出血框", Needs::Shape}, BleedFrame},
    {kPanelUnifyFont, {L"统一字体", Needs::Text, Batch::On}, UnifyFont},
    {kPanelMergeLayers, {L"合并图层", Needs::Document}, MergeLayers},
    {kPanelFitPage, {L"适合页面", Needs::Shape}, FitPage},
    {kPanelReverseGradient, {L"渐变反向", Needs::Document}, ReverseGradient},
    {kPanelSeparationPreview, {L"分色预览", Needs::Document, Batch::On}, OpenSeparationPreview},
    {kPanelLockContainers, {L"锁定容器", Needs::Document, Batch::On}, LockContainers},
    {kPanelBarcodeToCurves, {L"OLE条码", Needs::OleObject, Batch::On}, BarcodeToCurves},
    {kPanelAutoBleed, {L"自动出血", Needs::NonGroup, Batch::On}, AutoBleed},
    {kPanelRemoveWhiteOverprint, {L"去除白色叠印", Needs::Document, Batch::On}, RemoveWhiteOverprint},
    {kPanelRichBlackToK, {L"转四色黑", Needs::Document, Batch::On}, RichBlackToK},
    {kPanelGuidesAroundSelection, {L"加辅助线", Needs::Shape, Batch::On}, GuidesAroundSelection},
    {kPanelHideObjects, {L"隐藏对象", Needs::Shape, Batch::On}, HideObjects},
    {kPanelLockObjects, {L"锁定对象", Needs::Shape, Batch::On}, LockObjects},
    {kPanelClearGuides, {L"清除导线", Needs::Document}, ClearGuides},
    {kPanelShowAll, {L"显示对象", Needs::Document}, ShowAll},
    {kPanelUnlockAll, {L"全部解锁", Needs::Document}, UnlockAll},
    {kPanelPictureOverprint, {L"叠印对象", Needs::Shape}, PictureOverprint},
    {kPanelGroupPerPage, {L"一键群组", Needs::Document, Batch::On}, GroupPerPage},
    {kPanelUngroupPerPage, {L"一键解散", Needs::Document, Batch::On}, UngroupPerPage},
    {kPanelAutoPaginate, {L"自动分页", Needs::SeveralObjects, Batch::On}, AutoPaginate},
};

class QuickPanel : public ToolWindow {
public:
    QuickPanel() : ToolWindow({kQuickPanelDialog, L"FzDg"}) {}

private:
    // The loop does not stop at a match, so an id listed in two rows would run both actions.
    void OnClick(int id) override {
        if (id == kPanelVariableData) OpenVariableData();
        for (const PanelButton& button : kButtons)
            if (button.id == id) RunFramed(button.frame, button.action);
    }

    // For WM_CONTEXTMENU, wParam holds the handle of the window that was clicked, which is
    // compared with the button's. Other messages get an empty result, this one a 0.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) override {
        // This is how a right click on a button reaches its dialog.
        if (message != WM_CONTEXTMENU || HWND(wParam) != Control(kPanelAutoBleed)) return {};
        EditBleedSettings(*this);
        return 0;
    }
} QuickPanelWindow;

}  // namespace

void OpenQuickPanel() { QuickPanelWindow.Open(); }

}  // namespace brisel
