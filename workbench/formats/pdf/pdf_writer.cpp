/*
 * Prints scenes as PDF pages. Contents turns a scene's marks into operators in its constructor,
 * asking Resources for what can be shared, and Writer stores that text with a page object. The
 * output and the resources last for the whole file, so later pages reuse what earlier ones wrote.
 * The page tree's number is reserved at the start and its body written in Finish, once the pages
 * are known, so AddPage has to come before Finish.
 */
#include "formats/pdf/pdf_writer.h"

#include "formats/files.h"
#include "formats/pdf/pdf_resources.h"
#include "formats/render/stroke.h"
#include "model/editing.h"

namespace workbench {
namespace {

using namespace pdf;
using Kind = Mark::Kind;

// A page's contents, in the page's own coordinates.
class Contents {
public:
    Contents(Resources& resources, const Scene& scene, const Box& paper) : resources_(resources) {
        Transform(Matrix::Translation(-paper.At({0, 0}))
                      .Then(Matrix::Scaling(kPointsInAMillimetre, kPointsInAMillimetre)));
        for (size_t i = 0; i < scene.marks.size(); ++i) {
            const Mark& mark = scene.marks[i];
            if (mark.kind == Kind::End)
                Restore();
            else if (!paper.Overlaps(mark.bounds))
                i = mark.Opens() ? mark.end : i;
            else if (mark.Opens())
                Open(mark);
            else
                Paint(mark);
        }
    }

    std::string text;

private:
    // The operators that were last written.
    struct State {
        std::string fill, stroke, pen;
    };

    void Save() {
        text += "q ";
        // The q operator saves colours and pen as well, so the record has to go up and down with
        // it; otherwise Set would leave out operators that a Q has undone.
        states_.push_back(states_.back());
    }
    void Restore() {
        text += "Q\n";
        states_.pop_back();
    }
    void Transform(const Matrix& matrix) {
        Append(text, matrix);
        text += "cm ";
    }
    void Set(std::string State::*part, const std::string& operators) {
        if (states_.back().*part != operators) text += states_.back().*part = operators;
    }
    void Clip(const Mark& mark) {
        Append(text, *mark.path, mark.matrix, true);
        text += mark.path->nonZero ? "W n " : "W* n ";
    }

    void Open(const Mark& mark) {
        Save();
        if (mark.kind == Kind::Clip) return Clip(mark);
        text += resources_.MaskOf(mark) + " gs ";
    }

    void Paint(const Mark& mark) {
        const bool mixed = mark.mixing != Mixing();
        // A graphics state would last beyond this mark, so it is bracketed; marks with the default
        // mixing do without.
        if (mixed) Save(), text += resources_.StateOf(mark.mixing) + " gs ";
        if (mark.kind == Kind::Area) Fill(mark);
        if (mark.kind == Kind::Line) Stroke(mark);
        if (mark.kind == Kind::Shade || mark.kind == Kind::Picture) PaintClipped(mark);
        if (mixed) Restore();
    }

    void Fill(const Mark& mark) {
        Set(&State::fill, resources_.ColourOf(mark));
        if (const std::string form = resources_.FormOf(mark); !form.empty()) {
            // This pair bypasses Save and Restore, because the form changes none of the operators
            // on record. The colour must be set before it, as the form paints with the colour in
            // force.
            text += "q ";
            Transform(mark.matrix);
            text.append(form).append(" Do Q\n");
        } else {
            Append(text, *mark.path, mark.matrix, true);
            text += mark.path->nonZero ? "f\n" : "f*\n";
        }
    }

    void Stroke(const Mark& mark) {
        std::string pen;
        Append(pen, mark.outline->width);
        Append(pen += "w ", int(mark.outline->join));
        Append(pen += "j ", int(mark.outline->caps));
        Append(pen += "J ", MitreRatio(*mark.outline));
        // The four settings are compared as one string, so a change of width writes them all. The
        // width stays in page units: the mark's matrix is applied to the path alone.
        Set(&State::pen, pen + "M ");
        Set(&State::stroke, resources_.ColourOf(mark));
        Append(text, *mark.path, mark.matrix, false);
        text += "S\n";
    }

    void PaintClipped(const Mark& mark) {
        Save();
        Clip(mark);
        const Box& frame = mark.frame;
        // A PDF picture fills the unit square, which this stretches over the frame before the
        // mark's own matrix places it. The clip comes earlier because its path has that matrix
        // applied already.
        Transform(mark.pixels ? Matrix{frame.Width(), 0, 0, frame.Height(), frame.left, frame.bottom}.Then(
                                    mark.matrix)
                              : mark.matrix);
        text += mark.pixels ? resources_.ImageOf(mark) + " Do " : resources_.ShadingOf(mark) + " sh ";
        Restore();
    }

    Resources& resources_;
    // It starts with one blank state, so the first colour and pen are written.
    std::vector<State> states_{1};
};

class Writer {
public:
    Writer(std::ostream& file, const PdfSettings& settings)
        : output_(file, settings.minorVersion), resources_(output_, settings.colours) {}

    void AddPage(const Scene& scene, const Box& paper) {
        const int contents = output_.AddStream("", Contents(resources_, scene, paper).text);
        const std::string box =
            Array(Box{0, 0, paper.Width() * kPointsInAMillimetre, paper.Height() * kPointsInAMillimetre});
        // EndPage hands over what the contents asked for, so it must follow them and come before
        // the next page's.
        pages_.push_back(output_.Add("<</Type/Page/Parent " + Reference(tree_) + "/MediaBox" + box +
                                     "/TrimBox" + box + "/Contents " + Reference(contents) +
                                     resources_.EndPage() + ">>"));
    }

    void Finish(const std::string& title, const std::string& author) {
        std::string kids;
        for (const int page : pages_) kids += Reference(page) + "\n";
        output_.Write(tree_,
                      "<</Type/Pages/Count " + std::to_string(pages_.size()) + "/Kids[" + kids + "]>>");
        const int catalogue = output_.Add("<</Type/Catalog/Pages " + Reference(tree_) + ">>");
        output_.Finish(catalogue, output_.Add("<</Producer" + Text("印前Brisel workbench") +
                                              (title.empty() ? "" : "/Title" + Text(title)) +
                                              (author.empty() ? "" : "/Author" + Text(author)) + ">>"));
    }

private:
    // Members are built in the order declared here, and `resources_` and `tree_` both need the
    // output.
    Output output_;
    Resources resources_;
    const int tree_ = output_.Reserve();
    std::vector<int> pages_;
};

void AddSelection(Writer& writer, const Document& document) {
    if (document.Selection().empty()) throw Error("nothing is selected");
    const Scene scene = Scene::Of(InStackingOrder(document.Selection().Items()));
    // The paper grows, so that nothing of the selection is cut off.
    Box paper = document.ActivePage().Bounds();
    paper.Add(scene.Extent());
    writer.AddPage(scene, paper);
}

}  // namespace

void PublishPdf(const Document& document, const std::string& path, const PdfSettings& settings) {
    WriteWholeFile(path, [&](std::ostream& file) {
        Writer writer(file, settings);
        if (settings.range == ExportRange::Selection) AddSelection(writer, document);
        // For a selection neither test holds, so the loop adds nothing.
        for (const PagePtr& page : document.Pages())
            if (settings.range == ExportRange::Document ||
                (settings.range == ExportRange::Page && page.get() == &document.ActivePage()))
                writer.AddPage(Scene::Printed(*page), page->Bounds());
        writer.Finish(FromPath(ToPath(document.path).stem()), settings.author);
    });
}

}  // namespace workbench
