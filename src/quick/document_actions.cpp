// The actions on the document as a whole: its guides, layers, views and history.
#include "core/frame.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {
namespace {

void MergeLayersOf(const IVGPage& page, const IVGLayers& layers) {
    std::vector<IVGLayer> ordinary;
    for (const IVGLayer& layer : layers)
        if (!layer.IsSpecial()) ordinary.push_back(layer);

    const IVGLayer merged = page.CreateLayer(L"Qzt_合并");
    for (const IVGLayer& layer : ordinary) {
        layer.put_Editable(true);
        layer.put_Visible(true);
    }
    page.get_Shapes().All().MoveToLayer(merged);
    for (const IVGLayer& layer : ordinary) layer.Delete();
    merged.Activate();
    merged.put_Name(L"图层 1");
}

// With the display frozen, a step of thousands of changes is not repainted change by change.
template <class Step>
void StepThroughHistory(Step step) {
    if (!DocumentIsOpen()) return;
    const Finally origin(ResetOrigin);
    const BatchMode batch;
    step(ActiveDocument());
}

}  // namespace

void ClearGuides() {
    const StartPage start;
    AllGuides().Delete();
}

// A page of one layer has nothing to merge and is not shown; the last page is active at the end all the same.
void MergeLayers() {
    IVGPage last;
    bool lastShown = false;
    for (const IVGPage& page : ActiveDocument().get_Pages()) {
        last = page;
        const IVGLayers layers = page.get_Layers();
        lastShown = layers.get_Count() >= 2;
        if (!lastShown) continue;
        ActivatePage(page);
        MergeLayersOf(page, layers);
    }
    if (last && !lastShown) ActivatePage(last);
}

// What lies on a hidden or locked layer, or is locked itself, stays where the operator left it.
void OffPageToDesktop() {
    ShapesOffPage(0, true).MoveToLayer(ActiveDocument().get_MasterPage().get_DesktopLayer());
}

void DeleteSavedViews() {
    const IVGViews views = ActiveDocument().get_Views();
    for (int last = views.get_Count(); last > 0; --last) views.get_Item(last).Delete();
}

void QuickUndo() {
    StepThroughHistory([](const IVGDocument& document) { document.Undo(); });
}

void QuickRedo() {
    StepThroughHistory([](const IVGDocument& document) { document.Redo(); });
}

}  // namespace brisel
