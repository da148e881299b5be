#include "select/select_same.h"

#include "colour/colour.h"
#include "core/collector.h"
#include "core/curves.h"
#include "core/frame.h"
#include "core/messages.h"
#include "core/shapes.h"
#include "quick/quick.h"
#include "select/common.h"

namespace brisel {
namespace {

// Of the last run that came to its end.
std::wstring SelectSameQuery;
ShapeType SelectSameType = ShapeType::Any;

struct Sought {
    std::wstring query;
    ShapeType type;
    float fontSize = 0;
};

float FontSize(const IVGShape& text) { return float(text.get_Text().get_Range().get_Size()); }

Sought LikeActiveShape(const Likeness& likeness) {
    const IVGShape reference = HostApp.get_ActiveShape();
    const ShapeType type = reference.get_Type();
    return {ShapeQueryBuilder(reference, likeness), type, type == ShapeType::Text ? FontSize(reference) : 0};
}

IVGShapeRange FindTexts(const Sought& sought) {
    const IVGShapeRange found = HostApp.CreateShapeRange();
    for (const IVGShape& text : FindWorkShapes(ShapeType::Text, sought.query))
        if (FontSize(text) == sought.fontSize) found.Add(text);
    return found;
}

IVGShapeRange FindOnActivePage(const Sought& sought, const Likeness& likeness) {
    CollectShapes(likeness.type ? Collect::PageWithGroups : Collect::Page);
    if (likeness.fontSize) return FindTexts(sought);
    const IVGShapeRange found = FindWorkShapes(likeness.type ? sought.type : ShapeType::Any, sought.query);
    // These look like any empty rectangle, and would take the hidden artwork with them unseen.
    found.RemoveRange(HideContainersAmong(found.get_Shapes()));
    return found;
}

void ActOn(const IVGShapeRange& found, SelectSameMode mode, const OperationOptions& onSelected) {
    ActiveDocument().ClearSelection();
    if (found.get_Count() == 0) return;
    found.AddToSelection();
    switch (mode) {
        case SelectSameMode::Select: return SelectionOperation(onSelected, found);
        case SelectSameMode::Delete: return found.Delete();
        case SelectSameMode::Hide: return HideObjects();
        case SelectSameMode::RemoveOutline:
            for (const IVGShape& shape : found) shape.get_Outline().SetNoOutline();
    }
}

void SelectedTextsAndEllipsesToCurves() {
    CollectShapes(Collect::Selection);
    const IVGShapeRange shapes = FindWorkShapes(ShapeType::Text);
    shapes.AddRange(FindWorkShapes(ShapeType::Ellipse));
    ConvertAllToCurves(shapes);
}

void ConvertSelectedColours(ImageMode mode, ConversionKind kind) {
    constexpr int kDpi = 350;
    CollectShapes(Collect::Selection);
    for (const IVGShape& shape : WorkShapes) ConvertShapeColours(shape, mode, kDpi, kEveryBitmap, kind);
}

}  // namespace

void SelectSameCommand(bool reselect, SelectSameMode mode, const SelectSameOptions& options) {
    if (options.firstPage < 1 || options.firstPage > options.lastPage || options.lastPage > PageCount())
        return ShowMessage(L"请输入正确页码!", kPromptCaption);
    if (!options.likeness.Any()) return;
    const Sought sought =
        reselect ? Sought{SelectSameQuery, SelectSameType} : LikeActiveShape(options.likeness);
    IVGShapeRange found;
    {
        const BatchMode batch;
        const StartPage start;
        for (int page = options.firstPage; page <= options.lastPage; ++page) {
            ActivatePage(PageAt(page));
            found = FindOnActivePage(sought, options.likeness);
            ActOn(found, mode, options.onSelected);
        }
    }
    SelectSameQuery = sought.query;
    SelectSameType = sought.type;
    // Batch mode has ended with nothing selected.
    if (mode == SelectSameMode::Select) found.Select();
}

void SelectionOperation(const OperationOptions& options, const IVGShapeRange& found) {
    if (!(ActivePage().get_Index() % 2 ? options.onOddPages : options.onEvenPages)) return;
    switch (options.operation) {
        case FoundOperation::None: break;
        case FoundOperation::Group: found.Group(); break;
        case FoundOperation::Ungroup: found.Ungroup(); break;
        case FoundOperation::Move: found.Move(options.dx, options.dy); break;
        case FoundOperation::Rotate: found.Rotate(-options.angle); break;
        case FoundOperation::Delete: found.Delete(); break;
        case FoundOperation::ToCurves: SelectedTextsAndEllipsesToCurves(); break;
        case FoundOperation::Lock: found.Lock(); break;
        case FoundOperation::ToBack: found.OrderToBack(); break;
        case FoundOperation::ToFront: found.OrderToFront(); break;
        case FoundOperation::ToCmyk: ConvertSelectedColours(ImageMode::Cmyk, ConversionKind::ToCmyk); break;
        case FoundOperation::ToGrey: ConvertSelectedColours(ImageMode::Grey, ConversionKind::ToGrey); break;
    }
}

}  // namespace brisel
