/*
 * Both entry points turn artwork into boxes, let MarkPositions choose where marks go and DrawMarks
 * draw them, then arrange the shapes that come back. PlaceCropMarks starts from the selection and
 * turns a failure into a message; PlaceSheetMarks starts from boxes handed in by its caller and
 * lets a failure pass up. The layer, grouping and page-fitting steps of the first run in that
 * order, because the last one adds the artwork itself to the range of marks.
 */
#include "impose/marks.h"

#include "core/messages.h"
#include "core/shapes.h"
#include "core/strings.h"
#include "impose/layout.h"

namespace brisel {
namespace {

constexpr wchar_t kMarksLayerName[] = L"角线";
constexpr wchar_t kAnnotationSpace[] = L"  ";

std::wstring Annotation(const CropMarkOptions& options) {
    std::wstring text = options.withFileName ? DocumentName() : L"";
    // The separator goes in even when no name stands before it: with both options off the text is
    // two spaces and the note.
    if (options.withDate) text += kAnnotationSpace + Today();
    return text + kAnnotationSpace + options.note;
}

void FitPageTo(const IVGShapeRange& artwork) {
    const IVGPage page = ActivePage();
    // Sized first, since the page's left and top are read after the change.
    SizePage(page, artwork.get_Width(), artwork.get_Height());
    PutTopLeftAt(artwork, {page.get_Left(), page.get_Top()});
}

void MarkSelection(const CropMarkOptions& options) {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    const Bounds layout = BoundsOf(selection);
    // A straight line, with one side at 0, still gets marks.
    if (layout.width == 0 && layout.height == 0) return;
    std::vector<Bounds> pieces;
    for (const IVGShape& piece : selection) pieces.push_back(piece.GetBoundingBox());

    MarkStyle style = options.style;
    style.annotation = Annotation(options);
    const IVGShapeRange marks =
        DrawMarks(layout, MarkPositions(layout, pieces, options.marked, style.bleed), style).shapes;
    if (options.ownLayer) marks.MoveToLayer(FindOrCreateLayer(ActivePage(), kMarksLayerName));
    if (options.grouped) marks.Group();
    if (options.fitPage) {
        // The artwork joins the range only now, so it is neither moved to the marks' layer nor
        // grouped with them.
        marks.AddRange(selection);
        FitPageTo(marks);
    }
}

}  // namespace

void PlaceCropMarks(const CropMarkOptions& options) {
    if (!Attempt([&] { MarkSelection(options); })) ShowMessage(L"MK发生错误", L"出错了", Icon::Error);
}

Bounds PlaceSheetMarks(std::span<const Bounds> pieces, double bleed, const std::wstring& documentName,
                       const std::wstring& pageName, PatchStock& stock) {
    const Bounds layout = EnclosingBox(pieces);
    std::vector<Bounds> trimmed;
    // These boxes are already trimmed, so MarkPositions gets a bleed of 0 below, where
    // MarkSelection passes untrimmed boxes and style.bleed.
    for (const Bounds& piece : pieces) trimmed.push_back(piece.Grown(-bleed));

    MarkStyle style{
        .bleed = bleed, .annotation = documentName + kAnnotationSpace + pageName, .annotationInBar = false};
    // The bleed already keeps the marks off the finished piece.
    if (bleed > 0) style.offset = 0;
    const IVGPage sheet = ActivePage();
    style.paper = Bounds{sheet.get_Left(), sheet.get_Bottom(), sheet.get_Width(), sheet.get_Height()};
    style.paperGrows = true;
    const DrawnMarks marks =
        DrawMarks(layout, MarkPositions(layout, trimmed, MarkedEdges::All, 0), style, &stock);
    marks.shapes.Group();
    // Read without a test, so style.paper must stay set above.
    return *marks.paper;
}

}  // namespace brisel
