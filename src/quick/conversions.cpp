// The actions that turn objects into plainer ones before output.
#include <initializer_list>

#include "core/collector.h"
#include "core/curves.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {
namespace {

void RevertSymbol(const IVGShape& symbol) { symbol.get_Symbol().RevertToShapes(); }
void BreakApartEffect(const IVGShape& effect) { effect.BreakApart(); }

struct Parting {
    ShapeType type;
    void (*takeApart)(const IVGShape&);
};

// Taking a shape apart can bring out more that it held, at any depth, so the shapes are collected and
// searched again until none of these kinds is left. WorkShapes then holds the last collection.
template <class TopLevel>
void TakeApartAll(const TopLevel& topLevel, std::initializer_list<Parting> kinds) {
    for (bool tookApart = true; tookApart;) {
        CollectShapesOf(topLevel());
        tookApart = false;
        for (const Parting& kind : kinds) {
            for (const IVGShape& shape : FindWorkShapes(kind.type)) {
                kind.takeApart(shape);
                tookApart = true;
            }
        }
    }
}

}  // namespace

// What a symbol or an effect shows is converted too, and so is what the master page prints on every page.
void AllToCurves() {
    ForEachPrintedPart([](const auto& topLevel) {
        TakeApartAll(topLevel,
                     {{ShapeType::Symbol, RevertSymbol}, {ShapeType::CustomEffect, BreakApartEffect}});
        ConvertAllToCurves(WorkShapes.Range());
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
    ForEachPrintedPart([](const auto& topLevel) {
        TakeApartAll(topLevel, {{ShapeType::Symbol, RevertSymbol}});
    });
}

}  // namespace brisel
