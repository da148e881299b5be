/*
 * Searches a range of pages for shapes that resemble a reference shape, and selects, deletes or
 * hides them or takes their outlines away. The reference is boiled down to a Sought once, before
 * the first page. On each page the shapes in reach are collected into the shared WorkShapes, the
 * query runs over that collection, and ActOn handles the result before the next page is activated.
 * Collecting has to come before FindCollected, which reads WorkShapes and would otherwise search
 * what an earlier step left there.
 */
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

// Holds values and no shape, so that a later run can search again after the reference was changed
// or deleted.
struct Sought {
    std::wstring query;
    ShapeType type = ShapeType::Any;
    float fontSize = 0;
    // A frame goes with the pictures in it only when the reference is such a frame too.
    bool holdsContents = false;
};

// Of the last run that came to its end.
Sought LastSought;

// Both sides of the comparison in FindTexts pass through this narrowing to float, so equal sizes
// stay equal under ==.
float FontSize(const IVGShape& text) { return float(text.get_Text().get_Range().get_Size()); }

// A frame with nothing in it counts as an ordinary shape.
bool HoldsContents(const IVGShape& shape) {
    const IVGPowerClip container = shape.get_PowerClip();
    return container && container.get_Shapes().get_Count() > 0;
}

Sought LikeActiveShape(const Likeness& likeness) {
    const IVGShape reference = HostApp.get_ActiveShape();
    const ShapeType type = reference.get_Type();
    // The size is 0 for a reference that is no text, and then no text of a positive size matches
    // it.
    return {ShapeQueryBuilder(reference, likeness), type, type == ShapeType::Text ? FontSize(reference) : 0,
            HoldsContents(reference)};
}

// The collection holds every member it reaches, so the search must not open groups again and find the
// locked members that the collection left out.
IVGShapeRange FindCollected(ShapeType type, std::wstring_view query) {
    return WorkShapes.Range().get_Shapes().FindShapes(L"", type, false, query);
}

IVGShapeRange FindTexts(const Sought& sought) {
    const IVGShapeRange found = HostApp.CreateShapeRange();
    for (const IVGShape& text : FindCollected(ShapeType::Text, sought.query))
        if (FontSize(text) == sought.fontSize) found.Add(text);
    return found;
}

// Likeness of font size implies texts, so it goes first and the type is not looked at. Frames with
// contents are held back only from a deletion, since their pictures would go with them; for the
// other actions they stay among the found.
IVGShapeRange FindOnActivePage(const Sought& sought, const Likeness& likeness, bool deleting) {
    CollectShapes(likeness.type ? Collect::ReachWithGroups : Collect::Reach);
    if (likeness.fontSize) return FindTexts(sought);
    const IVGShapeRange found = FindCollected(likeness.type ? sought.type : ShapeType::Any, sought.query);
    if (!deleting || sought.holdsContents) return found;
    const IVGShapeRange kept = HostApp.CreateShapeRange();
    for (const IVGShape& shape : found)
        if (!HoldsContents(shape)) kept.Add(shape);
    return kept;
}

// The found shapes become the whole selection before anything is done, because some of the
// operations collect their shapes from the selection instead of taking the range. A page without
// finds is left with nothing selected.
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

// Fills WorkShapes anew from the selection, so the page's search result in it is gone afterwards;
// the next page collects again.
void ConvertSelectedColours(ImageMode mode, ConversionKind kind) {
    constexpr int kDpi = 350;
    CollectShapes(Collect::Selection);
    for (const IVGShape& shape : WorkShapes) ConvertShapeColours(shape, mode, kDpi, kEveryBitmap, kind);
}

}  // namespace

void SelectSameCommand(bool reselect, SelectSameMode mode, const SelectSameOptions& options) {
    const IVGPages pages = ActiveDocument().get_Pages();
    // Pages count from 1 and a single page is a valid range: 3 to 3 passes, while 0 to 2, 3 to 2
    // and a last page beyond the document are refused.
    if (options.firstPage < 1 || options.firstPage > options.lastPage || options.lastPage > pages.get_Count())
        return ShowMessage(L"请输入正确页码!", kPromptCaption);
    if (!options.likeness.Any()) return;
    // A rerun takes the query, type and font size from the last run, but whether type and font
    // size are checked still depends on the likeness passed now.
    const Sought sought = reselect ? LastSought : LikeActiveShape(options.likeness);
    // A deletion can come from the mode itself or from the operation that follows a selection, and
    // both must spare the filled frames.
    const bool deleting =
        mode == SelectSameMode::Delete ||
        (mode == SelectSameMode::Select && options.onSelected.operation == FoundOperation::Delete);
    IVGShapeRange found;
    {
        const BatchMode batch;
        // Declared after the batch mode, so it is destroyed first, while batch mode is still on.
        const StartPage start;
        for (int page = options.firstPage; page <= options.lastPage; ++page) {
            ActivatePage(pages.get_Item(page));
            // Each page overwrites the range, so after the loop it holds the finds of the last
            // page alone.
            found = FindOnActivePage(sought, options.likeness, deleting);
            ActOn(found, mode, options.onSelected);
        }
    }
    LastSought = sought;
    // Batch mode has ended with nothing selected.
    if (mode == SelectSameMode::Select) found.Select();
}

void SelectionOperation(const OperationOptions& options, const IVGShapeRange& found) {
    // Page 3 leaves a remainder of 1 and asks onOddPages, page 4 leaves 0 and asks onEvenPages.
    if (!(ActivePage().get_Index() % 2 ? options.onOddPages : options.onEvenPages)) return;
    switch (options.operation) {
        case FoundOperation::None: break;
        case FoundOperation::Group: found.Group(); break;
        case FoundOperation::Ungroup: found.Ungroup(); break;
        case FoundOperation::Move: found.Move(options.dx, options.dy); break;
        // The option counts clockwise and the host counter-clockwise, so 90 is passed as -90.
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
