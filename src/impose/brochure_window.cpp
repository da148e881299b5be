// The brochure window: it readies the pages for a binding, and works out the spine's width.
#include <algorithm>

#include "core/frame.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "impose/blank_pages.h"
#include "impose/impose.h"
#include "quick/quick.h"
#include "res/impose.h"

namespace brisel {
namespace {

// One row of the binding list. The count is kept as text because it goes unchanged into two edit
// fields; the flag decides whether the spine number box can be ticked.
struct BindingStyle {
    const wchar_t* name;
    const wchar_t* piecesPerSheet;
    bool spineNumbers = false;
};

// Serves twice: as the separator row within the list, and as the fallback when the combo box
// reports no choice. Choosing the separator therefore resets the fields just as having no choice
// does.
constexpr BindingStyle kNoBinding = {L"===============", L"4"};
// The combo box is filled in this order and its choice is used as an index here, so a row's place
// in the list and in the table are the same.
constexpr BindingStyle kBindings[] = {{L"胶装自反拼2P", L"2"},
                                      {L"胶装自反拼4P", L"2"},
                                      {L"胶装自反拼8P", L"4"},
                                      {L"胶装底面拼2P", L"2", true},
                                      {L"胶装底面拼4P", L"2", true},
                                      {L"胶装底面拼8P", L"4", true},
                                      kNoBinding,
                                      {L"骑马订自反拼4P", L"2"},
                                      {L"骑马订自反拼8P", L"4"},
                                      {L"骑马订底面拼2P", L"2"},
                                      {L"骑马订底面拼4P", L"2"},
                                      {L"骑马订底面拼8P", L"4"}};

// A caliper of 0 marks a row as a separator, so a real paper needs a value above it.
struct BrochurePaper {
    const wchar_t* name;
    // Of one sheet; the separator has none.
    double caliper;
};

constexpr BrochurePaper kPapers[] = {{L"250g双铜", 0.2},  {L"200g双铜", 0.18}, {L"157g双铜", 0.12},
                                     {L"128g双铜", 0.1},  {L"105g双铜", 0.08}, {L"========", 0},
                                     {L"150g双胶", 0.14}, {L"120g双胶", 0.12}, {L"100g双胶", 0.1},
                                     {L"80g双胶", 0.085}, {L"70g双胶", 0.075}};

constexpr std::pair<int, const wchar_t*> kFirstTexts[] = {
    {kBrochureFirstPageEdit, L"1"},   {kBrochureLastPageEdit, L"1"},  {kBrochureBleedEdit, L"3"},
    {kBrochureBindingEdgeEdit, L"0"}, {kBrochureSpacingEdit, L"0"},   {kBrochurePlateEdit, L"1"},
    {kBrochureCaliperEdit, L"0"},     {kBrochurePageCountEdit, L"0"}, {kBrochureCoversEdit, L"4"},
    {kBrochure8PagesEdit, L"2"},      {kBrochure4PagesEdit, L"4"},    {kBrochure2PagesEdit, L"8"},
    {kBrochureSpineText, L""}};

constexpr int kFirstTicks[] = {kBrochureAllPagesBox, kBrochureHasBleedBox, kBrochureGripperBox,
                               kBrochureMarksBox,    kBrochureFoldLineBox, kBrochureUprightGapBox,
                               kBrochureLevelGapBox, kBrochureCyanBox,     kBrochureMagentaBox,
                               kBrochureYellowBox,   kBrochureBlackBox,    kBrochureBlackTextBox,
                               kBrochureHeadRadio};

double SpineWidth(int pages, double caliper) {
    constexpr double kCoverAndGlue = 1.5;
    const int leaves = pages / 2;
    return RoundTo(leaves * caliper, 1) + kCoverAndGlue;
}

// Makes each page one group, and offers to delete those that are blank.
void BlankPageCheck() {
    // Kept because the walk below works on the active page and so moves away from the operator's.
    const int start = ActivePage().get_Index();
    std::wstring blank;
    ForEachPage([&](int number) {
        // Grouping doubles as the test: a page that yields no group is listed as blank. The other
        // pages are grouped by then, and stay so even when the operator declines the deletion.
        if (!ActivePage().get_Shapes().All().Group()) blank += L"[" + IntToString(number) + L"]";
    });
    if (blank.empty() || !Confirm(L"以下页面是空白页" + blank, kPromptCaption, Buttons::YesNo)) return;
    RemoveBlankPages();
    // Deletion can leave fewer pages than the old index: from page 5 of 5 with two pages gone,
    // page 3 is shown.
    ActivatePage(PageAt(std::min(start, PageCount())));
}

class BrochureImposition : public ToolWindow {
public:
    BrochureImposition() : ToolWindow({kBrochureDialog, L"BookSpDg", OnClose::Hide, Drain::No}) {}

private:
    void OnCreate() override {
        for (const auto& [id, text] : kFirstTexts) SetText(id, text);
        for (const int id : kFirstTicks) Tick(id);
        Offer(kBrochureBindingCombo, kBindings);
        Offer(kBrochurePaperCombo, kPapers);
    }

    void OnClick(int id) override {
        if (id != kBrochureAutomaticBox) return;
        // All pages can be ticked only while automatic is off. The tick is cleared on both
        // changes, so an old one does not come back when the box is enabled again.
        Enable({kBrochureAllPagesBox}, !Ticked(id));
        Tick(kBrochureAllPagesBox, false);
    }

    void OnNotification(int id, int code) override {
        if (code != CBN_SELCHANGE) return;
        const int chosen = Choice(id);
        // No choice is a negative index, which must not reach the table. For the binding it falls
        // back to the separator's values; for the paper nothing happens.
        if (id == kBrochureBindingCombo) ChangeBinding(chosen < 0 ? kNoBinding : kBindings[chosen]);
        if (id == kBrochurePaperCombo && chosen >= 0) ChangePaper(kPapers[chosen]);
    }

    void OnKeyUp(int id) override {
        if (id == kBrochurePageCountEdit) ShowSpine();
    }

    // Works for both tables, as it needs only a name in each entry. The list starts with nothing
    // chosen.
    void Offer(int combo, const auto& table) const {
        std::vector<const wchar_t*> names;
        for (const auto& entry : table) names.push_back(entry.name);
        SetChoices(combo, names, -1);
    }

    // The fields are set even without a document; only the page count and the work on the pages
    // need one. Clearing the tick along with disabling the spine number box keeps a hidden choice
    // from outliving its binding.
    void ChangeBinding(const BindingStyle& binding) const {
        Tick(kBrochureAllPagesBox, false);
        for (const int id : {kBrochureFirstPageEdit, kBrochurePlateEdit}) SetText(id, L"1");
        for (const int id : {kBrochureCoversEdit, kBrochure4PagesEdit}) SetText(id, binding.piecesPerSheet);
        Enable({kBrochureSpineNumberBox}, binding.spineNumbers);
        if (!binding.spineNumbers) Tick(kBrochureSpineNumberBox, false);
        if (!DocumentIsOpen()) return;
        SetText(kBrochureLastPageEdit, IntToString(PageCount()));
        // Guides, groups and deleted pages come back with one undo.
        const UndoGroup step(L"画册拼版");
        ClearGuides();
        BlankPageCheck();
    }

    void ChangePaper(const BrochurePaper& paper) const {
        SetNumber(kBrochureCaliperEdit, paper.caliper);
        // A separator is no paper, so the choice is dropped again. Its caliper of 0 is already in
        // the field, which makes the spine text below come out empty.
        if (paper.caliper == 0) Choose(kBrochurePaperCombo, -1);
        if (DocumentIsOpen()) SetText(kBrochurePageCountEdit, IntToString(PageCount()));
        ShowSpine();
    }

    // Reads the fields, not the paper table, so a caliper or page count that was typed in counts
    // as well. Without a positive caliper the text is cleared, since the allowance alone would
    // otherwise show as a spine of 1.5 mm.
    void ShowSpine() const {
        const double caliper = Number(kBrochureCaliperEdit);
        const double width = SpineWidth(ParseInteger(Text(kBrochurePageCountEdit)), caliper);
        SetText(kBrochureSpineText, caliper > 0 ? L"书脊" + DoubleToString(width) + L" mm" : L"");
    }
} BrochureImpositionWindow;

}  // namespace

void OpenBrochureImposition() { BrochureImpositionWindow.Open(); }

}  // namespace brisel
