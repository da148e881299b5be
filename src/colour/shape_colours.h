// The walks that the colour tools share: over the artwork of pages, and over a shape's colours.
#pragma once

#include <functional>
#include <optional>

#include "colour/overprint_tags.h"
#include "core/collector.h"
#include "core/shapes.h"

namespace brisel {

// Whether the layer's artwork reaches the plates.
bool Prints(const IVGLayer& layer);
// A hidden object sits in a speck of a container of its own, and prints nothing.
bool HidesObjects(const IVGShape& container);

// The shapes with colours of their own that print on every page, or on the active one: the members of
// groups, the parts of effects and symbols, the contents of containers, and the master page's artwork.
// Hidden objects and layers that are hidden or do not print are passed over, unless `everyLayer` asks for
// all that the document holds. A container that the operator is editing is left first, or the rest of the
// page would be out of reach.
void ForEachColouredShape(bool allPages, const std::function<void(const IVGShape&)>& work,
                          bool everyLayer = false);
// The same among these shapes, wherever they lie.
void ForEachColouredShapeAmong(const IVGShapeRange& topLevel,
                               const std::function<void(const IVGShape&)>& work);

struct ColourSources {
    bool fill = true;
    bool outline = true;
    bool stops = true;
    bool pattern = true;
    // Of a text: each character's uniform fill and, with `outline`, its outline.
    bool characters = true;
    // Of a duotone bitmap.
    bool duotone = false;
};

using ColourVisitor = std::function<void(const IVGColor&)>;

// The colours are live: changing one changes the shape. An absent outline has none.
void ForEachColour(const IVGShape& shape, const ColourSources& sources, const ColourVisitor& visit);
// The same for a shape whose type is known.
void ForEachColour(const IVGShape& shape, ShapeType type, const ColourSources& sources,
                   const ColourVisitor& visit);

// The colours that the fill paints, or the outline: a uniform fill or an outline that is present, a
// fountain's stops, a pattern's colours, a duotone's inks; and in place of a text's own, those of its
// characters.
void ForEachPaintedColour(const IVGShape& shape, Paint paint, const ColourVisitor& visit);
// Whether the fill or the outline paints anything, and only colours that `only` picks.
bool PaintsOnly(const IVGShape& shape, Paint paint, const std::function<bool(const IVGColor&)>& only);

// What a colour becomes, as far as the colour decides it: nothing when it stays as it is.
using ColourKey = std::function<std::optional<std::wstring>(const IVGColor&)>;
using ColourChange = std::function<void(const IVGColor&, const std::wstring& key)>;

// The uniform fills of a text's characters and, with `outlines`, their outlines, changed a range at a time:
// characters side by side whose colours have one key are changed together, as changing them one by one would
// cut the text's runs of one look into single characters on the way.
void ChangeCharacterColours(const IVGText& text, bool outlines, const ColourKey& key,
                            const ColourChange& change);

// As ForEachColour, for a change that depends on nothing but the colour: `needs` picks the colours to change,
// and characters side by side of one colour are changed together.
void ChangeColours(const IVGShape& shape, const ColourSources& sources,
                   const std::function<bool(const IVGColor&)>& needs, const ColourVisitor& change);

// Of an ink's text: its tint, and the same ink at another tint.
std::wstring TintOf(const std::wstring& inkText, const std::wstring& ink);
std::wstring AtTint(const std::wstring& inkText, const std::wstring& ink, std::wstring_view tint);

}  // namespace brisel
