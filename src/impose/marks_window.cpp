// The window of single and mixed imposition and of the printer's marks.
#include "impose/marks_window.h"

#include <ranges>

#include "core/frame.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/strings.h"
#include "core/tool_window.h"
#include "impose/impose.h"
#include "impose/marks.h"
#include "impose/step_and_repeat.h"
#include "res/impose.h"

namespace brisel {
namespace {

// A text field that is kept between sessions. RestoreSettings shows atFirst on a first opening,
// and later insteadOfZero when the stored text parses to 0.
struct StoredLength {
    int id;
    const wchar_t *key, *insteadOfZero, *atFirst;
};

// The offset is the one field whose two fallbacks differ: it starts at 3, but a 0 stored later
// stays 0. A length stored as 0 comes back as 3.
constexpr StoredLength kStoredLengths[] = {{kMarksLengthEdit, L"ln", L"3", L"3"},
                                           {kMarksOffsetEdit, L"off_L", L"0", L"3"},
                                           {kMarksBleedEdit, L"b_l", L"0", L"0"},
                                           {kMarksLineWidthEdit, L"br", L"0.1", L"0.1"}};

// A tick box or radio button that is kept between sessions. The default serves a first opening,
// and later a key that is missing.
struct StoredTick {
    int id;
    const wchar_t* key;
    bool byDefault = false;
};

// The bar radios have no default here, because RestoreSettings picks their side as a group on a
// first opening.
constexpr StoredTick kStoredTicks[] = {
    {kMarksDoubledBox, L"isYK"},        {kMarksCentredBox, L"zj"},         {kMarksOnePairBox, L"db", true},
    {kMarksCyanBox, L"cK", true},       {kMarksMagentaBox, L"mK", true},   {kMarksYellowBox, L"yK", true},
    {kMarksBlackBox, L"kK", true},      {kMarksFileNameBox, L"afn", true}, {kMarksDateBox, L"dt"},
    {kMarksGripperLeftRadio, L"ykL"},   {kMarksGripperTopRadio, L"ykT"},   {kMarksGripperRightRadio, L"ykR"},
    {kMarksGripperBottomRadio, L"ykB"}, {kMarksGroupBox, L"qzL", true},    {kMarksLayerBox, L"jxTc"},
    {kMarksBarLeftRadio, L"sB1"},       {kMarksBarRightRadio, L"sB2"},     {kMarksBarTopRadio, L"sB3"},
    {kMarksBarBottomRadio, L"sB4"},     {kMarksGripperBox, L"yKw"},        {kMarksFitPageBox, L"Sh"}};

// In the order of LayoutEdge.
using EdgeRadios = std::array<int, 4>;
// Indexed by int(edge), so a change to the order of LayoutEdge must be made here and in kBarRadios
// too.
constexpr EdgeRadios kGripperRadios = {kMarksGripperTopRadio, kMarksGripperRightRadio,
                                       kMarksGripperBottomRadio, kMarksGripperLeftRadio};
constexpr EdgeRadios kBarRadios = {kMarksBarTopRadio, kMarksBarRightRadio, kMarksBarBottomRadio,
                                   kMarksBarLeftRadio};

constexpr const wchar_t* kCrossTypes[] = {L"无", L"类型1"};
constexpr const wchar_t* kMarkReferences[] = {L"所选", L"边缘"};
// Positions in the two lists above. An entry put in front of either moves these numbers.
constexpr int kFirstCrossType = 1, kEdgeReference = 1;

// The fields themselves hold the state: each action reads them afresh into a PieceGrid, MarkStyle
// or CropMarkOptions. Closing only hides the window, so they live on until the next opening, and
// OnCreate fills them once for each window created.
class ImpositionMarks : public ToolWindow {
public:
    ImpositionMarks() : ToolWindow({kMarksDialog, L"MKDg", OnClose::Hide, Drain::No}) {}

    void FollowSelection(bool selectionPresent) const {
        // FillInCounts measures the page and the shape here without RunFramed around it, so the
        // unit is set first.
        SetMillimetres();
        Enable({kMarksSingleButton, kMarksMixedButton, kMarksDrawButton}, selectionPresent);
        FillInCounts();
    }

private:
    void OnCreate() override {
        // Without a settings file every key reads as missing: that is a first opening.
        RestoreSettings(Section());
        // Comes after RestoreSettings, so the gripper side starts at the bottom whatever was
        // stored.
        ChooseEdge(kGripperRadios, LayoutEdge::Bottom);
        SetChoices(kMarksCrossCombo, kCrossTypes, kFirstCrossType);
        SetChoices(kMarksReferenceCombo, kMarkReferences, kEdgeReference);
        // Needs the choice made above, as the picture follows the combo's index.
        ShowCrossType();
        for (const int id : {kMarksAcrossEdit, kMarksGapAcrossEdit, kMarksDownEdit, kMarksGapDownEdit})
            SetText(id, L"0");
    }

    void OnClick(int id) override {
        // The workers read the fields as they go: a value that is refused stops them before they start.
        if (id == kMarksSingleButton || id == kMarksMixedButton) ReadGrid();
        // The style is checked only when marks will be drawn, so a bad line width does not hold up
        // an imposition without marks.
        if (id == kMarksDrawButton ||
            ((id == kMarksSingleButton || id == kMarksMixedButton) && Ticked(kMarksAddBox)))
            ReadMarkStyle();
        switch (id) {
            case kMarksSingleButton:
                RunFramed({L"单一拼版", Needs::OneObject, Batch::On}, [&] {
                    // Counts again for the shape as it is now. It writes its result into the
                    // fields, so ReadGrid on the next line must come after it.
                    FillInCounts();
                    // Marks follow only a successful run. They go around the selection, which by
                    // then is the whole set of pieces.
                    if (SingleImposition(ReadGrid(), Ticked(kMarksFillPageBox))) AddMarksIfAsked();
                });
                break;
            case kMarksMixedButton:
                RunFramed({L"混合拼版", Needs::SeveralObjects, Batch::On}, [&] {
                    if (MixedImposition(ReadGrid())) AddMarksIfAsked();
                });
                break;
            case kMarksDrawButton:
                RunFramed({L"生成角线", Needs::Shape, Batch::On}, [&] { PlaceCropMarks(ReadMarkOptions()); });
                SaveMarksSettings();
                break;
        }
    }

    void OnNotification(int id, int code) override {
        if (id == kMarksCrossCombo && code == CBN_SELCHANGE) ShowCrossType();
    }

    void OnClosing() override { SaveMarksSettings(); }

    void ShowCrossType() const {
        const int type = Choice(kMarksCrossCombo);
        // Index 0 is the entry for no cross. An index outside the two entries passes 0 as the
        // picture.
        SetPicture(kMarksCrossPicture, type == kFirstCrossType ? kCrossBitmap
                                       : type == 0             ? kNoCrossBitmap
                                                               : 0);
    }

    // Fills in the two count fields when the box is ticked and exactly one object is selected;
    // otherwise what was typed stays. AutomaticCounts also sets LayoutRotation, which
    // SingleImposition reads later, so this call does more than change the fields.
    void FillInCounts() const {
        if (!Ticked(kMarksFillPageBox) || SelectionCount() != 1) return;
        // Of the grid that is read here, AutomaticCounts is after the gaps; the counts are what it
        // works out.
        const std::optional<PieceGrid> grid = AutomaticCounts(ReadGrid(), Ticked(kMarksKeepDirectionBox));
        if (!grid) return;
        SetText(kMarksAcrossEdit, IntToString(grid->across));
        SetText(kMarksDownEdit, IntToString(grid->down));
    }

    void AddMarksIfAsked() const {
        if (Ticked(kMarksAddBox)) PlaceCropMarks(ReadMarkOptions());
    }

    void ChooseEdge(const EdgeRadios& radios, LayoutEdge chosen) const {
        // Sets all four buttons, so a side ticked earlier is cleared along with choosing the new
        // one.
        for (const LayoutEdge edge : kLayoutEdges) Tick(radios[int(edge)], edge == chosen);
    }

    // The first ticked side in the order of kLayoutEdges, or none when no button is ticked.
    std::optional<LayoutEdge> ChosenEdge(const EdgeRadios& radios) const {
        for (const LayoutEdge edge : kLayoutEdges)
            if (Ticked(radios[int(edge)])) return edge;
        return {};
    }

    PieceGrid ReadGrid() const {
        // The counts pass as they are, even 0 or negative, because single and mixed imposition
        // have different rules for them and refuse on their own. The gaps are held to kOffset
        // here, under the label the user knows.
        return {ParseInteger(Text(kMarksAcrossEdit)), ParseInteger(Text(kMarksDownEdit)),
                Number(kMarksGapAcrossEdit, kOffset, L"左右开位"),
                Number(kMarksGapDownEdit, kOffset, L"上下开位")};
    }

    // Called once from OnClick to check the fields and again for the drawing itself, so it must
    // stay free of side effects on the window.
    MarkStyle ReadMarkStyle() const {
        MarkStyle style{.offset = Number(kMarksOffsetEdit, kOffset, L"偏移"),
                        .bleed = Number(kMarksBleedEdit, kOffset, L"出血"),
                        .crosses = Choice(kMarksCrossCombo) >= kFirstCrossType,
                        .centred = Ticked(kMarksCentredBox),
                        .onePair = Ticked(kMarksOnePairBox),
                        .inks = {Ticked(kMarksCyanBox), Ticked(kMarksMagentaBox), Ticked(kMarksYellowBox),
                                 Ticked(kMarksBlackBox)},
                        .wedges = Ticked(kMarksWedgesBox),
                        .barEdge = ChosenEdge(kBarRadios)};
        // A mark of no length or no width would not print.
        if (const double length = Number(kMarksLengthEdit, kOffset, L"线长"); length > 0)
            style.length = length;
        // The range reaches below 0 so that a typed 0 or -1 is not refused: it leaves the style's
        // own width in place. A width above kOutlineWidth.most is still out of range.
        if (const double width = Number(kMarksLineWidthEdit, {-kLargestPage, kOutlineWidth.most}, L"线粗");
            width > 0)
            style.lineWidth = width;
        // A bleed takes precedence over the box for doubled corners: with a bleed of 3 and the box
        // ticked, the copies are FirstTrim.
        if (style.bleed > 0)
            style.cornerCopies = CornerCopies::FirstTrim;
        else if (Ticked(kMarksDoubledBox))
            style.cornerCopies = CornerCopies::Doubled;
        // The gripper radios always hold a side, so the box decides whether it counts.
        if (Ticked(kMarksGripperBox)) style.gripperEdge = ChosenEdge(kGripperRadios);
        return style;
    }

    CropMarkOptions ReadMarkOptions() const {
        constexpr size_t kLongestNote = 127;
        return {.style = ReadMarkStyle(),
                .withFileName = Ticked(kMarksFileNameBox),
                .withDate = Ticked(kMarksDateBox),
                .note = Text(kMarksNoteCombo).substr(0, kLongestNote),
                .marked =
                    Choice(kMarksReferenceCombo) == kEdgeReference ? MarkedEdges::Touched : MarkedEdges::All,
                .ownLayer = Ticked(kMarksLayerBox),
                .grouped = Ticked(kMarksGroupBox),
                .fitPage = Ticked(kMarksFitPageBox)};
    }

    void RestoreSettings(const Settings& section) const {
        const bool firstOpening = section.Integer(L"T") == 0;
        // On a first opening a default tick wins over anything stored. Later the stored value
        // decides, and the default stands in for a missing key.
        for (const auto& [id, key, byDefault] : kStoredTicks)
            Tick(id, (firstOpening && byDefault) || section.Integer(key, byDefault) != 0);
        for (const auto& [id, key, insteadOfZero, atFirst] : kStoredLengths) {
            const std::wstring stored = section.Text(key);
            // For the length, a stored 5 is shown as 5 and a stored 0 as 3, while a first opening
            // shows 3 without looking at the stored text.
            SetText(id, firstOpening ? atFirst : ParseNumber(stored) == 0 ? insteadOfZero : stored);
        }
        if (firstOpening) ChooseEdge(kBarRadios, LayoutEdge::Left);

        // The latest note stands last, and is offered first.
        const std::vector<std::wstring> notes = SplitString(section.Text(L"注释"), L"|");
        // Holds pointers into the strings of notes, so notes must stay alive and unchanged until
        // SetChoices has run.
        std::vector<const wchar_t*> entries;
        for (const std::wstring& note : notes | std::views::reverse) entries.push_back(note.c_str());
        SetChoices(kMarksNoteCombo, entries);
    }

    // Runs after a drawing and on closing. Lengths are written as typed, without a check, and
    // RestoreSettings deals with a 0 when it reads them back.
    void SaveMarksSettings() const {
        StorePosition();
        const Settings section = Section();
        for (const StoredLength& length : kStoredLengths) section.Write(length.key, Text(length.id));
        for (const StoredTick& tick : kStoredTicks) section.Write(tick.key, Ticked(tick.id));
    }
} ImpositionMarksWindow;

}  // namespace

void OpenImpositionMarks() { ImpositionMarksWindow.Open(); }

void HideImpositionMarks() {
    if (ImpositionMarksWindow.IsOpen()) ShowWindow(ImpositionMarksWindow.Handle(), SW_HIDE);
}

void UpdateAutoLayoutCounts(bool selectionPresent) {
    if (ImpositionMarksWindow.IsOpen()) ImpositionMarksWindow.FollowSelection(selectionPresent);
}

}  // namespace brisel
