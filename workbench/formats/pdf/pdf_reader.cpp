/*
 * Turns the bytes of a PDF into a document in which a page has one layer of shapes. ParsePdf first
 * turns away files with hidden layers, then lets PageReader walk the page tree depth first. The
 * path from the root to the current node stays in the lineage, because a page takes boxes,
 * rotation and resources from the nodes above it. One Known goes through the whole walk, so the
 * pages draw on a single allowance of work.
 */
#include "formats/pdf/pdf_reader.h"

#include "formats/pdf/pdf_output.h"
#include "formats/pdf/reading/file.h"
#include "formats/pdf/reading/painter.h"
#include "formats/render/scene.h"
#include "geometry/error.h"

namespace workbench {
namespace {

using namespace pdf;

// A page, and the nodes above it, from which it inherits.
struct Lineage : std::vector<Object> {
    // The search goes from the page up to the root, so the nearest node wins; an empty object
    // means that none has the key.
    Object Inherited(std::string_view key) const {
        for (auto node = rbegin(); node != rend(); ++node)
            if ((*node)[key]) return (*node)[key];
        return {};
    }
};

void RefusePrintingAnnotations(const Object& page) {
    // A note counts when its print bit is set and its hidden bit is not: flags of 4 are refused,
    // while 6 and 0 pass.
    constexpr int kHidden = 2, kPrints = 4;
    for (const Object& note : page["Annots"].AsList())
        if (!note["Subtype"].IsName("Link") && !note["Subtype"].IsName("Popup") && note["F"] &&
            (note["F"].Integer(0, INT32_MAX) & (kHidden | kPrints)) == kPrints)
            Refuse("annotations or form fields that print",
                   "flatten them with: qpdf --flatten-annotations=print in.pdf out.pdf");
}

void RefuseHiddenLayers(const Object& layers) {
    bool hidden = layers["D"]["OFF"].size() > 0 || layers["D"]["BaseState"].IsName("OFF");
    for (const Object& layer : layers["OCGs"].AsList())
        hidden |= layer["Usage"]["Print"]["PrintState"].IsName("OFF");
    if (hidden) Refuse("hidden or non-printing layers", "merge its layers");
}

PagePtr ReadPage(const Lineage& lineage, Known& known) {
    const Object& source = lineage.back();
    RefusePrintingAnnotations(source);
    const Box media = lineage.Inherited("MediaBox").ToBox();
    const Box box =
        lineage.Inherited("CropBox") ? Common(media, lineage.Inherited("CropBox").ToBox()) : media;
    const double scale = source["UserUnit"].NumberOr(1) / kPointsInAMillimetre;
    // The centre goes to the origin first, so that the page turns about its own middle. PDF turns
    // pages clockwise, hence the minus.
    const Matrix toPage = Matrix::Translation(-box.Centre())
                              .Then(Matrix::Scaling(scale, scale))
                              .Then(Matrix::Rotation(-lineage.Inherited("Rotate").NumberOr(0)));
    const Path paper = RectanglePath(box.At({0, 1}), box.At({1, 0})).Transformed(toPage);
    // Sizes converted from points are seldom round: 595.276 points are 210.00014 mm, which becomes
    // 210.
    const auto tidy = [](double side) { return std::round(side * 1000) / 1000; };
    const auto page = std::make_shared<Page>(tidy(paper.Bounds().Width()), tidy(paper.Bounds().Height()));

    std::string contents;
    for (const Object& stream : source["Contents"].AsList()) {
        const std::string part = Decoded(stream);
        known.Spend(part.size());
        // The line break keeps the last word of one stream apart from the first of the next.
        contents.append(part).append("\n");
    }
    Painter painter(known);
    RunContents(contents, lineage.Inherited("Resources"),
                {.toPage = toPage, .clip = Clip::Within(nullptr, paper)}, painter);
    const LayerPtr layer = page->AddLayer({kFirstLayerName});
    for (const ShapePtr& shape : painter.collage.Finish()) layer->shapes.Add(shape);
    return page;
}

struct PageReader {
    void Read(const Object& node) {
        constexpr size_t kDeepest = 100;
        // A node met twice means a loop or a shared branch, which would recurse without end or
        // repeat pages.
        if (!node.Is(Object::Kind::Dictionary) || !seen.insert(node.Identity()).second ||
            lineage.size() > kDeepest)
            Damaged();
        lineage.push_back(node);
        for (const Object& kid : node["Kids"].AsList()) Read(kid);
        // The kids are read outside the try, so an error is given one page number, that of the
        // page being read.
        try {
            if (!node["Kids"]) pages.push_back(ReadPage(lineage, known));
        } catch (const Error& error) {
            throw Error("page " + std::to_string(pages.size() + 1) + ": " + error.what());
        }
        lineage.pop_back();
    }

    Known known;
    Lineage lineage;
    std::set<const void*> seen;
    std::vector<PagePtr> pages;
};

}  // namespace

bool IsPdf(std::string_view bytes) {
    // Some writers put a little of their own first, which a document's JSON must not be taken for.
    constexpr size_t kLatestStart = 1024;
    const size_t start = bytes.substr(0, kLatestStart).find("%PDF-");
    // Without a brace, find gives npos, which is greater than any start.
    return start != bytes.npos && bytes.find('{') > start;
}

DocumentPtr ParsePdf(std::string_view bytes) {
    // A file of 1,000,000 bytes may spend 550,000,000, and a tiny one still gets 50,000,000.
    constexpr int64_t kLeastWork = 50'000'000, kWorkForAByte = 500;
    File file(bytes);
    RefuseHiddenLayers(file.Catalogue()["OCProperties"]);
    PageReader reader{{kLeastWork + kWorkForAByte * std::ssize(bytes)}};
    reader.Read(file.Catalogue()["Pages"]);
    if (reader.pages.empty()) throw Error("the PDF has no pages");
    return std::make_shared<Document>(reader.pages);
}

}  // namespace workbench
