// Replaces barcodes, which are OLE objects, by vector copies of themselves.
#include "core/collector.h"
#include "core/frame.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "quick/quick.h"

namespace brisel {
namespace {

void SetUpPublishing() {
    constexpr int kVersion = 1, kCmyk = 1;
    const IPdfExportSettings settings = ActiveDocument().get_PdfSettings();
    settings.put_PublishRange(ExportRange::Selection);
    settings.put_Author(L"Administrator");
    settings.put_Version(kVersion);
    settings.put_ColorMode(kCmyk);
}

// These two leave the copy selected.
void CopyThroughPdf(const IVGShape& barcode) {
    const std::wstring file = TemporaryPath(L"Tmp_Bar.eps");
    {
        // What lies off the page would not be published.
        const TemporaryShape centred(barcode.Duplicate());
        centred.AlignToPageCenter(Align::Centre);
        centred.Select();
        ActiveDocument().PublishToPdf(file);
    }
    ActivePage().get_ActiveLayer().ImportEx(file, Filter::Pdf, HostApp.CreateImportOptions()).Finish();
}

void CopyThroughClipboard(const IVGShape& barcode) {
    constexpr int kFirstVersionWithEnhancedMetafiles = 17;
    barcode.Copy();
    ActiveDocument().ClearSelection();
    ActiveLayer().PasteSpecial(HostApp.get_MajorVersion() >= kFirstVersionWithEnhancedMetafiles
                                   ? L"Enhanced Metafile"
                                   : L"Metafile");
}

// Bars in four inks would blur with the least misregister.
void MakePure(const IVGColor& colour) {
    if (colour.get_Model() != ColourModel::Rgb) return;
    if (colour.IsSame(HostApp.CreateRGBColor(0, 0, 0))) colour.SetCMYK(0, 0, 0, 100);
    if (colour.IsSame(HostApp.CreateRGBColor(255, 255, 255))) colour.SetCMYK(0, 0, 0, 0);
}

void Replace(const IVGShape& barcode) {
    if (EditingContainer())
        CopyThroughClipboard(barcode);
    else
        CopyThroughPdf(barcode);
    const IVGShape copy = HostApp.get_ActiveShape();
    if (!copy) return;

    const double scale = barcode.get_Width() / copy.get_Width();
    const Point position = barcode.GetPosition();
    copy.OrderFrontOf(barcode);
    copy.SetSize(scale * copy.get_Width(), scale * copy.get_Height());
    copy.SetPosition(position.x, position.y);
    barcode.Delete();
    for (const IVGShape& bar : copy.get_Shapes()) MakePure(FillColour(bar));
}

}  // namespace

void BarcodeToCurves() {
    const Finally repaint([] { HostApp.Refresh(); });
    const FrozenDisplay frozen;
    SetUpPublishing();
    const bool selected = HostApp.get_SelectionRange().get_Count() > 0;
    const Reach reach = selected ? Reach::Selection : EditingContainer() ? Reach::Page : Reach::Document;
    // Barcodes are often set in a container, in a group or in both.
    ForEachCollection(reach, [] {
        for (const IVGShape& barcode : FindWorkShapes(ShapeType::Ole)) Replace(barcode);
    });
}

}  // namespace brisel
