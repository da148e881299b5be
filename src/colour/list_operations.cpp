#include "colour/list_operations.h"

#include <unordered_set>

#include "colour/shape_colours.h"

namespace brisel {
namespace {

// Finds a colour among thousands at the cost of one: colours are the same when the host's texts of them are.
class ColourSet {
public:
    explicit ColourSet(const ColourList& colours) {
        for (const ListedColour& listed : colours) {
            const IVGColor colour = HostApp.CreateColor(listed.text);
            texts_.insert(colour.ToString());
            if (colour.get_IsSpot()) inks_.insert(colour.get_Name());
        }
    }

    // An ink has one row for all its tints.
    bool Holds(const IVGColor& colour) const {
        return texts_.contains(colour.ToString()) ||
               (colour.get_IsSpot() && inks_.contains(colour.get_Name()));
    }

private:
    std::unordered_set<std::wstring> texts_, inks_;
};

// Overprint belongs to a whole fill or outline, so beyond a uniform colour it is given only where every
// colour that the fill or the outline paints is listed. A colour that was not ticked would overprint too, and
// a white one would vanish.
bool PaintsOnlyListed(const IVGShape& shape, Paint paint, const ColourSet& listed) {
    return PaintsOnly(shape, paint, [&](const IVGColor& colour) { return listed.Holds(colour); });
}

void OverprintShape(const IVGShape& shape, const ColourSet& listed, const ListOptions& options) {
    const bool fillListed = PaintsOnlyListed(shape, Paint::Fill, listed);
    if (options.overprintFills && fillListed) OverprintAndTag(shape, Paint::Fill, TaggedBy::List);
    // An outline in the fill's own colour spreads it into its neighbours; a text's own fill may differ from
    // that of its words.
    if (fillListed && options.outlineWidth && !HasOutline(shape)) {
        const IVGFill fill = shape.get_Fill();
        if (fill.get_Type() == FillType::Uniform && listed.Holds(fill.get_UniformColor())) {
            const IVGOutline outline = shape.get_Outline();
            outline.put_Width(*options.outlineWidth);
            outline.get_Color().CopyFrom(fill.get_UniformColor());
        }
    }
    if (!PaintsOnlyListed(shape, Paint::Outline, listed)) return;
    if (options.outlineWidth && HasOutline(shape)) shape.get_Outline().put_Width(*options.outlineWidth);
    if (options.overprintOutlines) OverprintAndTag(shape, Paint::Outline, TaggedBy::List);
}

}  // namespace

void ApplyChosenColour(const ListedColour& colour, Paint paint, const ListOptions& options) {
    for (const IVGShape& shape : HostApp.get_SelectionRange()) {
        if (paint == Paint::Fill) {
            FillColour(shape).SetFromString(colour.text);
            if (options.overprintFills) shape.put_OverprintFill(true);
        } else {
            OutlineColour(shape).SetFromString(colour.text);
            if (options.outlineWidth) shape.get_Outline().put_Width(*options.outlineWidth);
            if (options.overprintOutlines) shape.put_OverprintOutline(true);
        }
    }
}

void ConvertListedColours(const ColourList& colours, const ListOptions& options) {
    if (colours.empty()) return;
    const ColourSet listed(colours);
    ForEachColouredShape(options.allPages, [&](const IVGShape& shape) {
        ChangeColours(
            shape, {.duotone = true},
            [&](const IVGColor& colour) {
                return !colour.get_IsCMYK() && !colour.get_IsGray() && listed.Holds(colour);
            },
            [](const IVGColor& colour) { colour.ConvertToCMYK(); });
    });
}

void OverprintListedColours(const ColourList& colours, const ListOptions& options) {
    if (colours.empty()) return;
    const ColourSet listed(colours);
    ForEachColouredShape(options.allPages,
                         [&](const IVGShape& shape) { OverprintShape(shape, listed, options); });
}

// Also from a layer that has been hidden since.
void TakeListOverprintBack(const ListOptions& options) {
    ForEachColouredShape(
        options.allPages, [](const IVGShape& shape) { TakeOverprintBack(shape, TaggedBy::List); }, true);
}

}  // namespace brisel
