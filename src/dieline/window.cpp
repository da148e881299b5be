// The die-line window: it keeps its options consistent with one another, and shows the chosen structure.
#include <algorithm>

#include "core/frame.h"
#include "core/tool_window.h"
#include "dieline/dieline.h"
#include "dieline/dimension_defaults.h"
#include "dieline/generator.h"
#include "res/dieline.h"

namespace brisel {
namespace {

// In the order of BoxType.
constexpr const wchar_t* kTypes[] = {L"普通盒", L"平口箱"};
// The chosen entry's text, not its position, becomes the `material` parameter, so the wording of
// an entry counts as well as its place.
constexpr const wchar_t* kMaterials[] = {L"250G卡纸", L"350G卡纸", L"400G卡纸", L"单坑", L"双坑"};
// Counted from zero: 3 is 单坑.
constexpr int kUsualMaterial = 3;

// What OnCreate fills in. Some fields are overwritten later: the gap between rows, the bottom
// tab's depth and others follow the type or structure that is chosen.
constexpr std::pair<int, double> kDefaults[] = {
    {kDieAcrossEdit, 2},       {kDieGapAcrossEdit, 0},     {kDieDownEdit, 4},       {kDieGapDownEdit, 5},
    {kDieNarrowTuckEdit, 90},  {kDieLockMarginEdit, 23},   {kDieLengthEdit, 180},   {kDieWidthEdit, 50},
    {kDieHeightEdit, 210},     {kDieDustFlapEdit, 35},     {kDieGlueEdit, 20},      {kDieTuckEdit, 20},
    {kDieBottomDepthEdit, 20}, {kDieBottomWidthEdit, 130}, {kDieLockDepthEdit, 20}, {kDieLockWidthEdit, 40},
};

// One row per structure. Where a structure has no picture for a state, its plain one is repeated,
// so every lookup finds something to show.
struct Previews {
    int plain, locked, covered, withHandle;
};

// In the order of Structure.
constexpr Previews kPreviews[] = {
    {kDieTuckBoth, kDieTuckBothLocked, kDieTuckBoth, kDieTuckBoth},
    {kDieLockBottom, kDieLockBottomLocked, kDieLockBottomCover, kDieLockBottomHandle},
    {kDieFlatBottom, kDieFlatBottomLocked, kDieFlatBottomCover, kDieFlatBottomHandle},
    {kDieHalfFlaps, kDieHalfFlaps, kDieHalfFlapsCover, kDieHalfFlapsHandle},
    {kDieFullFlaps, kDieFullFlaps, kDieFullFlapsCover, kDieFullFlapsHandle},
};

// The class has no fields of its own: the controls hold the options, and each method reads them
// afresh. The Follow methods therefore have to leave ticks, enabled states and visible fields in
// agreement, because the next reader sees only those.
class PackagingDieLine : public ToolWindow {
public:
    PackagingDieLine() : ToolWindow({kDieLineDialog, L"dieCutDg", OnClose::Hide, Drain::No}) {}

private:
    void OnCreate() override {
        for (const auto& [id, value] : kDefaults) SetNumber(id, value);
        for (const int id : {kDieNormalRadio, kDieOutsideBox, kDieStaggeredRadio, kDieSecondStructureRadio,
                             kDieSingleLockRadio})
            Tick(id);
        SetChoices(kDieTypeCombo, kTypes);
        SetChoices(kDieMaterialCombo, kMaterials, kUsualMaterial);
        // The folding carton with the second structure, as ticked above. It is written out here
        // instead of being looked up by ShowPreview, so a change to the initial ticks needs a
        // matching change here.
        SetPicture(kDiePreviewPicture, kDieLockBottom);
    }

    void OnClick(int id) override {
        switch (id) {
            case kDieGenerateButton: return Generate();
            case kDieSimpleRadio:
            case kDieNormalRadio:
            case kDieCorrectedRadio: return Show({kDieOutsideBox}, id == kDieCorrectedRadio);
            case kDieSafetyLockBox:
                FollowSafetyLock();
                // The safety lock box is disabled while a slotted carton is shown, so a click on
                // it is taken to mean a folding carton.
                return ShowPreview(BoxType::FoldingCarton, Ticked(kDieSafetyLockBox), false);
            case kDieSingleLockRadio:
            case kDieDoubleLockRadio:
                SuggestLockPlaces(*this);
                return EnableLockPlaces(id == kDieDoubleLockRadio);
            case kDieCoverBox: FollowCover(); break;
            case kDieHandleBox: break;
            case kDieFirstStructureRadio: FollowFirstStructure(); break;
            case kDieSecondStructureRadio:
            case kDieThirdStructureRadio: FollowOtherStructure(id); break;
            default: return;
        }
        // This comes after the controls have followed the click, because following can change the
        // very ticks read here: FollowFirstStructure, for one, clears a folding carton's cover. If
        // the typed text names no type, the last picture stays.
        if (const auto type = ShownType())
            ShowPreview(*type, Ticked(kDieSafetyLockBox), Ticked(kDieCoverBox));
    }

    void OnNotification(int id, int code) override {
        if (id != kDieTypeCombo || code != CBN_SELCHANGE) return;
        // The list's text still shows the type before.
        if (const auto type = ChosenType()) FollowType(*type);
    }

    void OnKeyUp(int id) override {
        if (const auto type = ShownType(); type && IsDimensionEdit(id)) FollowDimension(*this, *type, id);
    }

    void OnEnter(int id) override {
        if (IsDimensionEdit(id)) FocusAfter(id);
    }

    // The type list can be typed into: both of these may then be nothing.
    std::optional<BoxType> ChosenType() const {
        const int place = Choice(kDieTypeCombo);
        return place < 0 ? std::nullopt : std::optional(BoxType(place));
    }

    std::optional<BoxType> ShownType() const {
        // Only an exact match counts. The place found is the enum's value: 平口箱 is at 1 and gives
        // BoxType(1).
        const auto found = std::ranges::find(kTypes, Text(kDieTypeCombo));
        return found == std::end(kTypes) ? std::nullopt : std::optional(BoxType(found - kTypes));
    }

    // Works from its argument, since the list's text is still the old one. FollowCover,
    // FollowFirstStructure and FollowOtherStructure ask ShownType, and if called from here would
    // act for the previous type.
    void FollowType(BoxType type) const {
        const bool folding = type == BoxType::FoldingCarton;
        ShowBoxControls(folding);
        SetChoices(kDieMaterialCombo, kMaterials, kUsualMaterial);
        SuggestDustFlap(*this);
        TickOne(kDieFirstStructureRadio, kDieThirdStructureRadio,
                folding ? kDieSecondStructureRadio : kDieFirstStructureRadio);
        TickOne(kDieSingleLockRadio, kDieDoubleLockRadio, kDieSingleLockRadio);
        Enable({kDieCoverBox}, true);
        Enable({kDieSafetyLockBox, kDieDustFlapEdit}, folding);
        OfferNesting(folding);
        if (folding) {
            // Replaces a gap already typed: with the default values it goes from 5 to the tuck's
            // 20.
            SetNumber(kDieGapDownEdit, Number(kDieTuckEdit));
        } else {
            Tick(kDieSafetyLockBox, false);
            FollowSafetyLock();
            // OfferNesting has just ticked the straight arrangement. A cover that is still ticked
            // makes the turned ones available again, but does not select one.
            Enable({kDieInterlockedRadio, kDieStaggeredRadio}, Ticked(kDieCoverBox));
        }
        ShowPreview(type, false, Ticked(kDieCoverBox));
    }

    // The same radio buttons serve both types under different captions, and ReadStructure gives
    // them their meaning. The third belongs to folding cartons alone.
    void ShowBoxControls(bool folding) const {
        SetText(kDieFirstStructureRadio, folding ? L"上下双插" : L"上下半平");
        SetText(kDieSecondStructureRadio, folding ? L"上插下扣" : L"上下全平");
        Show({kDieThirdStructureRadio, kDieTuckLabel, kDieTuckEdit}, folding);
        ShowBottomTab(folding);
    }

    // Reads the box itself, so code that changes the tick must do so before calling this.
    void FollowSafetyLock() const {
        const bool locked = Ticked(kDieSafetyLockBox);
        Show({kDieFingerNotchBox}, locked);
        Enable({kDieLockDepthEdit, kDieLockWidthEdit}, locked);
    }

    // A cover is always locked.
    void FollowCover() const {
        // An empty ShownType compares unequal to any type, so unknown text is handled here like a
        // folding carton.
        const bool cover = Ticked(kDieCoverBox), slotted = ShownType() == BoxType::SlottedCarton;
        Tick(kDieSafetyLockBox, cover);
        Enable({kDieSafetyLockBox}, !slotted);
        FollowSafetyLock();
        Enable({kDieHandleBox, kDieSecondTuckBox}, cover);
        EnableLockPlaces(cover);
        if (slotted) OfferNesting(cover);
        Tick(kDieHandleBox);
    }

    void FollowFirstStructure() const {
        // A folding carton with a lid at each end gets no choice, as Rows lays it out straight
        // whatever is asked for.
        OfferNesting(ShownType() == BoxType::SlottedCarton && Ticked(kDieCoverBox));
        if (ShownType() != BoxType::FoldingCarton) return;
        // DrawTuckEndCarton returns before it reaches DrawCover for this structure, so the option
        // is cleared as well as disabled.
        Tick(kDieCoverBox, false);
        Enable({kDieCoverBox, kDieHandleBox, kDieSecondTuckBox}, false);
        EnableLockPlaces(false);
        Enable({kDieSafetyLockBox}, true);
        ShowBottomTab(false);
    }

    void FollowOtherStructure(int radio) const {
        const bool cover = Ticked(kDieCoverBox);
        Enable({kDieCoverBox}, true);
        Enable({kDieHandleBox, kDieSecondTuckBox}, cover);
        EnableLockPlaces(Ticked(kDieDoubleLockRadio));
        OfferNesting(cover || ShownType() != BoxType::SlottedCarton);
        const bool flatBottom = radio == kDieThirdStructureRadio;
        // The second radio is shared, and a slotted carton has no bottom tab to set up. The third
        // needs no such test.
        if (!flatBottom && ShownType() != BoxType::FoldingCarton) return;
        ShowBottomTab(true);
        // Each click replaces a typed depth: 10 for a flat bottom, and for a lock bottom the
        // tuck's own text, 20 by default.
        SetText(kDieBottomDepthEdit, flatBottom ? L"10" : Text(kDieTuckEdit));
    }

    // Turning rows only saves board where one end of the blank has a lid that stands out.
    void OfferNesting(bool on) const {
        // Disabling alone would not do: ReadLayout looks at the ticks whether or not their buttons
        // are enabled, so the tick has to move too.
        Enable({kDieInterlockedRadio, kDieStaggeredRadio}, on);
        TickOne(kDieStraightRadio, kDieStaggeredRadio, on ? kDieStaggeredRadio : kDieStraightRadio);
    }

    void EnableLockPlaces(bool on) const { Enable({kDieNarrowTuckEdit, kDieLockMarginEdit}, on); }

    void ShowBottomTab(bool on) const {
        Show({kDieBottomDepthLabel, kDieBottomDepthEdit, kDieBottomWidthLabel, kDieBottomWidthEdit}, on);
    }

    // Clears every other button whose id lies from `first` to `last`, so a group's ids must be
    // consecutive. It raises no click: OnClick does not run, and the caller has to update whatever
    // depends on the choice.
    void TickOne(int first, int last, int chosen) const { CheckRadioButton(Handle(), first, last, chosen); }

    // A cover outranks a lock, and the handle counts only with a cover. A lock bottom with all
    // three shows kDieLockBottomHandle.
    void ShowPreview(BoxType type, bool locked, bool cover) const {
        const Previews& previews = kPreviews[int(ReadStructure(type))];
        const int covered = Ticked(kDieHandleBox) ? previews.withHandle : previews.covered;
        SetPicture(kDiePreviewPicture, cover ? covered : locked ? previews.locked : previews.plain);
    }

    void Generate() const {
        const auto type = ChosenType();
        const std::optional<DieLineParameters> parameters =
            type ? std::optional(ReadParameters(*type)) : std::nullopt;
        const std::optional<DieLineLayout> layout = ReadLayout();
        RunFramed({L"生成刀线"}, [&] {
            if (!parameters) return;
            // On a folding carton the lock box can be cleared while the cover stays ticked. The
            // parameters are already read, so this corrects only the window; DrawCover cuts its
            // locks without asking for `safetyLock`.
            if (parameters->cover && !parameters->Simple()) Tick(kDieSafetyLockBox);
            GenerateDieLine(*parameters, layout);
        });
    }

    // The type is asked first because the radios are shared: the second means FullFlaps on a
    // slotted carton and LockBottom on a folding one.
    Structure ReadStructure(BoxType type) const {
        const bool first = Ticked(kDieFirstStructureRadio);
        if (type == BoxType::SlottedCarton) return first ? Structure::HalfFlaps : Structure::FullFlaps;
        if (first) return Structure::TuckBothEnds;
        return Ticked(kDieThirdStructureRadio) ? Structure::FlatBottom : Structure::LockBottom;
    }

    // The outside box keeps its tick while hidden, so it is consulted only in the corrected mode.
    DrawingMode ReadMode() const {
        if (Ticked(kDieSimpleRadio)) return DrawingMode::Simple;
        if (!Ticked(kDieCorrectedRadio)) return DrawingMode::Normal;
        return Ticked(kDieOutsideBox) ? DrawingMode::CorrectedOutside : DrawingMode::Corrected;
    }

    // Hidden and disabled fields are read too. A slotted carton's cover needs the tuck's depth,
    // for instance, although ShowBoxControls hides that field. The initialisers must stay in the
    // order of the struct's members.
    DieLineParameters ReadParameters(BoxType type) const {
        return {.structure = ReadStructure(type),
                .mode = ReadMode(),
                .material = Text(kDieMaterialCombo),
                .length = Number(kDieLengthEdit, kSide, L"长"),
                .width = Number(kDieWidthEdit, kSide, L"宽"),
                .height = Number(kDieHeightEdit, kSide, L"高"),
                .dustFlapDepth = Number(kDieDustFlapEdit, kOffset, L"翼仔"),
                .typedGlueWidth = Number(kDieGlueEdit, kOffset, L"粘位"),
                .tuckDepth = Number(kDieTuckEdit, kOffset, L"插口"),
                .bottomTabDepth = Number(kDieBottomDepthEdit, kOffset, L"扣底 H"),
                .bottomTabWidth = Number(kDieBottomWidthEdit, kOffset, L"扣底 W"),
                .lockDepth = Number(kDieLockDepthEdit, kOffset, L"锁扣 H"),
                .lockWidth = Number(kDieLockWidthEdit, kOffset, L"锁扣 W"),
                .narrowTuckWidth = Number(kDieNarrowTuckEdit, kOffset, L"位置"),
                .lockMargin = Number(kDieLockMarginEdit, kOffset, L"插口大小"),
                .safetyLock = Ticked(kDieSafetyLockBox),
                .fingerNotch = Ticked(kDieFingerNotchBox),
                .doubleLock = Ticked(kDieDoubleLockRadio),
                .cover = Ticked(kDieCoverBox),
                .handle = Ticked(kDieHandleBox),
                .secondTuck = Ticked(kDieSecondTuckBox)};
    }

    // Nothing means a single die line that is not imposed.
    std::optional<DieLineLayout> ReadLayout() const {
        if (!Ticked(kDieImposeBox)) return {};
        const Arrangement arrangement = Ticked(kDieStaggeredRadio)     ? Arrangement::Staggered
                                        : Ticked(kDieInterlockedRadio) ? Arrangement::Interlocked
                                                                       : Arrangement::Straight;
        // If either count is zero or less, Copies() is 0: ImposeDieLine's loops do not run, so
        // nothing is divided by `down` and only the original goes into the group.
        return DieLineLayout{
            arrangement, Count(kDieAcrossEdit, kAnyNumber, L"左右"), Count(kDieDownEdit, kAnyNumber, L"上下"),
            Number(kDieGapAcrossEdit, kOffset, L"左右开位"), Number(kDieGapDownEdit, kOffset, L"上下开位")};
    }
} PackagingDieLineWindow;

}  // namespace

void OpenDieCutDialog() { PackagingDieLineWindow.Open(); }

}  // namespace brisel
