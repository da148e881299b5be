// The actions that turn objects into plainer ones before output.
#include "core/collector.h"
#include "core/curves.h"
#include "core/shapes.h"
#include "quick/quick.h"

namespace brisel {

void AllToCurves() {
    ForEachCollection(Reach::Document, [] {
        for (const IVGShape& effect : FindWorkShapes(ShapeType::CustomEffect)) effect.BreakApart();
        CollectShapes(Collect::Page);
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
    ForEachShapeInDocument([](const IVGShape& shape) {
        if (shape.get_Type() == ShapeType::Symbol) shape.get_Symbol().RevertToShapes();
    });
}

}  // namespace brisel
