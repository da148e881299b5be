/*
 * Shows the window for finding similar shapes and turns its boxes into the options of
 * SelectSameCommand. A click is looked up in a table that gives each button its frame and mode;
 * the boxes are then read afresh, so no options are kept between clicks. FollowScope matches the
 * enabled boxes to the chosen page scope, and has to run after the first ticks and after each
 * change of scope.
 */
#include "core/frame.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/select.h"
#include "select/select.h"
#include "select/select_same.h"

namespace brisel {
namespace {

struct SameButton {
    int id;
    Frame frame;
    SelectSameMode mode;
};

// Reselecting asks for a document and no shape, because the last run's query stands in for the
// active shape. The other buttons read the active shape and need one.
constexpr SameButton kButtons[] = {
    {kSameSelectButton, {L"选取", Needs::Shape}, SelectSameMode::Select},
    {kSameReselectButton, {L"重选", Needs::Document}, SelectSameMode::Select},
    {kSameDeleteButton, {L"删除", Needs::Shape}, SelectSameMode::Delete},
    {kSameNoOutlineButton, {L"去边", Needs::Shape}, SelectSameMode::RemoveOutline},
    {kSameHideButton, {L"隐藏对象", Needs::Shape}, SelectSameMode::Hide},
};

// In the order of FoundOperation.
constexpr const wchar_t* kOperations[] = {L"无",       L"群组对象", L"解散对象", L"位移对象",
                                          L"旋转对象", L"删除对象", L"文本转曲", L"锁定对象",
                                          L"置到底层", L"置到顶层", L"转为CMYK", L"转为灰色"};

class SelectSame : public ToolWindow {
public:
    SelectSame() : ToolWindow({kSelectSameDialog, L"SelDg", OnClose::Hide, Drain::No}) {}

private:
    void OnCreate() override {
        // One radio from each of two sets: the pages to search, and whether odd pages, even pages
        // or both are acted on.
        for (const int id : {kSameThisPageRadio, kSameEveryPageRadio}) Tick(id);
        for (const int id : {kSameFirstPageEdit, kSameLastPageEdit}) SetText(id, L"1");
        for (const int id : {kSameUpEdit, kSameAcrossEdit, kSameAngleEdit}) SetText(id, L"0");
        SetChoices(kSameOperationCombo, kOperations);
        FollowScope();
    }

    void OnClick(int id) override {
        if (id == kSameAllPagesRadio || id == kSameThisPageRadio || id == kSameSomePagesRadio) FollowScope();
        // The boxes are read inside the lambda, so this happens when the frame runs the action and
        // not before.
        for (const SameButton& button : kButtons)
            if (button.id == id)
                RunFramed(button.frame,
                          [&] { SelectSameCommand(id == kSameReselectButton, button.mode, ReadOptions()); });
    }

    // A selection lies on one page, and only across pages do shapes share a position.
    void FollowScope() const {
        const bool thisPage = Ticked(kSameThisPageRadio);
        Enable({kSameSelectButton, kSameReselectButton}, thisPage);
        Enable({kSamePositionBox}, !thisPage);
        // A disabled box would still be read as ticked, and the position would then narrow a
        // search on one page to shapes lying where the reference lies.
        if (thisPage) Tick(kSamePositionBox, false);
        Enable({kSameFirstPageEdit, kSameLastPageEdit}, Ticked(kSameSomePagesRadio));
    }

    // Typed numbers are passed on without comparing them: 5 to 3 gets through here and is refused
    // by SelectSameCommand. The scope of this page gives the same number twice, such as 4 and 4.
    std::pair<int, int> ReadPages() const {
        if (Ticked(kSameAllPagesRadio)) return {1, PageCount()};
        if (Ticked(kSameSomePagesRadio))
            return {Count(kSameFirstPageEdit, kAnyNumber, L"页码"),
                    Count(kSameLastPageEdit, kAnyNumber, L"页码")};
        const int active = ActivePage().get_Index();
        return {active, active};
    }

    // The operation is the list position cast to FoundOperation, so entry 3 is Move, and a new
    // entry must go into both lists at the same place. The page flags are negations: the even
    // radio clears onOddPages, the odd radio clears onEvenPages, and with neither ticked both stay
    // true.
    SelectSameOptions ReadOptions() const {
        const auto [first, last] = ReadPages();
        return {.likeness = {.font = Ticked(kSameFontBox),
                             .fontSize = Ticked(kSameFontSizeBox),
                             .fill = Ticked(kSameFillBox),
                             .outlineColour = Ticked(kSameOutlineColourBox),
                             .outlineWidth = Ticked(kSameOutlineWidthBox),
                             .size = Ticked(kSameSizeBox),
                             .type = Ticked(kSameTypeBox),
                             .position = Ticked(kSamePositionBox)},
                .firstPage = first,
                .lastPage = last,
                .onSelected = {.operation = FoundOperation(Choice(kSameOperationCombo)),
                               .onOddPages = !Ticked(kSameEvenPagesRadio),
                               .onEvenPages = !Ticked(kSameOddPagesRadio),
                               .dx = Number(kSameAcrossEdit, kOffset, L"偏移← →"),
                               .dy = Number(kSameUpEdit, kOffset, L"偏移↑↓"),
                               .angle = Number(kSameAngleEdit, kAngle, L"角度")}};
    }
} SelectSameWindow;

}  // namespace

void OpenSelectSame() { SelectSameWindow.Open(); }

}  // namespace brisel
