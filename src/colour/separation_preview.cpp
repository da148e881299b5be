// The window that shows the document ink by ink.
#include <map>
#include <vector>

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
// For the steps that follow the operator's own, which keep the selection.
constexpr Frame kQuietFrame{L"分色预览", Needs::Document, Batch::Off};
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

// Undoes the last step when it is one of the preview's, which lowered the preview's step by one; any
// other step is redone at once, and so is the step when the question fails. True for the preview's.
bool UndoOwnStep(const IVGDocument& document, int step) {
    document.Undo();
    bool own = false;
    const Finally redo([&] {
        if (!own) document.Redo();
    });
    own = HelperStep() == step - 1;
    return own;
}

// A change empties the list of what could be redone; taken back within its group, it leaves no step.
void ForgetUndoneSteps(const IVGDocument& document) {
    const UndoGroup outer(L"分色预览");
    const IVGPage page = ActivePage();
    const std::wstring name = page.get_Name() + L" ";
    {
        const UndoGroup inner(L"分色预览");
        page.put_Name(name);
    }
    Insist([&] { document.Undo(); });
}

class SeparationPreview : public ToolWindow {
public:
    SeparationPreview() : ToolWindow({kPreviewDialog, L"SepDg"}) {}

    // The operator changes the document while looking at it ink by ink, and the host tells of a change only
    // once it is made: so a step of theirs comes to lie on the preview's, and undoing it later would bring
    // the preview back. Each such step is therefore taken back together with the preview's steps under it
    // and made again as one step without the preview, named after the operator's; then the preview shows
    // the inks as they were, in a step of its own on top. An undo or redo among the preview's own steps
    // only sets the eyes and the box to what the document shows.
    void FollowChange() {
        if (!DocumentIsOpen()) return;
        const int step = HelperStep();
        const IVGDocument document = ActiveDocument();
        if (step == 0 && shown_ > 0 && LayerTakenAway(document)) return MergeOperatorsStep(document);
        if (step != shown_) return ShowStep(step);
        if (step == 0) return;
        if (!UndoOwnStep(document, step)) return MergeOperatorsStep(document);
        document.Redo();
    }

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
        Attempt([this] { Remember(); });
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        if (message == WM_DESTROY) {
            RemoveSeparationHelpers();
            shown_ = 0;
            looks_.clear();
        }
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

    void ToggleInk(int row) {
        LVITEMW item{.mask = LVIF_IMAGE, .iItem = row};
        ListView_GetItem(Control(kPreviewList), &item);
        item.iImage = item.iImage == kShown ? kHidden : kShown;
        if (RunFramed(kFrame, [&] { ToggleInkOverlay(inks_.Colours()[row], item.iImage == kHidden); }))
            ListView_SetItem(Control(kPreviewList), &item);
        Attempt([this] { Remember(); });
    }

    // What the window shows at each of the preview's steps in the document.
    struct Look {
        std::vector<int> eyes;
        bool overprint;
    };

    std::vector<int> Eyes() const {
        std::vector<int> eyes(ListView_GetItemCount(Control(kPreviewList)), kShown);
        for (int row = 0; row < int(eyes.size()); ++row) {
            LVITEMW item{.mask = LVIF_IMAGE, .iItem = row};
            ListView_GetItem(Control(kPreviewList), &item);
            eyes[row] = item.iImage;
        }
        return eyes;
    }

    void Remember() {
        shown_ = HelperStep();
        if (shown_ > 0) looks_[shown_] = {Eyes(), PreviewOverprintsBlack()};
    }

    // An undo or redo has led to another of the preview's steps, or past them all.
    void ShowStep(int step) {
        shown_ = step;
        const auto look = looks_.find(step);
        std::vector<int> eyes(ListView_GetItemCount(Control(kPreviewList)), kShown);
        if (look != looks_.end() && look->second.eyes.size() == eyes.size()) {
            eyes = look->second.eyes;
            Tick(kPreviewOverprintBox, look->second.overprint);
        }
        for (int row = 0; row < int(eyes.size()); ++row) {
            LVITEMW item{.mask = LVIF_IMAGE, .iItem = row, .iImage = eyes[row]};
            ListView_SetItem(Control(kPreviewList), &item);
        }
    }

    // The helpers have gone since the window last looked: either the operator undid the preview's first
    // step, which a redo gives back, or a step of theirs took the layer away, which an undo gives back. The
    // document is left as it was; true for the operator's step.
    bool LayerTakenAway(const IVGDocument& document) const {
        {
            // What could be redone is the preview's first step, or a step of the operator's undone with it.
            document.Redo();
            const Finally undo([&] { document.Undo(); });
            if (HelperStep() == 1) return false;
        }
        if (HelperStep() != shown_) return false;
        document.Redo();
        return true;
    }

    // The last step is the operator's, on the preview's steps since the layer was built.
    void MergeOperatorsStep(const IVGDocument& document) {
        int undone = 0;
        {
            // Whatever fails, the document is left as the operator made it.
            const Finally redo([&] {
                for (; undone > 0; --undone) document.Redo();
            });
            document.Undo();
            ++undone;
            if (HelperStep() != shown_) return;
            for (int step = shown_; step > 0; --step) {
                document.Undo();
                ++undone;
                if (HelperStep() != step - 1) return;
            }
            const UndoGroup merged(L"");
            for (; undone > 0; --undone) document.Redo();
            DeleteHelperLayer();
            BlackOverprintPreview(false);
        }
        looks_.clear();
        shown_ = 0;
        const std::vector<int> eyes = Eyes();
        RunFramed(kQuietFrame, [&] {
            BuildHelperLayer(inks_.Colours(), 0);
            layerBuilt_ = true;
            if (PreviewOverprintsBlack()) BlackOverprintPreview(true);
            for (int row = 0; row < int(eyes.size()); ++row)
                if (eyes[row] == kHidden) ToggleInkOverlay(inks_.Colours()[row], true);
            SetHelperStep(1);
        });
        Remember();
    }

    // The preview leaves nothing to undo or redo: each change the host tells of while it is open is moved
    // beneath its steps. A change it was not told of may hold its first steps under the operator's: then it
    // takes its helpers out in a step of its own. Where such a change took the layer away, the black
    // overprint is left as it is.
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
        for (; step > 0; --step)
            if (!UndoOwnStep(document, step)) return false;
        ForgetUndoneSteps(document);
        return true;
    }

    ColourRows inks_{{true, LVS_EX_GRIDLINES, 163, 145, 12}};
    bool layerBuilt_ = false;
    // The preview's last step in the document, as the window shows it; 0 without its layer.
    int shown_ = 0;
    std::map<int, Look> looks_;
} SeparationPreviewWindow;

}  // namespace

void OpenSeparationPreview() { SeparationPreviewWindow.Open(); }

void CloseSeparationPreview() { SeparationPreviewWindow.Destroy(); }

void FollowDocumentChange() {
    if (SeparationPreviewWindow.IsOpen()) return SeparationPreviewWindow.FollowChange();
    // Steps of the preview that were undone while it was open come back only by a redo, and nothing but
    // steps of the preview lies beyond them: they are undone again and forgotten. Helpers that the preview
    // did not leave on top are left for saving to take out.
    static int passedOver = 0;
    if (!DocumentIsOpen()) return;
    const int step = HelperStep();
    if (step == 0 || step == passedOver) return;
    const IVGDocument document = ActiveDocument();
    if (!UndoOwnStep(document, step)) {
        passedOver = step;
        return;
    }
    ForgetUndoneSteps(document);
}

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
