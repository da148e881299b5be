// The actions that turn objects into plainer ones before output.
#include "core/collector.h"
#include "core/curves.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {
namespace {

// Taking a shape apart can bring out more of its kind that it held, at any depth, so the shapes are collected
// and searched again until none is left.
template <class TopLevel, class TakeApart>
void TakeApartAll(ShapeType type, const TopLevel& topLevel, TakeApart takeApart) {
    for (;;) {
        CollectShapesOf(topLevel());
        const IVGShapeRange found = FindWorkShapes(type);
        if (found.get_Count() == 0) return;
        for (const IVGShape& shape : found) takeApart(shape);
    }
}

void RevertSymbols(const auto& topLevel) {
    TakeApartAll(ShapeType::Symbol, topLevel,
                 [](const IVGShape& symbol) { symbol.get_Symbol().RevertToShapes(); });
}

}  // namespace

// What a symbol shows is converted too, and so is what the master page prints on every page.
void AllToCurves() {
    ForEachPrintedPart([](const auto& topLevel) {
        RevertSymbols(topLevel);
        TakeApartAll(ShapeType::CustomEffect, topLevel, [](const IVGShape& effect) { effect.BreakApart(); });
        CollectShapesOf(topLevel());
        ConvertAllToCurves(WorkShapes);
    });
}

void UnifyFont() {
    constexpr int kTextCode = 3081;
    const IVGTextRange whole = HostApp.get_ActiveShape().get_Text().get_Range();
    const IVGTextRange first = whole.get_Characters().get_First();
    const std::wstring font = first.get_Font(), characters = whole.get_Text();
    const double size = first.get_Size();
    const int style = first.get_Style();
    // The host keeps a font for each script, until all the characters are entered again under one language.
    whole.put_TextCode(kTextCode);
    whole.put_Text(characters);
    whole.get_Characters().get_All().put_Font(font);
    whole.put_Size(size);
    whole.put_Style(style);
}

void RestoreSymbols() {
    ForEachPrintedPart([](const auto& topLevel) { RevertSymbols(topLevel); });
}

}  // namespace brisel
