// The actions that mend colours before printing.
#include "colour/colour.h"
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

// A white that overprints vanishes on the press, also as a fountain's stop or a word of a text. An absent
// outline has no colour to judge.
void RemoveWhiteOverprint() {
    ForEachPrintedShape([](const IVGShape& shape) {
        if (shape.get_OverprintFill() && PaintsWhite(shape, false)) shape.put_OverprintFill(false);
        if (shape.get_OverprintOutline() && PaintsWhite(shape, true)) shape.put_OverprintOutline(false);
    });
}

void RichBlackToK() {
    const IVGColor pureBlack = SolidBlack(), rgbBlack = HostApp.CreateRGBColor(0, 0, 0);
    const auto black = [&](const IVGColor& colour) { return IsRichBlack(colour) || colour.IsSame(rgbBlack); };
    // A word of a text in rich black blurs as the whole text would.
    ForEachPrintedShape([&](const IVGShape& shape) {
        ChangePlainColours(shape, black, [&](const IVGColor& colour) { colour.CopyFrom(pureBlack); });
    });
}

}  // namespace brisel
