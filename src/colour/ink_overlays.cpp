#include "colour/ink_overlays.h"

#include "core/numbers.h"
#include "core/shapes.h"

namespace brisel {
namespace {

constexpr wchar_t kLayerName[] = L"辅助";
constexpr wchar_t kFrameName[] = L"PageBr";
constexpr wchar_t kOverlayPrefix[] = L"Dorvik_";
constexpr int kOpaque = 0, kClear = 100;

IVGShape RectangleNamed(const IVGLayer& layer, std::wstring_view name) {
    return layer.get_Shapes().FindShape(name, ShapeType::Rectangle, true, L"");
}

IVGShape FrameOf(const IVGLayer& layer) { return RectangleNamed(layer, kFrameName); }

// A customer's layer may have the same name; ours is the one with the frame.
IVGLayer HelperLayer() {
    for (const IVGLayer& layer : ActiveDocument().get_MasterPage().get_Layers())
        if (layer.get_Name() == kLayerName && FrameOf(layer)) return layer;
    return {};
}

int StepOf(const IVGLayer& helper) { return ParseInteger(FrameOf(helper).get_Data().get_Value()); }
void MarkStep(const IVGLayer& helper, int step) { FrameOf(helper).get_Data().put_Value(IntToString(step)); }

// Opens the layer for changes. Afterwards it is locked, and the operator is back on their own layer.
class [[nodiscard]] HelperEditing : Scope {
public:
    HelperEditing(IVGLayer helper, IVGLayer working)
        : helper_(std::move(helper)), working_(std::move(working)) {
        helper_.put_Printable(false);
        helper_.put_Editable(true);
        helper_.Activate();
    }
    ~HelperEditing() {
        Insist([this] { helper_.put_Editable(false); });
        Insist([this] { working_.Activate(); });
        Insist([this] { helper_.MoveAbove(ActivePage().get_DesktopLayer()); });
    }

private:
    IVGLayer helper_, working_;
};

IVGShape DrawFrame(const IVGLayer& layer) {
    const IVGPage page = ActivePage();
    const IVGShape frame = layer.CreateRectangle(0, 0, page.get_Width(), page.get_Height());
    frame.get_Outline().put_Width(0.1);
    OutlineColour(frame).SetCMYK(0, 0, 0, 80);
    frame.get_Fill().ApplyNoFill();
    frame.put_Name(kFrameName);
    const IVGTransparency lens = frame.get_Transparency();
    lens.ApplyUniform(kClear);
    lens.put_AppliedTo(AppliedTo::FillAndOutline);
    lens.put_MergeMode(MergeMode::RemoveInks);
    return frame;
}

void DrawOverlay(const IVGShape& frame, const ListedColour& ink) {
    const IVGShape overlay = frame.Duplicate();
    overlay.put_Name(kOverlayPrefix + ink.name);
    overlay.SetSize(1, 1);
    overlay.get_Outline().SetNoOutline();
    FillColour(overlay).SetFromString(ink.text);
}

// Over the working layer's artwork with room to spare, or over the page when that layer is empty.
void PlaceOverlay(const IVGShape& overlay, const IVGShapeRange& artwork, bool enlarge) {
    constexpr double kSpare = 1000;
    const bool empty = artwork.get_Count() == 0;
    const Bounds area = empty ? BoundsOf(ActivePage()) : BoundsOf(artwork);
    if (enlarge) overlay.SetSize(area.width + kSpare, area.height + kSpare);
    empty ? overlay.AlignToPageCenter(Align::Centre) : overlay.AlignToRange(Align::Centre, artwork);
}

// The display mode that shows overprint has another number in version 16, and none before 14.
void SimulateOverprint() {
    const int version = HostApp.get_MajorVersion();
    if (version >= 14) ActiveView().put_DisplayMode(version == 16 ? 4 : 5);
}

}  // namespace

int HelperStep() {
    const IVGLayer helper = HelperLayer();
    return helper ? StepOf(helper) : 0;
}

void BuildHelperLayer(const ColourList& inks, int step) {
    const IVGLayer working = ActiveLayer();
    const IVGLayer helper = ActiveDocument().get_MasterPage().CreateLayer(kLayerName);
    try {
        const HelperEditing editing(helper, working);
        const IVGShape frame = DrawFrame(helper);
        for (const ListedColour& ink : inks) DrawOverlay(frame, ink);
        MarkStep(helper, step + 1);
    } catch (const HostError&) {
        // Without its number the layer could not be told from the customer's, and would stay for good.
        Insist([&] { helper.Delete(); });
        throw;
    }
}

bool DeleteHelperLayer() {
    const IVGLayer helper = HelperLayer();
    if (helper) helper.Delete();
    return bool(helper);
}

void ToggleInkOverlay(const ListedColour& ink, bool hidden) {
    if (const IVGLayer helper = HelperLayer()) {
        // First, so that the step is known as the preview's however it ends.
        MarkStep(helper, StepOf(helper) + 1);
        const IVGLayer working = ActiveLayer();
        const HelperEditing editing(helper, working);
        if (const IVGShape overlay = RectangleNamed(helper, kOverlayPrefix + ink.name)) {
            PlaceOverlay(overlay, working.get_Shapes().All(), hidden);
            overlay.get_Transparency().ApplyUniform(hidden ? kOpaque : kClear);
        }
    }
    SimulateOverprint();
}

void CountHelperStep() {
    if (const IVGLayer helper = HelperLayer()) MarkStep(helper, StepOf(helper) + 1);
}

void SetHelperStep(int step) {
    if (const IVGLayer helper = HelperLayer()) MarkStep(helper, step);
}

}  // namespace brisel
