/*
 * Checks that documents survive the way from JSON text to a document and back, and that wrong text
 * is refused with a message that tells where the fault is. Most cases build a small text, parse it
 * and then compare shapes, or look for part of the message of the Error thrown. Two further
 * concerns are figures shared between pages, which must part as soon as one is changed, and pages
 * that are built before the rest of the text has been read.
 */
#include "formats/document_file.h"

#include "geometry/error.h"
#include "support/fixture.h"

namespace workbench {
namespace {

// Wraps one shape in a page with a single hidden layer. Shapes are held relative to the page's
// middle, and half of 96.3 has no exact binary form, so the conversion there and back is put to
// the test as well.
std::string WithShape(const std::string& shape) {
    return R"({"pages": [{"width": 96.3, "height": 60, "layers": [{"visible": false, "shapes": [)" + shape +
           "]}]}]}";
}

TEST(DocumentFile, WhatIsSavedComesBackExactly) {
    const DocumentPtr original = ParseDocument(WithShape(R"(
        {"type": "curve", "path": "M 0.1 0.2 L 40 10 C 45 10 50 15 0.1 0.2 L 0.1 0.2 Z M 1 1 L 2 2", "rotation": 33,
         "name": "名", "data": "7", "locked": true, "overprintFill": true, "contentsLocked": false,
         "fill": "SPOT,0/91/76/0,PANTONE 185 C,40", "transparency": {"uniform": 20, "merge": "multiply"},
         "outline": {"colour": "GRAY,USER,128", "width": 0.3, "join": "round", "behindFill": true},
         "contents": [{"type": "group", "shapes": [{"type": "ellipse", "x": 1, "y": 2, "width": 3, "height": 4}]}]})"));
    // The comparisons have no tolerance: outlines, look and the nested contents must return to the
    // last digit.
    const DocumentPtr copy = ParseDocument(DocumentText(*original));
    const Shape &a = *original->ActivePage().AllShapes()[0], &b = *copy->ActivePage().AllShapes()[0];
    EXPECT_EQ(b.Contours(), a.Contours());
    EXPECT_EQ(b.Look(), a.Look());
    EXPECT_EQ(b.contents[0]->members[0]->Contours(), a.contents[0]->members[0]->Contours());
    EXPECT_TRUE(b.State().locked && b.State().overprintFill && !b.State().contentsLocked);
    EXPECT_EQ(b.State().name + b.State().data, "名7");
    EXPECT_FALSE(copy->ActivePage().ActiveLayer().State().visible);
}

TEST(DocumentFile, AWrongValueIsAnErrorThatSaysWhere) {
    std::string deep = R"({"type": "group", "shapes": []})";
    // Builds 3000 further groups around the innermost one; the depth must end in an ordinary
    // Error.
    for (int i = 0; i < 3000; ++i) deep = R"({"type": "group", "shapes": [)" + deep + "]}";
    const std::pair<std::string, const char*> cases[] = {
        {R"({"pages": []})", "pages: a document has at least one page"},
        {R"({"pages": [{"width": 0, "height": 1}]})", "pages[0]: a page's sides"},
        {WithShape(R"({"type": "blob"})"), "shapes[0].type: unknown type"},
        {WithShape(R"({"type": "rectangle", "x": 0, "y": 0, "width": -1, "height": 1})"),
         "shapes[0].width: -1"},
        {WithShape(R"({"type": "curve", "path": "M 1"})"), "shapes[0].path: a number is missing"},
        {WithShape(R"({"type": "curve", "path": "", "fill": "CMYK,USER,0,0,0,101,0"})"),
         "shapes[0].fill: the colour"},
        {WithShape(deep), "nested too deeply"},
    };
    // The message is searched for its telling part, which for a shape includes the path to the
    // wrong value.
    for (const auto& [text, complaint] : cases)
        EXPECT_THAT([&text = text] { ParseDocument(text); },
                    testing::ThrowsMessage<Error>(HasSubstr(complaint)));
}

// Sheets of an imposed job repeat their layout: a figure is read as one with the same figure on the sheet
// before, until one of them is changed.
TEST(DocumentFile, FiguresRepeatedFromPageToPageStayApartWhenOneIsChanged) {
    const std::string sheet = R"({"width": 99, "height": 99, "layers": [{"shapes": [
        {"type": "curve", "path": "M 1 1 L 9 1 L 5 8 Z", "smoothNodes": [1]},
        {"type": "rectangle", "x": 20, "y": 20, "width": 5, "height": 5}]}]})";
    const DocumentPtr document = ParseDocument("{\"pages\": [" + sheet + "," + sheet + "]}");
    const Shapes first = document->PageAt(1).AllShapes(), second = document->PageAt(2).AllShapes();
    // Equal figures on the two sheets share one body, while different figures on the same sheet do
    // not.
    EXPECT_EQ(first[0]->State().body, second[0]->State().body);
    EXPECT_NE(first[0]->State().body, first[1]->State().body);
    const std::string saved = DocumentText(*document);

    // EditBody must give this shape a body of its own before the node is changed, or the sheet
    // before would change too. The rectangle below is tested in the same way by a transformation.
    second[0]->EditBody().path.subpaths[0].nodes[1].at = {9, 5};
    second[1]->Transform(Matrix::Translation({3, 0}));
    // The first sheet is compared with a fresh reading of the text saved before the change.
    EXPECT_EQ(first[0]->Contours(), ParseDocument(saved)->PageAt(1).AllShapes()[0]->Contours());
    EXPECT_NE(second[0]->Contours(), first[0]->Contours());
    // The place is relative to the page's middle: 20 - 49.5 = -29.5, without the shift of 3 given
    // to the other sheet's rectangle.
    EXPECT_EQ(first[1]->Bounds().left, 20 - 99 / 2.0);
    EXPECT_EQ(DocumentText(*ParseDocument(saved)), saved);
}

// Pages are built while the file is still being read, yet the file is judged as a whole: malformed JSON is
// told before a wrong page, and of a key given twice the later holds.
TEST(DocumentFile, PagesReadAsTheyComeAreJudgedAsTheWholeFileWas) {
    // The wrong page has no width. Where it stands in a list that is replaced later, or before
    // broken JSON, its own error must not be the one reported.
    const std::string wrong = R"({"width": 0, "height": 1})", right = R"({"width": 5, "height": 7})";
    const std::pair<std::string, const char*> refused[] = {
        {"{\"pages\": [" + wrong + "],\n\"master\": [}", "the JSON is malformed at line 2"},
        {"{\"pages\": [" + right + "], \"pages\": []}", "pages: a document has at least one page"},
        {"{\"pages\": [" + wrong + "], \"pages\": {}}", "pages: expected a list"},
        {"{\"pages\": [" + right + ", 3]}", "pages[1]: expected an object"},
        {"{\"pages\": [" + right + "], \"colour\": 1}", "unknown key \"colour\""},
    };
    for (const auto& [text, complaint] : refused)
        EXPECT_THAT([&text = text] { ParseDocument(text); },
                    testing::ThrowsMessage<Error>(HasSubstr(complaint)))
            << text;

    // The wrong page in the first list leaves no trace, neither an error nor a page, because the
    // second list replaces it. The views that stand between the two are kept.
    const DocumentPtr document = ParseDocument(
        "{\"pages\": [" + wrong + "], \"views\": [\"a\"], \"pages\": [" + right + "," + right + "]}");
    EXPECT_EQ(document->Pages().size(), 2u);
    EXPECT_EQ(document->Pages()[1]->Height(), 7);
    EXPECT_THAT(document->savedViews, testing::ElementsAre("a"));
}

}  // namespace
}  // namespace workbench
