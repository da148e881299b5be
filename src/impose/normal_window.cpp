// The window of face-and-back imposition: automatic above, by hand below.
#include <set>

#include "colour/colour.h"
#include "core/collector.h"
#include "core/frame.h"
#include "core/list_view.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/strings.h"
#include "core/tool_window.h"
#include "impose/auto_imposition.h"
#include "impose/impose.h"
#include "impose/manual_imposition.h"
#include "impose/marks_window.h"
#include "res/impose.h"

namespace brisel {
namespace {

// The controls that say where the back goes; each half of the window has a set.
struct BackControls {
    // OnClick and ReadBackSide work on either set alike, so a control added to one half needs its
    // partner in the other.
    int ownPageBox, gapEdit, leftRightBox, headRadio, footRadio;
};

constexpr BackControls kAutoBack = {kAutoOwnPageBox, kAutoGapEdit, kAutoLeftRightBox, kAutoHeadRadio,
                                    kAutoFootRadio};
constexpr BackControls kManualBack = {kManualOwnPageBox, kManualGapEdit, kManualLeftRightBox,
                                      kManualHeadRadio, kManualFootRadio};

// The numbers that are given out, and the button whose caption is the next one.
struct Numbering {
    // Must contain an underscore: NumberIn cuts the tag from there on, and a tag without one would
    // make substr throw.
    std::wstring_view tag;
    // The button's caption is the counter itself. NamePiece reads it and ListNumber moves it on;
    // no other copy is kept.
    int list, button;
};

constexpr Numbering kFaces = {kFaceTag, kManualFaceList, kManualFaceButton};
constexpr Numbering kBacks = {kBackTag, kManualBackList, kManualBackButton};

constexpr int kPageColumn = 0, kCopiesColumn = 1;
constexpr int kNarrowColumn = 32, kWideColumn = 50;

bool IsNumbered(std::wstring_view name) { return Contains(name, kFaceTag) || Contains(name, kBackTag); }

// What follows the tag's "_F" or "_B".
std::wstring NumberIn(std::wstring_view name, const Numbering& side) {
    // A name that ends in "_F12" splits into what stands before and "12". A name without the mark
    // gives a single part, and so an empty number.
    const std::vector<std::wstring> parts = SplitString(name, side.tag.substr(side.tag.find(L'_')));
    return parts.size() > 1 ? parts[1] : L"";
}

// Tests the name before calling the work, so ClearAllNames leaves names that carry neither tag as
// they were.
template <class Work>
void ForEachNumberedPiece(Work work) {
    const auto ifNumbered = [&](const IVGShape& shape) {
        if (IsNumbered(shape.get_Name())) work(shape);
    };
    ForEachShapeInDocument(ifNumbered, Collect::PageWithGroups);
}

// The automatic half edits a list of pages and copies, which ReadAutoOptions turns into options
// for one run. The manual half keeps its state in the document, as tags and numbers in the shapes'
// names; the two list boxes mirror those names and RefreshNames rebuilds them. Closing destroys
// the window, so OnCreate sets the fields anew at each opening.
class NormalImposition : public ToolWindow {
public:
    NormalImposition() : ToolWindow({kNormalDialog, L"SpellDg", OnClose::Destroy, Drain::No}) {}

private:
    // Wraps the control's handle afresh on each call, because a reopened window has new controls.
    ListView PageList() const { return ListView(Control(kAutoPageList)); }

    void OnCreate() override {
        PageList().AddColumn(L"页", kNarrowColumn);
        PageList().AddColumn(L"拼版数", kWideColumn);
        PageList().SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        SetText(kAutoAcrossEdit, L"4");
        SetText(kAutoDownEdit, L"1");
        SetText(kAutoBleedEdit, L"3");
        for (const int id : {kAutoGapAcrossEdit, kAutoGapDownEdit, kAutoGapEdit, kManualGapEdit})
            SetText(id, L"0");
        Tick(kAutoOddEvenBox);
        for (const BackControls& back : {kAutoBack, kManualBack})
            for (const int id : {back.ownPageBox, back.leftRightBox, back.headRadio}) Tick(id);
    }

    void OnClick(int id) override {
        for (const BackControls& back : {kAutoBack, kManualBack}) {
            // The gap can be typed only while the back shares the page with the face.
            if (id == back.ownPageBox) Enable({back.gapEdit}, !Ticked(id));
            // The head and foot choice is shown only while the left-right box is off.
            if (id == back.leftRightBox) Show({back.headRadio, back.footRadio}, !Ticked(id));
        }
        switch (id) {
            case kAutoSetCopiesButton:
                RunFramed({L""},
                          [&] { PageList().SetCell(SelectedPageRow, kCopiesColumn, Text(kAutoCopiesEdit)); });
                break;
            case kAutoClearButton: RunFramed({L""}, [] {}); break;
            case kAutoRefreshButton:
                RunFramed({L""}, [&] { RefreshPageList(); });
                // ImposePages switches the button off after a successful run. A refreshed list
                // makes it usable again.
                Enable({kAutoImposeButton}, true);
                break;
            case kAutoImposeButton:
                RunFramed({L"自动拼版", Needs::Document, Batch::On}, [&] { ImposePages(); });
                break;
            case kManualFaceButton: NamePiece(kFaces); break;
            case kManualBackButton: NamePiece(kBacks); break;
            case kManualClearButton: RunFramed({L"清除命名", Needs::Shape}, [&] { ClearName(); }); break;
            case kManualRefreshButton:
                RunFramed({L"刷新", Needs::Document, Batch::On}, [&] { RefreshNames(); });
                break;
            case kManualClearAllButton:
                RunFramed({L"全部清除", Needs::Document, Batch::On}, [&] { ClearAllNames(); });
                break;
            case kManualImposeButton:
                RunFramed({L"拼版", Needs::Shape, Batch::On},
                          [&] { ManualImposition(ReadBackSide(kManualBack)); });
                break;
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        // The cast is harmless for other messages only because the pointer is not read until
        // WM_NOTIFY has been tested; keep that test first in the condition below.
        const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        if (message == WM_NOTIFY && click->hdr.idFrom == kAutoPageList && click->hdr.code == NM_CLICK &&
            click->iItem >= 0) {
            // Kept for the set-copies button, which is clicked later and needs to know the row. A
            // click beside the rows has an item of -1 and leaves the earlier choice alone.
            SelectedPageRow = click->iItem;
            SetText(kAutoCopiesEdit, PageList().Cell(SelectedPageRow, kCopiesColumn));
        }
        return {};
    }

    BackSide ReadBackSide(const BackControls& back) const {
        return {Ticked(back.ownPageBox), Ticked(back.leftRightBox), Ticked(back.headRadio),
                Number(back.gapEdit, kOffset, L"底面版间隔")};
    }

    // Takes everything from the controls in one go. The two counts and the gaps are checked with
    // their labels, while a negative bleed is quietly raised to 0.
    AutoImpositionOptions ReadAutoOptions() const {
        AutoImpositionOptions options{
            .grid = {Count(kAutoAcrossEdit, kAnyNumber, L"左右"), Count(kAutoDownEdit, kAnyNumber, L"上下"),
                     Number(kAutoGapAcrossEdit, kOffset, L"左右开位"),
                     Number(kAutoGapDownEdit, kOffset, L"上下开位")},
            .bleed = std::max(0.0, Number(kAutoBleedEdit, kOffset, L"出血")),
            .back = ReadBackSide(kAutoBack),
            .oddEven = Ticked(kAutoOddEvenBox),
            .marks = Ticked(kAutoMarksBox)};
        const ListView list = PageList();
        for (int row = 0, rows = list.RowCount(); row < rows; ++row) {
            const std::wstring text = list.Cell(row, kCopiesColumn);
            // A typed 0 and a text that is no number both parse to 0, so the whole text decides
            // between them: "3" gives 3, "0" gives 0, and an empty cell gives no value. The entry
            // is filed under the page number in the first column, not under the row.
            const int count = ParseInteger(text);
            options.copies[ParseInteger(list.Cell(row, kPageColumn))] =
                count != 0 || ParseWholeText(text) ? std::optional(count) : std::nullopt;
        }
        return options;
    }

    void ImposePages() const {
        const AutoImpositionOptions options = ReadAutoOptions();
        // Taken before the run, because AutoImposition can delete pages and still return false.
        const int pagesBefore = PageCount();
        const bool imposed = AutoImposition(options);
        if (imposed) Enable({kAutoImposeButton}, false);
        // Deleted blank pages make the list stale, also when the run was then refused.
        if (imposed || PageCount() != pagesBefore) RefreshPageList();
    }

    // A row for each face, up to the first imposed sheet.
    void RefreshPageList() const {
        // Up to 7 rows the copies column keeps its 50; from the eighth it shrinks to 32.
        constexpr int kRowsInView = 7;
        const ListView list = PageList();
        const bool oddEven = Ticked(kAutoOddEvenBox);
        // Holds back redrawing until the function returns, so the list is not seen empty or half
        // filled.
        const PausedRedraw paused(list.Handle());
        list.Clear();
        const IVGPages pages = ActiveDocument().get_Pages();
        const int pageCount = pages.get_Count();
        // The bound is tested before the name, so get_Item is not asked for a page past the last.
        // The first imposed sheet ends the loop, and pages behind it are not listed.
        for (int number = 1;
             number <= pageCount && !Contains(pages.get_Item(number).get_Name(), kSheetNameStart); ++number)
            if (IsFacePage(number, pageCount, oddEven)) list.AddRow({IntToString(number), L"1"});
        // The scroll bar needs room.
        ListView_SetColumnWidth(list.Handle(), kPageColumn, kNarrowColumn);
        ListView_SetColumnWidth(list.Handle(), kCopiesColumn,
                                list.RowCount() > kRowsInView ? kNarrowColumn : kWideColumn);
    }

    void ListNumber(const Numbering& side, int number) const {
        // SendMessageW returns after the list box has copied the text, so the temporary string
        // lives long enough.
        SendMessageW(Control(side.list), LB_ADDSTRING, 0, LPARAM(IntToString(number).c_str()));
        // Listing 4 makes the caption 5. The sum is done in double, so the largest int does not
        // overflow before ToInt sees it.
        SetText(side.button, IntToString(ToInt(number + 1.0)));
    }

    void EmptyList(const Numbering& side) const { SendMessageW(Control(side.list), LB_RESETCONTENT, 0, 0); }

    void NamePiece(const Numbering& side) const {
        // This runs without RunFramed, so it has to find out for itself whether a document is
        // open. No document and no active shape both end as an empty shape.
        const IVGShape piece = DocumentIsOpen() ? HostApp.get_ActiveShape() : IVGShape();
        // A piece that already has a number keeps it, and no number is used up.
        if (!piece || IsNumbered(piece.get_Name())) return;
        const int number = Count(side.button);
        SetOwnName(piece, std::wstring(side.tag) + IntToString(number));
        ListNumber(side, number);
    }

    void ClearName() const {
        const IVGShape piece = HostApp.get_ActiveShape();
        // Read before the name is emptied, since the number to take off the list is in it.
        const std::wstring name = OwnName(piece);
        SetOwnName(piece, L"");
        // Any other name is cleared as well, but has no entry in the lists.
        if (!IsNumbered(name)) return;
        const Numbering& side = Contains(name, kFaceTag) ? kFaces : kBacks;
        const HWND list = Control(side.list);
        // An exact match, so that 1 does not find 12; -1 starts the search at the top.
        const LRESULT entry =
            SendMessageW(list, LB_FINDSTRINGEXACT, -1, LPARAM(NumberIn(name, side).c_str()));
        // The caption is not turned back. With 1 to 5 given out, clearing 5 leaves the next number
        // at 6 until a refresh brings it to 5.
        if (entry != LB_ERR) SendMessageW(list, LB_DELETESTRING, entry, 0);
    }

    void RefreshNames() const {
        // One walk through the document gathers the names for both sides.
        std::vector<std::wstring> names;
        ForEachNumberedPiece([&](const IVGShape& piece) { names.push_back(piece.get_Name()); });
        for (const Numbering& side : {kFaces, kBacks}) {
            // The set drops duplicates and puts the numbers in numeric order. The order matters,
            // because the last call of ListNumber sets the caption: 7, 3, 3 and 1 are listed as 1,
            // 3, 7 and the next is 8.
            std::set<int> numbers;
            for (const std::wstring& name : names)
                if (Contains(name, side.tag)) numbers.insert(ParseInteger(NumberIn(name, side)));
            EmptyList(side);
            for (const int number : numbers) ListNumber(side, number);
        }
    }

    void ClearAllNames() const {
        ForEachNumberedPiece([](const IVGShape& piece) { SetOwnName(piece, L""); });
        for (const Numbering& side : {kFaces, kBacks}) {
            EmptyList(side);
            // The caption is set by hand, as no ListNumber call follows an emptied list here.
            SetText(side.button, L"1");
        }
    }

    // The row last clicked, counted from 0. Before a first click it stands for the top row.
    int SelectedPageRow = 0;
} NormalImpositionWindow;

}  // namespace

void OpenNormalImposition() {
    if (NormalImpositionWindow.IsOpen()) HideImpositionMarks();
    NormalImpositionWindow.Open();
}

}  // namespace brisel
