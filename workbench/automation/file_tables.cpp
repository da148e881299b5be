// Importing, exporting and publishing.
#include <deque>

#include "automation/objects.h"
#include "formats/exporting.h"
#include "formats/importing.h"
#include "formats/pdf/pdf_writer.h"

namespace workbench {
namespace {

// The numbers by which callers name a format. Importing knows all eight; KindOf takes four of them
// for export. The enum is unscoped, so they compare with the caller's plain int.
enum Filter {
    kAutomatic = 0,
    kBmp = 769,
    kTiff = 772,
    kJpeg = 774,
    kPsd = 788,
    kPng = 802,
    kPdf = 1333,
    kNative = 1795
};

// Their switches choose between things that the workbench does in one way only.
struct ImportOptions {};
struct ExportExtras {};

struct RasterOptions {
    // A fresh object starts at 300 dpi both ways, and the remaining fields keep the defaults of
    // Rasterising.
    Rasterising how{.resolution = {300, 300}};
};

// The work waits for Finish.
struct ImportFilter {
    Document* InDocument() const { return layer.InDocument(); }
    // A copy of the layer object, whose shared pointers keep the target alive until Finish.
    LayerObject layer;
    std::string path;
    // What the filter reads; the automatic one takes any.
    std::string_view format;
};

struct ExportFilter {
    // Holds the whole export with its arguments, so Finish needs nothing from the caller.
    std::function<void()> finish;
};

using PdfSettingsObject = DocumentPart<struct PdfSettingsTag>;

// Lets the surroundings turn the caller's path into the one to open. Importing does this at once,
// so a waiting filter already holds the result.
std::string Located(const std::string& path) { return Server::Current().surroundings.Locate(path); }

// A filter reads its own format only.
ImportFilter Importing(const LayerObject& layer, const std::string& path, int filter) {
    constexpr std::pair<int, std::string_view> kFormats[] = {
        {kAutomatic, ""}, {kBmp, "BMP"}, {kTiff, "TIFF"}, {kJpeg, "JPEG"},
        {kPsd, "PSD"},    {kPng, "PNG"}, {kPdf, "PDF"},   {kNative, "document"}};
    // Searches by the number, the first half of each pair. The second half is the format name that
    // is handed to ImportFile.
    const auto known = std::ranges::find(kFormats, filter, &std::pair<int, std::string_view>::first);
    // Refused when the filter is made, before any file is read.
    if (known == std::end(kFormats)) throw Error("there is no import filter " + std::to_string(filter));
    return {layer, Located(path), known->second};
}

// Asks for the list of shapes only now, so the import goes to where the layer object points at
// this moment: the contents of its container if it has one, else the layer's shapes.
void Finish(const ImportFilter& filter) { ImportFile(filter.path, filter.layer.List(), filter.format); }

// Picks the writer for both Export and ExportBitmap. Formats that can be imported but have no case
// here, such as kBmp, end in the error.
PictureKind KindOf(int filter) {
    switch (filter) {
        case kJpeg: return PictureKind::Jpeg;
        case kPng: return PictureKind::Png;
        case kPsd: return PictureKind::Psd;
        case kTiff: return PictureKind::Tiff;
        default: throw Error("there is no export filter " + std::to_string(filter));
    }
}

ExportFilter Exporting(const DocumentPtr& document, const std::string& path, int filter, ExportRange range,
                       const Rasterising& how, std::optional<Box> area = {}) {
    // The result is not used: the call is there as a check, and the range itself goes on
    // unchanged.
    Within(range, ExportRange::Document, ExportRange::Selection);
    // KindOf runs while the closure is being made, so an unknown filter throws here and not at
    // Finish. The rest is captured by copy: the document stays alive, and later changes to the
    // caller's options do not reach a waiting export.
    return {[=, kind = KindOf(filter)] { ExportPicture(*document, path, kind, range, how, area); }};
}

// The codes for PDF/X-1a, PDF/X-3 and PDF/A-1b give the version that each rests on.
int MinorVersion(int code) {
    constexpr int kMinorVersions[] = {3, 3, 3, 4, 3, 3, 5, 4, 7};
    // The code is an index into the nine entries, from 0 to 8: code 6 gives 5, which is PDF 1.5,
    // and code 8 gives 7. The upper bound follows the array's length.
    return kMinorVersions[Within(code, 0, int(std::size(kMinorVersions)) - 1)];
}

// They are about fonts, downsampling, bookmarks and the like, none of which the workbench's PDF has.
const bool numberedSettings = [] {
    // A deque does not move its strings when it grows, and static keeps them after the lambda
    // returns, so the c_str() pointers stay valid. A vector would move them as it grew.
    static std::deque<std::string> names;
    // Even numbers only, from Property14 to Property118: 53 settings that accept a value and
    // ignore it.
    for (int number = 14; number <= 118; number += 2) {
        const char* name = names.emplace_back("Property" + std::to_string(number)).c_str();
        AddMembers(typeid(PdfSettingsObject), nullptr, {Put(name, [](PdfSettingsObject&, Value) {})});
    }
    // The value has no meaning: the constant exists so that the lambda runs during static
    // initialisation and adds the members.
    return true;
}();

// clang-format off
const Table<Application> applicationTable({
    Method("CreateImportOptions", [](Application&) { return ImportOptions(); }),
    Method("CreateExportExtras", [](Application&) { return ExportExtras(); }),
    Method("CreateRasterExportOptions", [](Application&) { return RasterOptions(); }),
});

// Import does the work at once, while ImportEx returns the same filter and leaves the work to its
// Finish. Both accept the options object and ignore it.
const Table<LayerObject> layerTable({
    Method("Import", [](LayerObject& layer, std::string path, int filter, std::shared_ptr<ImportOptions>) {
        Finish(Importing(layer, path, filter));
    }),
    Method("ImportEx", [](LayerObject& layer, std::string path, int filter, std::shared_ptr<ImportOptions>) {
        return Importing(layer, path, filter);
    }),
});

const Table<Document> documentTable({
    Get("PdfSettings", [](Document& document) { return PdfSettingsObject(document); }),
    Method("PublishToPdf", [](Document& document, std::string path) { PublishPdf(document, path, document.pdfSettings); }),
    Method("Export", [](DocumentPtr document, std::string path, int filter, ExportRange range, RasterOptions& options,
                        std::shared_ptr<ExportExtras>) {
        // Exporting a page limits the picture to the active page's bounds, taken now. Other ranges
        // pass no area.
        const auto area = range == ExportRange::Page ? std::optional(document->ActivePage().Bounds()) : std::nullopt;
        // Makes the same waiting filter as ExportBitmap but finishes it at once.
        Exporting(document, path, filter, range, options.how, area).finish();
    }),
    Method("ExportBitmap", [](DocumentPtr document, std::string path, int filter, ExportRange range, ImageMode mode,
                              int width, int height, double dpiX, double dpiY, bool antiAliased, bool /*dithered*/,
                              bool transparent, bool /*profile*/, bool keepLayers, int /*compression*/,
                              std::shared_ptr<ExportExtras>, std::shared_ptr<Rect> area) {
        // Callers have to pass 0 for both: 300 dpi over an area one inch wide already settles on
        // 300 pixels, and a second size could contradict that.
        if (width != 0 || height != 0) throw Error("a picture's size follows from its resolution");
        if (keepLayers) throw Error("a picture is written as one image: its layers cannot be kept");
        // The two resolutions stay separate for x and y. A missing rectangle becomes no area, and
        // nothing is written before the returned filter's Finish.
        return Exporting(document, path, filter, range, {mode, {dpiX, dpiY}, antiAliased, transparent},
                         area ? std::optional(area->box) : std::nullopt);
    }),
});

// One entry serves a shape, a range and a shape set, as the Artwork parameter takes any of the
// three.
const Table<Shape, Range, ShapeSet> artworkTable({
    Method("ConvertToBitmap", [](Artwork art, ImageMode mode, bool /*dithered*/, bool transparent, double dpi,
                                 bool antiAliased, bool /*profile*/, bool overprintBlack, int leastBlack) {
        // One dpi serves both directions. The least black counts only when overprinting is on;
        // otherwise it is dropped.
        return ConvertToBitmap(art, {mode, {dpi, dpi}, antiAliased, transparent,
                                     overprintBlack ? std::optional(leastBlack) : std::nullopt});
    }),
});

const Table<ImportFilter> importFilterTable("ImportFilter", {
    Method("Finish", [](ImportFilter& filter) { Finish(filter); }),
});

const Table<ExportFilter> exportFilterTable("ExportFilter", {
    Method("Finish", [](ExportFilter& filter) { filter.finish(); }),
});

const Table<ImportOptions> importOptionsTable("ImportOptions", {
    Put("ImportOption", [](ImportOptions&, bool) {}),
    Method("Method8", [](ImportOptions&, bool) {}),
    Method("Method10", [](ImportOptions&, bool) {}),
    Method("Method16", [](ImportOptions&, bool) {}),
    Method("Method22", [](ImportOptions&, bool) {}),
});

const Table<ExportExtras> extrasTable("ExportExtras", {
    Put("ExportOption", [](ExportExtras&, int) {}),
    Method("Method11", [](ExportExtras&, int) {}),
    Method("Method25", [](ExportExtras&, int) {}),
});

// The setters fill `how`, which Export copies when it is called, so one options object can serve
// several exports with changes in between.
const Table<RasterOptions> rasterOptionsTable("RasterExportOptions", {
    Put("ImageType", [](RasterOptions& options, ImageMode mode) { options.how.mode = mode; }),
    Put("ResolutionX", [](RasterOptions& options, double dpi) { options.how.resolution.x = dpi; }),
    Put("ResolutionY", [](RasterOptions& options, double dpi) { options.how.resolution.y = dpi; }),
    Put("AntiAliasing", [](RasterOptions& options, bool on) { options.how.antiAliased = on; }),
    Put("TransparentBackground", [](RasterOptions& options, bool on) { options.how.transparent = on; }),
    Put("OverprintBlack", [](RasterOptions& options, bool on) {
        // This switch carries no threshold of its own, so on means 95. Off clears the value, which
        // is how Rasterising expresses no overprinting.
        options.how.overprintBlack = on ? std::optional(95) : std::nullopt;
    }),
    // Each format has one lossless compression, and there are no colour profiles.
    Put("Compression", [](RasterOptions&, int) {}),
    Put("UseColorProfile", [](RasterOptions&, bool) {}),
});

// The arrow reaches the document, so these values land in its pdfSettings, which PublishToPdf
// reads. They have to be set before publishing and stay for the next time.
const Table<PdfSettingsObject> pdfSettingsTable("PdfSettings", {
    Put("PublishRange", [](PdfSettingsObject& it, ExportRange range) {
        it->pdfSettings.range = Within(range, ExportRange::Document, ExportRange::Selection);
    }),
    Put("ColorMode", [](PdfSettingsObject& it, PdfColours colours) {
        it->pdfSettings.colours = Within(colours, PdfColours::Rgb, PdfColours::AsTheyAre);
    }),
    Put("Version", [](PdfSettingsObject& it, int code) { it->pdfSettings.minorVersion = MinorVersion(code); }),
    Put("Author", [](PdfSettingsObject& it, std::string author) { it->pdfSettings.author = author; }),
    // There is no list of presets to choose from: the settings stay with the document.
    Method("SavePreset", [](PdfSettingsObject&, std::string) {}),
});
// clang-format on

}  // namespace
}  // namespace workbench
