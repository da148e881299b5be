#include "colour/shape_colours.h"

namespace brisel {
namespace {

void VisitIfPresent(const IVGOutline& outline, const ColourVisitor& visit) {
    if (outline.get_Type() != OutlineType::None) visit(outline.get_Color());
}

void VisitCharacters(const IVGText& text, bool outlines, const ColourVisitor& visit) {
    for (const IVGTextRange& character : text.get_Story().get_Range().get_Characters()) {
        if (const IVGFill fill = character.get_Fill(); fill.get_Type() == FillType::Uniform)
            visit(fill.get_UniformColor());
        if (outlines) VisitIfPresent(character.get_Outline(), visit);
    }
}

}  // namespace

void ForEachColouredShape(bool allPages, const std::function<void(const IVGShape&)>& work) {
    OnPages(allPages, [&] {
        CollectShapes(Collect::Page);
        for (const IVGShape& shape : WorkShapes)
            if (HasOwnColours(shape.get_Type())) work(shape);
    });
}

void ForEachColour(const IVGShape& shape, const ColourSources& sources, const ColourVisitor& visit) {
    const IVGFill fill = shape.get_Fill();
    const FillType type = fill.get_Type();
    if (sources.fill && type == FillType::Uniform) visit(fill.get_UniformColor());
    if (sources.absentOutline)
        visit(OutlineColour(shape));
    else if (sources.outline)
        VisitIfPresent(shape.get_Outline(), visit);
    if (sources.stops && type == FillType::Fountain)
        for (const IVGColor& stop : FountainStops(fill.get_Fountain())) visit(stop);
    if (sources.pattern && type == FillType::Pattern) {
        const IVGPatternFill pattern = fill.get_Pattern();
        visit(pattern.get_FrontColor());
        visit(pattern.get_BackColor());
    }
    // Last, so that characters which follow the shape's colours need not be changed one by one.
    if (sources.characters && shape.get_Type() == ShapeType::Text)
        VisitCharacters(shape.get_Text(), sources.outline, visit);
}

}  // namespace brisel
