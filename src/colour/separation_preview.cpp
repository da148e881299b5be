// The window that shows the document ink by ink.
#include "colour/colour.h"
#include "colour/colour_rows.h"
#include "colour/ink_overlays.h"
#include "colour/open_windows.h"
#include "colour/overprint_tags.h"
#include "core/frame.h"
#include "core/module.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/colour.h"

namespace brisel {
namespace {

constexpr Frame kFrame{L"分色预览", Needs::Document, Batch::On};
constexpr wchar_t kOverprintKey[] = L"OvCK";

// A row's picture, in the order of the image list.
enum Eye { kShown, kHidden };

HIMAGELIST LoadEyes() {
    const int width = GetSystemMetrics(SM_CXSMICON), height = GetSystemMetrics(SM_CYSMICON);
    const HIMAGELIST eyes = ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, 2, 0);
    for (const int id : {kInkShownIcon, kInkHiddenIcon}) {
        const HICON icon =
            HICON(LoadImageW(ModuleInstance, MAKEINTRESOURCEW(id), IMAGE_ICON, width, height, 0));
        ImageList_AddIcon(eyes, icon);
        DestroyIcon(icon);
    }
    return eyes;
}

class SeparationPreview : public ToolWindow {
public:
    SeparationPreview() : ToolWindow({kPreviewDialog, L"SepDg"}) {}

private:
    void OnCreate() override {
        inks_.Attach(Control(kPreviewList), 163);
        // The list frees them.
        ListView_SetImageList(Control(kPreviewList), LoadEyes(), LVSIL_SMALL);
        Tick(kPreviewOverprintBox, Section().Integer(kOverprintKey, 1) != 0);
        OnClick(kPreviewRefreshButton);
    }

    void OnClick(int id) override {
        if (id == kPreviewRefreshButton) RunFramed(kFrame, [this] { RefreshSeparationPreview(); });
        if (id == kPreviewOverprintBox)
            RunFramed(kFrame, [] {
                CountHelperStep();
                BlackOverprintPreview(PreviewOverprintsBlack());
            });
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        if (message == WM_DESTROY) RemoveSeparationHelpers();
        if (const std::optional<int> row = inks_.ClickedRow(message, lParam)) ToggleInk(*row);
        if (inks_.IsNotice(message, lParam, NM_CLICK)) SetForegroundWindow(HostWindow);
        return inks_.PaintSwatches(message, lParam);
    }

    void OnClosing() override { Section().Write(kOverprintKey, Ticked(kPreviewOverprintBox)); }

    void RefreshSeparationPreview() {
        const int step = HelperStep();
        DeleteHelperLayer();
        layerBuilt_ = false;
        inks_.Show(ScanPlateColours(PreviewOverprintsBlack()));
        if (inks_.Colours().empty()) return;
        try {
            BuildHelperLayer(inks_.Colours(), step);
        } catch (const HostError&) {
            // Without the layer nothing would tell the tags as the preview's own when it closes.
            BlackOverprintPreview(false);
            throw;
        }
        layerBuilt_ = true;
    }

    void ToggleInk(int row) const {
        LVITEMW item{.mask = LVIF_IMAGE, .iItem = row};
        ListView_GetItem(Control(kPreviewList), &item);
        item.iImage = item.iImage == kShown ? kHidden : kShown;
        if (RunFramed(kFrame, [&] { ToggleInkOverlay(inks_.Colours()[row], item.iImage == kHidden); }))
            ListView_SetItem(Control(kPreviewList), &item);
    }

    // The preview leaves nothing to undo or redo. What the operator changed while it was open may hold its
    // first steps under theirs: then it takes its helpers out in a step of its own. An operator who has
    // deleted the layer keeps the black overprint.
    void RemoveSeparationHelpers() const {
        bool takenBack = false;
        const auto takeBack = [&] { takenBack = DocumentIsOpen() && TakeBackOwnSteps(); };
        if ((Attempt(takeBack) || Attempt(takeBack)) && takenBack) return;
        std::optional<UndoGroup> step;
        Insist([&] {
            if (DocumentIsOpen()) step.emplace(L"分色预览");
        });
        if (!step) return;
        bool tagsGo = !layerBuilt_;
        Insist([&] {
            tagsGo |= DeleteHelperLayer();
            if (tagsGo) BlackOverprintPreview(false);
        });
    }

    // While the last step is the preview's, it is undone; any other step is redone at once. True when the
    // preview's first step has been undone too.
    static bool TakeBackOwnSteps() {
        const IVGDocument document = ActiveDocument();
        int step = HelperStep();
        if (step == 0) return false;
        for (; step > 0; --step) {
            document.Undo();
            if (HelperStep() != step - 1) {
                document.Redo();
                return false;
            }
        }
        ForgetUndoneSteps(document);
        return true;
    }

    // A change empties the list of what could be redone; taken back within its group, it leaves no step.
    static void ForgetUndoneSteps(const IVGDocument& document) {
        const UndoGroup outer(L"分色预览");
        const IVGPage page = ActivePage();
        const std::wstring name = page.get_Name() + L" ";
        {
            const UndoGroup inner(L"分色预览");
            page.put_Name(name);
        }
        Insist([&] { document.Undo(); });
    }

    ColourRows inks_{{true, LVS_EX_GRIDLINES, 163, 145, 12}};
    bool layerBuilt_ = false;
} SeparationPreviewWindow;

}  // namespace

void OpenSeparationPreview() { SeparationPreviewWindow.Open(); }

void CloseSeparationPreview() { SeparationPreviewWindow.Destroy(); }

void RemovePreviewLeftovers() {
    if (SeparationPreviewWindow.IsOpen() || !DocumentIsOpen() || HelperStep() == 0) return;
    const UndoGroup step(L"分色预览");
    DeleteHelperLayer();
    BlackOverprintPreview(false);
}

bool PreviewOverprintsBlack() { return SeparationPreviewWindow.Ticked(kPreviewOverprintBox); }

void ShowInkSummary(const std::wstring& summary) {
    SeparationPreviewWindow.SetText(kInkSummaryLabel, summary);
}

}  // namespace brisel
