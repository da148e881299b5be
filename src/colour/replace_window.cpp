// The replace-colour window: its two colours, the ways to set them, and the last five replacements.
#include "colour/colour.h"
#include "colour/colour_objects.h"
#include "colour/colour_rows.h"
#include "colour/replacement.h"
#include "colour/shape_colours.h"
#include "core/frame.h"
#include "core/pick.h"
#include "core/strings.h"
#include "core/tool_window.h"
#include "res/colour.h"

namespace brisel {
namespace {

// Lets the operator set a find colour and a replacement, then hands both with the ticked options
// to ReplaceColourInScope. Pickers, eyedroppers, list rows and recent boxes lead to Set, which
// writes the shared colour objects and redraws the swatch. Repainting sends WM_CTLCOLORSTATIC, and
// SwatchBrush answers it from those same objects, so a colour has to change before its swatch is
// repainted. An empty caption marks a side that has not been set, and the replace and swap steps
// depend on that mark.
constexpr const wchar_t* kScopes[] = {L"整个文档", L"当前页面", L"活跃图层", L"当前选择"};
// Taken from the array, so the id range, the wrap in Remember and the storage keep one length.
// RecentReplacementColours is indexed with the same slots and must be no shorter.
constexpr int kRecentSlots = std::tuple_size_v<decltype(RecentFindColours)>;

// The colour to find, or the one to put in its place.
struct Side {
    // References to the shared objects, not copies: a CopyFrom through a Side changes what the
    // replacement and the swatches read.
    const IVGColor &colour, &saved;
    int swatch, caption, otherCaption;
};

constexpr Side kFind{FindColour, SavedFindColour, kFindSwatch, kFindCaption, kReplacementCaption};
constexpr Side kReplacement{ReplacementColour, SavedReplacementColour, kReplacementSwatch,
                            kReplacementCaption, kFindCaption};

// The line break and brackets are added whatever the name is, so the result is never empty and
// cannot be mistaken for a side that is unset.
std::wstring CaptionOf(const IVGColor& colour) {
    const std::wstring name = colour.get_Name();
    return (Contains(name, L"unnamed color") ? L"未命名" : name) + L"\n(" + colour.get_Name(true) + L")";
}

// None when the operator cancels the host's picker.
IVGColor PickColour(const IVGColor& current) { return current.PickFromDialog() ? current : IVGColor(); }

// The fill of the shape that the operator clicks, or with a modifier key its outline. None without one.
IVGColor SampleColour(const IVGColor& /*current*/) {
    // The colour parameter is unused; it is there so that Ask can take this function and
    // PickColour through one pointer type.
    bool modifierHeld = false;
    const std::optional<Point> click = ActiveDocument().GetUserClick(Cursor::Eyedropper, &modifierHeld);
    if (!click || !PickInnerShapeAt(*click)) return {};
    // With the modifier held, a shape without an outline gives no colour; its fill is not taken
    // instead.
    if (modifierHeld) return HasOutline(PickedShape) ? OutlineColour(PickedShape) : IVGColor();
    // Only a uniform fill has one colour to give, so a click on any other fill leaves the side
    // unchanged.
    return PickedShape.get_Fill().get_Type() == FillType::Uniform ? FillColour(PickedShape) : IVGColor();
}

// Needs the recent boxes to have consecutive ids. With five slots, kFirstRecentBox + 4 gives slot
// 4 and kFirstRecentBox + 5 gives none.
std::optional<int> RecentSlotOf(int id) {
    if (id < kFirstRecentBox || id >= kFirstRecentBox + kRecentSlots) return {};
    return id - kFirstRecentBox;
}

// None for a control that is no swatch.
IVGColor ColourShownBy(int id) {
    // A recent box shows just the replacement of its pair, though a click on it brings back the
    // find colour too.
    if (const std::optional<int> slot = RecentSlotOf(id)) return RecentReplacementColours[*slot];
    if (id == kFindSwatch) return FindColour;
    return id == kReplacementSwatch ? ReplacementColour : IVGColor();
}

// The context's own brush needs no freeing.
std::optional<LRESULT> SwatchBrush(HDC context, int id) {
    const IVGColor colour = ColourShownBy(id);
    // Without a brush from here, an ordinary static control such as a caption goes on to the rest
    // of the message handling.
    if (!colour) return {};
    SetBkMode(context, OPAQUE);
    SetDCBrushColor(context, ScreenColour(colour.ToString()));
    return LRESULT(GetStockObject(DC_BRUSH));
}

class ReplaceColour : public ToolWindow {
public:
    ReplaceColour() : ToolWindow({kReplaceDialog, L"FindDg", OnClose::Hide}) {}

private:
    void OnCreate() override {
        SetPicture(kFindEyedropper, kEyedropperBitmap);
        SetPicture(kReplacementEyedropper, kEyedropperBitmap);
        SetPicture(kSwapButton, kSwapBitmap);
        colours_.Attach(Control(kReplaceList), 170);
        SetText(kReplaceWidthEdit, L"0.1");
        // Both captions start empty because OfferReplacing and Swap read an empty one as a side
        // not yet set.
        SetText(kFindCaption, L"");
        SetText(kReplacementCaption, L"");
        for (const int box : {kReplaceFillsBox, kReplaceOutlinesBox, kReplaceCharactersBox, kReplaceGroupsBox,
                              kReplaceContainersBox})
            Tick(box);
        SetChoices(kReplaceScopeCombo, kScopes);
    }

    void OnClick(int id) override {
        const auto unnamed = [](const std::function<void()>& action) { RunFramed({L""}, action); };
        switch (id) {
            case kReplaceAddOutlineBox: return Enable({kReplaceWidthEdit, kReplaceOverprintBox}, Ticked(id));
            // The Ask cases open their own frame around the question, so they are not wrapped in
            // `unnamed`.
            case kFindSwatch: return Ask(kFind, PickColour);
            case kReplacementSwatch: return Ask(kReplacement, PickColour);
            case kFindEyedropper: return Ask(kFind, SampleColour);
            case kReplacementEyedropper: return Ask(kReplacement, SampleColour);
            case kSwapButton: return unnamed([this] { Swap(); });
            case kReplaceScanButton: return unnamed([this] { colours_.Show(ScanAllColours()); });
            case kReplaceButton: return Replace();
        }
        // Reached only by ids that the switch does not handle, since each of its cases returns.
        if (const std::optional<int> slot = RecentSlotOf(id)) unnamed([&] { Recall(*slot); });
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CTLCOLORSTATIC) return SwatchBrush(HDC(wParam), GetDlgCtrlID(HWND(lParam)));
        // A left click on a row sets the find colour and a right click the replacement.
        if (const std::optional<int> row = colours_.ClickedRow(message, lParam)) SetFromRow(kFind, *row);
        if (const std::optional<int> row = colours_.ClickedRow(message, lParam, NM_RCLICK))
            SetFromRow(kReplacement, *row);
        return colours_.PaintSwatches(message, lParam);
    }

    void Repaint(int swatch) const {
        // RDW_UPDATENOW paints before the call returns, so the swatch shows the new colour even
        // while a longer action is still running.
        RedrawWindow(Control(swatch), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

    void ShowColourSwatch(const Side& side) const {
        SetText(side.caption, CaptionOf(side.colour));
        Repaint(side.swatch);
    }

    // Once the operator has turned to both sides. One that was left unset has the grey that its swatch shows.
    void OfferReplacing(const Side& side) const {
        // Looks at the other side only. If the find colour is set and the replacement's picker is
        // then cancelled, the button is still enabled.
        if (Text(side.otherCaption).empty()) return;
        Enable({kReplaceButton}, true);
        Show({kSwapButton}, true);
    }

    // No colour leaves the side as it is.
    void Set(const Side& side, const IVGColor& colour) const {
        // Cancelled pickers and clicks that found no colour arrive here as an empty handle, so
        // callers need not check for them.
        if (!colour) return;
        side.saved.CopyFrom(colour);
        side.colour.CopyFrom(side.saved);
        ShowColourSwatch(side);
    }

    void SetFromRow(const Side& side, int row) const {
        Set(side, HostApp.CreateColor(colours_.Colours()[row].text));
        OfferReplacing(side);
    }

    void Ask(const Side& side, IVGColor (*ask)(const IVGColor& current)) const {
        RunFramed({L""}, [&] { Set(side, ask(side.colour)); });
        // Runs after the frame, whether or not a colour was chosen.
        OfferReplacing(side);
    }

    void Swap() {
        // The swap button can be showing while one side is still unset, as OfferReplacing checks
        // only the opposite caption.
        if (Text(kFindCaption).empty() || Text(kReplacementCaption).empty()) return;
        swapped_ = !swapped_;
        ReplacementColour.CopyFrom(swapped_ ? SavedFindColour : SavedReplacementColour);
        FindColour.CopyFrom(swapped_ ? SavedReplacementColour : SavedFindColour);
        ShowColourSwatch(kReplacement);
        ShowColourSwatch(kFind);
    }

    void Recall(int slot) const {
        // Both halves come from the same slot, which Remember filled as a pair.
        Set(kReplacement, RecentReplacementColours[slot]);
        Set(kFind, RecentFindColours[slot]);
    }

    void Remember() {
        // Copies the colours into the slot's own objects, so later changes to the two sides do not
        // alter the remembered pair.
        RecentReplacementColours[nextSlot_].CopyFrom(ReplacementColour);
        RecentFindColours[nextSlot_].CopyFrom(FindColour);
        Show({kFirstRecentBox + nextSlot_}, true);
        Repaint(kFirstRecentBox + nextSlot_);
        ShowColourSwatch(kReplacement);
        // With five slots the sequence runs 0 to 4 and then 0 again, so the sixth replacement
        // overwrites the oldest pair.
        nextSlot_ = (nextSlot_ + 1) % kRecentSlots;
    }

    ReplaceOptions ReadOptions() const {
        const bool addOutline = Ticked(kReplaceAddOutlineBox);
        // The entry's index is cast straight to the enum, so kScopes must keep the order of
        // ReplaceScope: index 2, the active layer, becomes ReplaceScope::Layer.
        return {.scope = ReplaceScope(Choice(kReplaceScopeCombo)),
                .fills = Ticked(kReplaceFillsBox),
                .outlines = Ticked(kReplaceOutlinesBox),
                .characters = Ticked(kReplaceCharactersBox),
                .fountains = Ticked(kReplaceFountainsBox),
                .inGroups = Ticked(kReplaceGroupsBox),
                .containers = Ticked(kReplaceContainersBox),
                .addOutline = addOutline,
                .outlineWidth = addOutline ? WholeNumber(kReplaceWidthEdit, kOutlineWidth, L"轮廊宽度") : 0,
                .overprintOutline = Ticked(kReplaceOverprintBox)};
    }

    void Replace() {
        RunFramed({L"替换颜色", Needs::Document, Batch::On}, [this, options = ReadOptions()] {
            ReplaceColourInScope(FindColour, ReplacementColour, options);
            // Comes second, so a replacement that throws takes up no recent slot.
            Remember();
        });
    }

    ColourRows colours_{{false, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT, 192, 174, 7}};
    int nextSlot_ = 0;
    bool swapped_ = false;
} ReplaceColourWindow;

}  // namespace

void OpenReplaceColour() { ReplaceColourWindow.Open(); }

}  // namespace brisel
