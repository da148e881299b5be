#include "colour/replacement.h"

#include <algorithm>
#include <optional>

#include "colour/shape_colours.h"
#include "core/numbers.h"
#include "core/strings.h"

namespace brisel {
namespace {

bool TakesPart(const IVGShape& shape, ShapeType type, const ReplaceOptions& options) {
    using enum ShapeType;
    constexpr ShapeType kTypes[] = {Text, Rectangle, Polygon, Dimension, Ellipse, Curve, Connector, Bitmap};
    if (std::ranges::count(kTypes, type) == 0) return false;
    if (!options.inGroups && shape.get_ParentGroup()) return false;
    return options.containers || (!shape.get_PowerClipParent() && !shape.get_PowerClip());
}

// A tint of an ink that becomes a process or screen colour keeps its strength: each process ink in
// proportion, or on screen that much of the way from white.
IVGColor AtStrength(const IVGColor& colour, double strength) {
    const auto ink = [&](int value) { return ToInt(RoundTo(value * strength, 0)); };
    const auto light = [&](int value) { return 255 - ink(255 - value); };
    switch (colour.get_Model()) {
        case ColourModel::Cmyk:
            return HostApp.CreateCMYKColor(ink(colour.get_Cyan()), ink(colour.get_Magenta()),
                                           ink(colour.get_Yellow()), ink(colour.get_Black()));
        case ColourModel::Rgb:
            return HostApp.CreateRGBColor(light(colour.get_Red()), light(colour.get_Green()),
                                          light(colour.get_Blue()));
        case ColourModel::Grey: {
            // "GRAY,USER,level"
            const std::vector<std::wstring> fields = SplitString(colour.ToString(), L",");
            const int level = fields.size() == 3 ? ParseInteger(fields[2]) : 0;
            return HostApp.CreateColor(L"GRAY,USER," + IntToString(light(level)));
        }
        default: return colour;
    }
}

// The find colour as the document's colour list gives it: an ink at full strength stands for all its tints,
// and each tint keeps its strength in the replacement ink.
class ColourSwap {
public:
    ColourSwap(const IVGColor& find, const IVGColor& replacement) : find_(find), replacement_(replacement) {
        if (!find.get_IsSpot()) return;
        const std::wstring ink = find.get_Name();
        if (TintOf(find.ToString(), ink) == L"100") ink_ = ink;
        if (replacement.get_IsSpot()) replacementInk_ = replacement.get_Name();
    }

    // What the colour becomes depends only on this key: empty for the find colour itself, and for a tint of
    // the ink a comma and its tint.
    std::optional<std::wstring> Match(const IVGColor& colour) const {
        if (colour.IsSame(find_)) return L"";
        if (!ink_ || !colour.get_IsSpot() || colour.get_Name() != *ink_) return std::nullopt;
        return L',' + TintOf(colour.ToString(), *ink_);
    }

    void Replace(const IVGColor& colour, const std::wstring& match) const {
        if (match.empty()) return colour.CopyFrom(replacement_);
        const std::wstring_view tint = std::wstring_view(match).substr(1);
        if (replacementInk_)
            return colour.SetFromString(AtTint(replacement_.ToString(), *replacementInk_, tint));
        colour.CopyFrom(AtStrength(replacement_, ParseNumber(tint) / 100));
    }

    void Replace(const IVGColor& colour) const {
        if (const std::optional match = Match(colour)) Replace(colour, *match);
    }

private:
    const IVGColor &find_, &replacement_;
    std::optional<std::wstring> ink_, replacementInk_;
};

// In what the fill becomes, a tint of the ink too, as the outline spreads the fill into its neighbours.
void AddOutline(const IVGShape& shape, const ColourSwap& swap, const std::wstring& match,
                const ReplaceOptions& options) {
    const IVGOutline outline = shape.get_Outline();
    if (outline.get_Width() != 0) return;
    outline.put_Width(options.outlineWidth);
    shape.put_OverprintOutline(options.overprintOutline);
    swap.Replace(outline.get_Color(), match);
}

void ReplaceColourInShape(const IVGShape& shape, ShapeType type, const ColourSwap& swap,
                          const ReplaceOptions& options) {
    if (options.addOutline && type != ShapeType::Text)
        if (const std::optional match = swap.Match(FillColour(shape)))
            AddOutline(shape, swap, *match, options);
    // A duotone's inks are its fill: a spot ink left in it would still make its own plate.
    const ColourSources sources{.fill = options.fills,
                                .outline = options.outlines,
                                .stops = options.fills && options.fountains,
                                .pattern = options.fills,
                                .characters = false,
                                .duotone = options.fills};
    ForEachColour(shape, type, sources, [&](const IVGColor& colour) { swap.Replace(colour); });
    // Last, so that characters which follow the shape's colours need not be changed.
    if (options.fills && options.characters && type == ShapeType::Text)
        ChangeCharacterColours(
            shape.get_Text(), options.outlines, [&](const IVGColor& colour) { return swap.Match(colour); },
            [&](const IVGColor& colour, const std::wstring& match) { swap.Replace(colour, match); });
}

}  // namespace

void ReplaceColourInScope(const IVGColor& find, const IVGColor& replacement, const ReplaceOptions& options) {
    if (find.IsSame(replacement)) return;
    const ColourSwap swap(find, replacement);
    const auto replace = [&](const IVGShape& shape) {
        if (const ShapeType type = shape.get_Type(); TakesPart(shape, type, options))
            ReplaceColourInShape(shape, type, swap, options);
    };
    // Pages take in the master page's artwork, and every scope the parts of effects and symbols.
    if (options.scope == ReplaceScope::Document || options.scope == ReplaceScope::Page)
        return ForEachColouredShape(options.scope == ReplaceScope::Document, replace);
    ForEachColouredShapeAmong(options.scope == ReplaceScope::Selection ? HostApp.get_SelectionRange()
                                                                       : ActiveLayer().get_Shapes().All(),
                              replace);
}

}  // namespace brisel
