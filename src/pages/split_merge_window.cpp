#include "core/frame.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "pages/pages.h"
#include "pages/split_merge.h"
#include "res/pages.h"

#include <commctrl.h>

namespace brisel {
namespace {

// A click selects the whole count, ready to be typed over.
LRESULT CALLBACK MergeColumnsEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, MergeColumnsEditProc, id);
    if (message != WM_LBUTTONDOWN) return DefSubclassProc(edit, message, wParam, lParam);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    return 1;
}

class PageSplitMerge : public ToolWindow {
public:
    PageSplitMerge() : ToolWindow({kSplitMergeDialog, L"PageDg", OnClose::Hide}) {}

private:
    void OnCreate() override {
        SetWindowSubclass(Control(kMergeColumnsEdit), MergeColumnsEditProc, 0, 0);
        SetText(kMergeColumnsEdit, L"1");
        SetText(kMergeRowsEdit, L"1");
        SetText(kMergeGapEdit, L"10");
        for (const int id : {kSplitRowsRadio, kSpreadTwoObjectsRadio, kSplitFitBox}) Tick(id);
    }

    void OnClick(int id) override {
        switch (id) {
            case kSpreadTwoObjectsRadio:
            case kSpreadOneObjectRadio:
                Enable({kSpreadOverlapBox}, Ticked(kSpreadOneObjectRadio));
                Tick(kSpreadOverlapBox, Ticked(kSpreadOneObjectRadio));
                break;
            case kMergeGridBox:
                Enable({kMergeColumnsEdit, kMergeRowsEdit, kMergeGapEdit, kMergeGridButton}, Ticked(id));
                Enable({kPairSaddleButton, kPairInOrderButton}, !Ticked(id));
                break;
            case kSplitObjectsButton:
                RunFramed({L"拆分到页", Needs::Document, Batch::On}, [&] {
                    SplitObjectsToPages({Ticked(kSplitRowsRadio), Ticked(kSplitFitBox)});
                });
                break;
            case kSplitSpreadsButton:
                RunFramed({L"拆分对页"}, [&] { SplitSpreads(ReadSpreadSplit()); });
                break;
            case kPairSaddleButton:
                RunFramed({L"按骑马钉"}, [] { PairPagesIntoSpreads(SpreadOrder::SaddleStitch); });
                break;
            case kPairInOrderButton:
                RunFramed({L"按顺页码"}, [] { PairPagesIntoSpreads(SpreadOrder::Pages); });
                break;
            case kMergeGridButton: {
                const PageGrid grid{Count(kMergeColumnsEdit, kCount, L"合并页面的列数"),
                                    Count(kMergeRowsEdit, kCount, L"合并页面的行数"),
                                    Number(kMergeGapEdit, kOffset, L"合并页面的间距")};
                RunFramed({L"合并页面"}, [&] { MergePagesNUp(grid); });
            } break;
        }
    }

    void OnEnter(int id) override {
        if (id == kMergeColumnsEdit) FocusAfter(id);
    }

    // As many rows as put the whole document on one sheet.
    void OnKeyUp(int id) override {
        const int columns = ParseInteger(Text(id));
        if (id == kMergeColumnsEdit && columns >= 1 && DocumentIsOpen())
            SetNumber(kMergeRowsEdit, (PageCount() - 1) / columns + 1);
    }

    SpreadSplit ReadSpreadSplit() const {
        constexpr double kBleed = 3;
        return {Ticked(kSpreadTwoObjectsRadio),
                Ticked(kSpreadSaddleBox) ? SpreadOrder::SaddleStitch : SpreadOrder::Pages,
                Ticked(kSpreadOverlapBox) ? kBleed : 0};
    }
} PageSplitMergeWindow;

}  // namespace

void OpenPageSplitMerge() { PageSplitMergeWindow.Open(); }

}  // namespace brisel
