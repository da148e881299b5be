/*
 * Feeds given bytes to the program's readers and then uses what they return, since a bad value may
 * do harm only later. An Error from a reader passes through to the caller, while a broken rule is
 * raised by Require as a std::logic_error. PdfOf goes the other way and builds a complete PDF
 * around bare objects.
 */
#include "support/readers.h"

#include "app/job_text.h"
#include "formats/document_file.h"
#include "formats/files.h"
#include "formats/images/picture_file.h"
#include "formats/pdf/pdf_writer.h"
#include "formats/render/renderer.h"
#include "model/query.h"

namespace workbench {
namespace {

void Require(bool holds, const std::string& fault) {
    if (!holds) throw std::logic_error(fault);
}

void Measure(const Page& page) {
    for (const ShapePtr& top : page.AllShapes()) {
        ForEachWithin(*top, [](const Shape& shape) {
            const Box& box = shape.Bounds();
            // One sum covers both sides: if either is infinite or not a number, so is the result.
            Require(box.Empty() || std::isfinite(box.Width() + box.Height()), "bounds are not finite");
        });
    }
}

void SaveAndRead(const Document& document) {
    const std::string saved = DocumentText(document);
    try {
        ParseDocument(saved);
    } catch (const Error& error) {
        // The text read here was written by the program itself, so a refusal is a fault. Left as
        // an Error, it would look like a refusal of the original input.
        Require(false, std::string("what was saved does not open: ") + error.what());
    }
}

void Draw(const Page& page, ImageMode mode) {
    // A small picture keeps the drawing quick while it still passes through the whole renderer.
    constexpr int kSide = 24;
    const Scene scene = Scene::Shown(page);
    ToPixels(Render(scene, page.Bounds(), {mode, mode == ImageMode::Cmyk, kSide, kSide}));
}

}  // namespace

// The length picks the colour mode, odd for RGB and even for CMYK, so the same input always takes
// the same path.
void TryDocument(std::string_view bytes, const std::string& folder) {
    const DocumentPtr document = ParseDocument(bytes, folder);
    for (const PagePtr& page : document->Pages()) Measure(*page);
    SaveAndRead(*document);
    for (const PagePtr& page : document->Pages())
        Draw(*page, bytes.size() % 2 ? ImageMode::Rgb : ImageMode::Cmyk);
    PublishPdf(*document, folder + "/published.pdf", {});
}

void TryPicture(std::string_view bytes) {
    const Picture picture = ParsePicture(bytes);
    const Pixels& pixels = *picture.pixels;
    Require(pixels.samples.size() == pixels.Count() * pixels.Channels(), "samples are missing");
    Require(picture.size.x > 0 && picture.size.y > 0, "the picture has no size");
}

void TryQuery(std::string_view text) {
    // Parsed once and shared by all calls. It has a text and an empty group, so a query meets both
    // kinds.
    static const DocumentPtr document =
        ParseDocument(R"({"pages": [{"width": 9, "height": 9, "layers": [{"shapes": [
        {"type": "text", "x": 1, "y": 1, "text": "a", "outline": {"width": 1}}, {"type": "group", "shapes": []}]}]}]})");
    const Query query = ParseQuery(text);
    for (const ShapePtr& shape : document->ActivePage().AllShapes()) query(*shape);
}

void TryJobLine(std::string_view line) { SplitWords(line); }

// Cuts the text at each "endobj" and numbers the pieces from 1. The first must be the catalogue,
// because the trailer names object 1 as the root.
std::string PdfOf(std::string_view objects) {
    constexpr std::string_view kEnd = "endobj", kData = ">>stream\n";
    std::string file = "%PDF-1.4\n", table = "0000000000 65535 f \n";
    int count = 1;
    for (; !objects.empty(); ++count) {
        std::string body(objects.substr(0, objects.find(kEnd)));
        objects.remove_prefix(std::min(objects.size(), body.size() + kEnd.size()));
        if (const size_t at = body.find(kData); at != body.npos)
            body.insert(at, "/Length " + std::to_string(body.size() - at - kData.size())) += "\nendstream";
        const std::string offset = std::to_string(file.size());
        // Table entries have a fixed length, so offsets are padded to ten digits; the first object
        // starts at 0000000009, right after the header.
        table += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
        file += std::to_string(count) + " 0 obj\n" + body + "\nendobj\n";
    }
    // The count is now one past the last object, which is the size wanted, as the table also has
    // an entry 0.
    const std::string size = std::to_string(count);
    return file + "xref\n0 " + size + "\n" + table + "trailer\n<</Size " + size +
           "/Root 1 0 R>>\nstartxref\n" + std::to_string(file.size()) + "\n%%EOF\n";
}

}  // namespace workbench
