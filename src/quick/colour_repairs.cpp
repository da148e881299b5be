// The actions that mend colours before printing.
#include "core/collector.h"
#include "core/colour_text.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {
namespace {

bool IsRichBlack(const IVGColor& colour) {
    const ColourFacts facts = FactsOf(colour);
    const auto [cyan, magenta, yellow, black] = facts.values;
    return facts.IsCmyk() && black >= 85 && cyan >= 70 && magenta >= 60 && yellow >= 60;
}

// The colours change places; the stops stay where they are.
void Reverse(const IVGFountainFill& fountain) {
    const std::vector<IVGColor> stops = FountainStops(fountain);
    std::vector<std::wstring> texts;
    for (const IVGColor& stop : stops) texts.push_back(stop.ToString());
    for (size_t i = 0; i < stops.size(); ++i) stops[i].SetFromString(texts[stops.size() - 1 - i]);
}

}  // namespace

void ReverseGradient() {
    for (const IVGShape& shape : HostApp.get_SelectionRange()) {
        const IVGFill fill = shape.get_Fill();
        if (shape.get_Type() != ShapeType::Group && fill.get_Type() == FillType::Fountain)
            Reverse(fill.get_Fountain());
    }
}

// An absent outline has no colour to judge.
void RemoveWhiteOverprint() {
    ForEachPrintedShape([](const IVGShape& shape) {
        if (shape.get_OverprintFill() && FillColour(shape).get_IsWhite()) shape.put_OverprintFill(false);
        if (shape.get_OverprintOutline() && HasOutline(shape) && OutlineColour(shape).get_IsWhite())
            shape.put_OverprintOutline(false);
    });
}

void RichBlackToK() {
    const IVGColor pureBlack = SolidBlack(), rgbBlack = HostApp.CreateRGBColor(0, 0, 0);
    const auto mend = [&](const IVGColor& colour) {
        if (IsRichBlack(colour) || colour.IsSame(rgbBlack)) colour.CopyFrom(pureBlack);
    };
    ForEachPrintedShape([&](const IVGShape& shape) {
        mend(FillColour(shape));
        if (HasOutline(shape)) mend(OutlineColour(shape));
    });
}

}  // namespace brisel
