#include "colour/replacement.h"

#include <algorithm>

#include "colour/shape_colours.h"

namespace brisel {
namespace {

bool TakesPart(const IVGShape& shape, const ReplaceOptions& options) {
    using enum ShapeType;
    constexpr ShapeType kTypes[] = {Text, Rectangle, Polygon, Dimension, Ellipse, Curve, Connector, Bitmap};
    if (std::ranges::count(kTypes, shape.get_Type()) == 0) return false;
    if (!options.inGroups && shape.get_ParentGroup()) return false;
    return options.containers || (!shape.get_PowerClipParent() && !shape.get_PowerClip());
}

void AddOutline(const IVGShape& shape, const IVGColor& colour, const ReplaceOptions& options) {
    const IVGOutline outline = shape.get_Outline();
    if (outline.get_Width() != 0 || shape.get_Type() == ShapeType::Text) return;
    outline.put_Width(options.outlineWidth);
    shape.put_OverprintOutline(options.overprintOutline);
    outline.get_Color().CopyFrom(colour);
}

void ReplaceColourInShape(const IVGShape& shape, const IVGColor& find, const IVGColor& replacement,
                          const ReplaceOptions& options) {
    if (options.addOutline && FillColour(shape).IsSame(find)) AddOutline(shape, replacement, options);
    const ColourSources sources{.fill = options.fills,
                                .outline = options.outlines,
                                .stops = options.fills && options.fountains,
                                .pattern = options.fills,
                                .characters = options.fills && options.characters};
    ForEachColour(shape, sources, [&](const IVGColor& colour) {
        if (colour.IsSame(find)) colour.CopyFrom(replacement);
    });
}

Collect SourceOf(ReplaceScope scope) {
    if (scope == ReplaceScope::Selection) return Collect::Selection;
    return scope == ReplaceScope::Layer ? Collect::Layer : Collect::Page;
}

}  // namespace

void ReplaceColourInScope(const IVGColor& find, const IVGColor& replacement, const ReplaceOptions& options) {
    if (find.IsSame(replacement)) return;
    OnPages(options.scope == ReplaceScope::Document, [&] {
        CollectShapes(SourceOf(options.scope));
        for (const IVGShape& shape : WorkShapes)
            if (TakesPart(shape, options)) ReplaceColourInShape(shape, find, replacement, options);
    });
}

}  // namespace brisel
