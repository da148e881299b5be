// The window in which the operator ticks the inks that colour marks are to show.
#include "colour/colour.h"
#include "colour/colour_rows.h"
#include "core/tool_window.h"
#include "res/colour.h"

namespace brisel {
namespace {

class SpotColourChooser : public ToolWindow {
public:
    SpotColourChooser() : ToolWindow({kChooserDialog, nullptr, OnClose::Hide, Drain::No}) {}

private:
    void OnCreate() override {
        inks_.Attach(Control(kChooserList), 133);
        FillSpotColourChooser();
    }

    void OnClick(int id) override {
        if (id == kChooserRefreshButton) FillSpotColourChooser();
        if (id == kChooserAllButton) TickOrClearAll();
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        return inks_.PaintSwatches(message, lParam);
    }

    // Only the preview's own steps may give black its overprint: it takes them back when it closes.
    void FillSpotColourChooser() { inks_.Show(ScanPlateColours(false)); }

    void TickOrClearAll() const {
        const bool tick = Text(kChooserAllButton) == L"全选";
        SetText(kChooserAllButton, tick ? L"全消" : L"全选");
        inks_.TickAll(tick);
    }

    ColourRows inks_{{true, LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT, 188, 172, 12}};
} SpotColourChooserWindow;

}  // namespace

void OpenSpotColourChooser() { SpotColourChooserWindow.Open(); }

}  // namespace brisel
