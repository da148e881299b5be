// The preflight window: it starts a run and shows the results.
#include "core/frame.h"
#include "core/list_view.h"
#include "core/messages.h"
#include "core/shapes.h"
#include "preflight/locator.h"
#include "preflight/preflight.h"
#include "preflight/report.h"
#include "preflight/scan.h"
#include "preflight/settings_window.h"
#include "res/preflight.h"

namespace brisel::preflight {
namespace {

// Locating runs outside the command frame, but after a failure it leaves the host as a batch command would.
void FinishAfterFailure() {
    // The body does no more than make and drop a BatchMode, whose coming and going is the whole
    // point of the call. Without an open document nothing is done.
    if (DocumentIsOpen()) RunFramed({L""}, [] { const BatchMode batch; });
}

// Data runs one way: a search fills results_, categories_ and rows_ are drawn from it, and the
// tree and the list refer to those by index. Rows carry pointers to findings, so rows_ is emptied
// before results_ is replaced.
class PreflightDialog : public ToolWindow {
public:
    PreflightDialog() : ToolWindow({kPreflightDialog, kSection, OnClose::Hide, Drain::No}) {}

private:
    HWND Tree() const { return Control(kPreflightTree); }
    ListView Details() const { return ListView(Control(kPreflightDetails)); }
    Zoom ChosenZoom() const { return Ticked(kPreflightZoomBox) ? Zoom::ToSelection : Zoom::Off; }

    void OnCreate() override {
        Details().AddColumn(L"文档名", 200);
        Details().SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
        SetWindowPos(Details().Handle(), nullptr, 0, 0, 221, 250, SWP_NOMOVE | SWP_NOZORDER);
        Tick(kPreflightThisPageRadio);
    }

    void OnClick(int id) override {
        if (id == kPreflightFindButton)
            RunFramed({L"印前检查", Needs::Document, Batch::On, L"Chk"}, [this] { RunPreflightSearch(); });
        if (id == kPreflightSettingsButton) {
            Close();
            OpenPreflightSettings(*this);
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        if (message != WM_NOTIFY) return {};
        switch (reinterpret_cast<NMHDR*>(lParam)->code) {
            case TVN_SELCHANGEDW: OnCategoryChosen(reinterpret_cast<NMTREEVIEWW*>(lParam)->itemNew); break;
            case LVN_ITEMCHANGED: OnRowChanged(*reinterpret_cast<NMLISTVIEW*>(lParam)); break;
            case LVN_GETDISPINFOW: SupplyRowText(reinterpret_cast<NMLVDISPINFOW*>(lParam)->item); break;
        }
        return {};
    }

    void RunPreflightSearch() {
        ClearResults();
        const CheckSettings settings = ReadCheckSettings(ChosenCornerFix());
        // A run that breaks off still shows what it has found.
        const Finally show([&] { ShowResults(); });
        LeavePowerClipEdit(ChosenZoom());
        ScanPages(Ticked(kPreflightAllPagesRadio), settings, results_);
        // Thrown after the scan so that the failure reaches the command frame, while the guard
        // above still fills the window on the way out.
        if (results_.incomplete) throw std::runtime_error("some shapes were not checked");
    }

    void ClearResults() {
        // Emptying the tree may move its selection, which must find nothing to show.
        categories_.clear();
        TreeView_DeleteAllItems(Tree());
        ShowRows({});
        results_ = {};
    }

    void ShowResults() {
        SetText(kPreflightSummary, SummaryText(results_));
        categories_ = BuildCategoryTree(results_);
        HTREEITEM parent = nullptr;
        for (size_t i = 0; i < categories_.size(); ++i) {
            Category& category = categories_[i];
            // Nested entries hang under the last entry that was not nested: in the order A, a, b,
            // B, both a and b go under A. Each item carries its index in categories_, so that list
            // must not change while the tree shows it.
            TVINSERTSTRUCTW insertion{category.nested ? parent : TVI_ROOT, TVI_LAST};
            insertion.item = {
                .mask = TVIF_TEXT | TVIF_PARAM, .pszText = category.text.data(), .lParam = LPARAM(i)};
            const HTREEITEM item = TreeView_InsertItem(Tree(), &insertion);
            // Expanding waits until a child has been inserted, as an item without children cannot
            // be expanded.
            if (category.nested)
                TreeView_Expand(Tree(), parent, TVE_EXPAND);
            else
                parent = item;
        }
    }

    void OnCategoryChosen(const TVITEMW& item) {
        if (!item.hItem || size_t(item.lParam) >= categories_.size()) return;
        ShowCategoryDetails(categories_[item.lParam]);
        EndEditing();
    }

    void ShowCategoryDetails(const Category& category) { ShowRows(DetailRows(results_, category)); }

    // The list holds no texts of its own, and asks for those of the rows in view.
    void ShowRows(std::vector<DetailRow> rows) {
        Details().Clear();
        // The rows are in place before the count is set, since the control may ask for their texts
        // as soon as it knows how many there are.
        rows_ = std::move(rows);
        ListView_SetItemCount(Details().Handle(), rows_.size());
    }

    void SupplyRowText(LVITEMW& item) const {
        // The buffer belongs to the control; lstrcpynW cuts a longer text to cchTextMax
        // characters, the closing null included.
        if ((item.mask & LVIF_TEXT) && size_t(item.iItem) < rows_.size())
            lstrcpynW(item.pszText, RowText(results_, rows_[item.iItem]).c_str(), item.cchTextMax);
    }

    void OnRowChanged(const NMLISTVIEW& change) const {
        // True when the row gains the selection; losing it, or a change of focus alone, does not
        // count. An index of -1, with which the control means all rows, becomes a huge size_t and
        // is turned away by the next test.
        const bool selected =
            (change.uChanged & LVIF_STATE) && (change.uNewState & ~change.uOldState & LVIS_SELECTED);
        if (!selected || size_t(change.iItem) >= rows_.size()) return;
        // A mended shape is found as well, where the fix has left it.
        const Finding* finding = rows_[change.iItem].finding;
        // A row without a finding has no shape to go to, so choosing it just closes the containers
        // that an earlier row opened.
        if (!finding) return EndEditing();
        if (Attempt([&] { SelectResultShape(results_, *finding, ChosenZoom()); }))
            return ShowActiveShape(ChosenZoom());
        ShowFailure(L"Daz");
        FinishAfterFailure();
    }

    void EndEditing() const {
        if (!Attempt([this] { LeavePowerClipEdit(ChosenZoom()); })) FinishAfterFailure();
    }

    Results results_;
    std::vector<Category> categories_;
    std::vector<DetailRow> rows_;
} PreflightCheckWindow;

}  // namespace
}  // namespace brisel::preflight

namespace brisel {

// The same window object serves every call, so the results of the last search stay in it until the
// next one clears them.
void OpenPreflightDialog() { preflight::PreflightCheckWindow.Open(); }

}  // namespace brisel
