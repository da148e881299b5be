// The window that lists the document's colours, filters them and works on the ticked ones.
#include <algorithm>

#include "colour/colour.h"
#include "colour/colour_rows.h"
#include "colour/list_operations.h"
#include "colour/open_windows.h"
#include "core/frame.h"
#include "core/numbers.h"
#include "core/strings.h"
#include "core/tool_window.h"
#include "res/colour.h"

namespace brisel {
namespace {

// Shares its positions with kFilterSigns, as the number of the chosen entry picks the sign: entry
// 2, the RGB one, looks for "R:". A new filter needs an entry at the same place in both.
constexpr const wchar_t* kFilters[] = {L"所有色", L"PANTONE色", L"RGB色", L"Gray色", L"自定色", L"CMYK色"};
// What each of them looks for in a colour's name.
constexpr const wchar_t* kFilterSigns[] = {L"", L"PANTONE", L"R:", L"Gray", kCustomInkMark, L"C:"};

Frame ListAction(const wchar_t* name) { return {name, Needs::Document, Batch::On, L"*Docl"}; }

// A scan fills found_, and the filter copies the matching part of it into rows_. Filtering starts
// from the whole scan each time, so changing the filter needs no new scan. The buttons work on
// what rows_ shows, not on found_.
class DocumentColourFinder : public ToolWindow {
public:
    DocumentColourFinder() : ToolWindow({kFinderDialog, L"DoclDg"}) {}

private:
    void OnCreate() override {
        // The object outlives its window, so the last scan would otherwise still be there for the
        // filter behind an empty list.
        found_.clear();
        rows_.Attach(Control(kFinderList), 133);
        SetChoices(kFinderFilterCombo, kFilters);
        SetText(kFinderWidthEdit, L"0.1");
        Tick(kFinderTickAllBox);
        Tick(kFinderAllPagesBox);
    }

    void OnClick(int id) override {
        switch (id) {
            case kFinderScanButton: FillDocumentColourList(); break;
            case kFinderTickAllBox: rows_.TickAll(Ticked(id)); break;
            case kFinderWidthBox: Enable({kFinderWidthEdit}, Ticked(id)); break;
            case kFinderFillButton: Apply(Paint::Fill); break;
            case kFinderOutlineButton: Apply(Paint::Outline); break;
            case kFinderConvertButton:
                // The options are read while the lambda is made, before RunFramed is entered; the
                // ticked rows are read inside the run.
                RunFramed(ListAction(L"转为四色"), [this, options = ReadOptions()] {
                    ConvertListedColours(rows_.TickedColours(), options);
                });
                break;
            case kFinderOverprintButton:
                RunFramed(ListAction(L"叠印列表色"), [this, options = ReadOptions()] {
                    OverprintListedColours(rows_.TickedColours(), options);
                });
                break;
            case kFinderRestoreButton:
                // Goes by the tag that the list's overprint left on the shapes, so no row has to
                // be ticked and no scan made.
                RunFramed(ListAction(L"还原叠印"),
                          [options = ReadOptions()] { TakeListOverprintBack(options); });
                break;
            case kFinderSwatchesButton:
                RunFramed({L"生成色块", Needs::Document, Batch::On},
                          [this] { MakeColourSwatches(rows_.TickedColours(), Ticked(kFinderFitPageBox)); });
                break;
        }
    }

    void OnNotification(int id, int code) override {
        if (id == kFinderFilterCombo && code == CBN_SELCHANGE) FilterDocumentColourList();
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        // A click outside the rows keeps the earlier choice. The click is not answered here, so
        // the list still handles it and can set its check box.
        if (const std::optional<int> row = rows_.ClickedRow(message, lParam)) chosenRow_ = *row;
        return rows_.PaintSwatches(message, lParam);
    }

    // An outline width is read only while its box is ticked; without one, outlines keep the width
    // they have.
    ListOptions ReadOptions() const {
        return {.allPages = FinderCoversAllPages(),
                .outlineWidth = Ticked(kFinderWidthBox)
                                    ? std::optional(WholeNumber(kFinderWidthEdit, kOutlineWidth, L"轮廊宽度"))
                                    : std::nullopt,
                .overprintFills = Ticked(kFinderOverprintFillBox),
                .overprintOutlines = Ticked(kFinderOverprintOutlineBox)};
    }

    void FillDocumentColourList() {
        RunFramed({L"获取", Needs::Document, Batch::On}, [this] {
            found_ = ScanAllColours();
            Choose(kFinderFilterCombo, 0);
            // Setting a combo box from code sends no CBN_SELCHANGE, so the filter has to be run by
            // hand.
            FilterDocumentColourList();
        });
    }

    void FilterDocumentColourList() {
        const int filter = Choice(kFinderFilterCombo);
        // With no entry chosen the number is negative and would index outside kFilterSigns.
        if (filter < 0) return;
        ColourList kept;
        std::ranges::copy_if(found_, std::back_inserter(kept), [&](const ListedColour& colour) {
            return Contains(colour.name, kFilterSigns[filter]);
        });
        SetText(kFinderCountLabel, kept.empty() ? L"" : L"共" + IntToString(int(kept.size())) + L"个色");
        Enable({kFinderTickAllBox}, !kept.empty());
        // Comes after the count and the box above because it moves the list away. It sets every
        // row's tick from the box, so ticks made by hand do not survive a change of filter.
        rows_.Show(std::move(kept), Ticked(kFinderTickAllBox));
        rows_.FitNamesTo(found_.size());
    }

    // However many shapes are selected, one undo takes it back.
    void Apply(Paint paint) const {
        RunFramed({paint == Paint::Fill ? L"填充选择色" : L"轮廓选择色", Needs::Shape},
                  [&, options = ReadOptions()] {
                      // The row number may come from a longer list: after a click on row 9, a
                      // filter that leaves 4 colours makes this do nothing. An empty list is
                      // caught in the same way.
                      if (chosenRow_ < rows_.Colours().size())
                          ApplyChosenColour(rows_.Colours()[chosenRow_], paint, options);
                  });
    }

    ColourList found_;
    // Names are 133 wide for up to 12 rows and 115 from the 13th on. OnCreate passes the same 133
    // to Attach, so the two have to change together.
    ColourRows rows_{{true, LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT, 133, 115, 12}};
    // Until a row is clicked, the first colour counts as chosen.
    size_t chosenRow_ = 0;
} DocumentColourFinderWindow;

}  // namespace

void OpenDocumentColourFinder() { DocumentColourFinderWindow.Open(); }

// ReadOptions asks here too, so the window's own runs and other callers go by the same box.
bool FinderCoversAllPages() { return DocumentColourFinderWindow.Ticked(kFinderAllPagesBox); }

}  // namespace brisel
