// Inputs that once made a reader hang, exhaust memory or accept what could not be saved. scripts/fuzz finds
// more.
#include "formats/document_file.h"
#include "formats/files.h"
#include "geometry/error.h"
#include "support/fixture.h"
#include "support/readers.h"

namespace workbench {
namespace {

// Several shapes must come already joined by commas, since the text is pasted into the array as it
// stands.
std::string WithShapes(const std::string& shapes) {
    return R"({"pages": [{"width": 99, "height": 99, "layers": [{"shapes": [)" + shapes + "]}]}]}";
}

// Further objects are numbered from 5.
std::string WithContents(const std::string& contents, const std::string& resources = "",
                         const std::string& more = "") {
    // The objects are numbered in the order written: 1 the catalogue, 2 the page tree, 3 the page,
    // 4 its contents. The references 2 0 R, 3 0 R and 4 0 R depend on this order. The page
    // inherits its size of 100 x 50 points from the tree.
    return PdfOf(
        "<</Pages 2 0 R>>endobj<</Kids[3 0 R]/MediaBox[0 0 100 50]>>endobj<</Contents 4 0 R/Resources<<" +
        resources + ">>>>endobj<<>>stream\n" + contents + "endobj" + more);
}

// A count of zero or less gives an empty string.
std::string Times(int count, const std::string& text) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

// Forty levels stay short as text, but work that doubles at each level would reach 2^40, about a
// million million steps. Two clipping shapes per group, or one procedure followed by both if and
// ifelse, invite such doubling.
std::string Nested(const std::string& before, const std::string& core, const std::string& after) {
    return Times(40, before) + core + Times(40, after);
}

// One colour stands for the whole picture, so a few bytes can ask for a huge one: a side of 20000
// means 400 million pixels, or 1.6 GB at four bytes each.
std::string FlatPicture(const std::string& side) {
    return R"({"type": "bitmap", "x": 0, "y": 0, "width": 9, "height": 9, "pixels": {"mode": "cmyk", "colour": "red", "width": )" +
           side + R"(, "height": )" + side + "}}";
}

using HostileInput = PluginTest;

// The reason is checked as well as the refusal, so that an input is not turned away for some
// unrelated slip in its text.
TEST_F(HostileInput, IsRefusedWithAReason) {
    // The leading space in dot lets it follow an operator directly. It is an inline picture of a
    // single grey pixel.
    const std::string square =
                          R"({"type": "rectangle", "x": 0, "y": 0, "width": 9, "height": 9, "fill": "red"})",
                      dot = " BI /W 1/H 1/BPC 8/CS/G ID a EI";
    // clang-format off
    const struct {
        // The inputs are small but their cost multiplies. Dashes of 1 with gaps of 1 along 400,000
        // units make 200,000 dashes, each with two round ends. The clip of 10,000 lines is shaded
        // 9,000 times, which is 90 million lines. The pattern repeats 99 x 49 = 4,851 times, with
        // 7.2 million pixels in each tile. In the matrix that turns flat, 1e-160 is lost to
        // rounding beside 0.5 once the two mix, and the determinant becomes zero.
        std::string name, input, reason;
    } cases[] = {
        {"a corner out of range",
         WithShapes(R"({"type": "rectangle", "x": 999999999, "y": 0, "width": 9, "height": 9})"), "too far"},
        {"a baseline out of range", WithShapes(R"({"type": "text", "x": -999999999, "y": 0, "text": "a"})"), "too far"},
        {"a matrix that turning makes flat",
         WithShapes(R"({"type": "curve", "path": "M 0 0 L 9 9", "matrix": [1e-160, 0.5, 0, 2, 3, 4], "rotation": -1})"),
         "squeezed"},
        {"flat pictures", WithShapes(FlatPicture("1") + "," + FlatPicture("20000")), "too many pixels"},
        {"groups that clip each other",
         WithShapes(Nested(R"({"type": "group", "shapes": [)" + square + "," + square + R"(], "contents": [)", square, "]}")),
         "nested too deeply"},
        {"pattern transparencies inside each other",
         WithShapes(Nested(R"({"type": "group", "transparency": {"pattern": 9, "front": "red", "back": "red"}, "shapes": [)", square, "]}")),
         "nested too deeply"},

        {"a table of a hundred million objects",
         "%PDF-1.5\n1 0 obj<</W[0 1 0]/Size 99999999/Length 1>>stream\na\nendstream\nstartxref\n9\n%%EOF", "too many objects"},
        {"a picture out of range", WithContents("4294967296 0 0 9 0 0 cm" + dot), "too large"},
        {"dashes with round ends", WithContents("1 J 900 w [1] 0 d 0 0 m 400000 0 l S"), "too complex"},
        {"the same with an oval pen", WithContents("2 0 0 1 0 0 cm 1 J 900 w [1] 0 d 0 0 m 400000 0 l S"), "too complex"},
        {"a long clip shaded again and again",
         WithContents("0 0 m " + Times(5000, "9 9 l 1 7 l ") + "W n " + Times(9000, "/A sh "),
                      "/Shading<</A<</ShadingType 2/ColorSpace/G/Coords[0 0 99 0]/Function<</FunctionType 2/Domain[0 1]/N 1>>>>>>"),
         "too complex"},
        {"a large inline picture in every tile",
         WithContents("/Pattern cs /P scn 0 0 99 49 re f", "/Pattern<</P 5 0 R>>",
                      "<</PatternType 1/BBox[0 0 1 1]/XStep 1/YStep 1>>stream\n"
                      "BI /W 900000/H 8/BPC 1/CS/G/F[/AHx/CCF]/DP[null<</K -1/Columns 900000>>] ID FF> EI"),
         "too complex"},
        {"a branch that two operators run",
         WithContents("/C cs", "/ColorSpace<</C[/Separation/Gold/G 5 0 R]>>",
                      "<</FunctionType 4/Domain[0 1]>>stream\n" + Nested("{1 1 ", "{}", " if ifelse}")),
         "damaged"},
        {"text that is neither JSON nor PDF", "%PSD-1 not a document", "neither a PDF nor a document"},
        {"a scale beyond any page", WithContents("10000000000000000 0 0 1 0 0 cm 0 0 m 1 1 l S"), "too large for the workbench"},
        {"a picture wider than any", WithContents("BI /W 2000000/H 1/BPC 8/CS/G ID a EI"), "a picture too large"},
        {"an outline wider than any page", WithContents("4000000 w 0 0 m 1 1 l S"), "an outline too large"},
    };
    // clang-format on
    for (const auto& row : cases)
        EXPECT_THAT([&] { TryDocument(row.input, host.desk.systemFolder); },
                    testing::ThrowsMessage<Error>(HasSubstr(row.reason)))
            << row.name;
}

// A picture of one pixel, with the given number for its compression.
std::string TiffCompressedWith(uint32_t compression) {
    // The length is given because the header contains zero bytes, at which a plain literal would
    // end. It reads: little-endian, TIFF, first directory at byte 8.
    std::string bytes("II*\0\x08\0\0\0", 8);
    const auto add = [&](uint32_t value, int size) {
        // The low byte goes first, to match the "II" header: 259 in two bytes becomes 03 01.
        for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i & 0xFF);
    };
    constexpr uint32_t kLong = 4;
    // TIFF wants the tags in ascending order. The strip starts at byte 0 and is one byte long, so
    // the header's first letter serves as the pixel and no data need follow.
    const std::pair<uint32_t, uint32_t> tags[] = {{256, 1}, {257, 1}, {258, 8}, {259, compression},
                                                  {262, 1}, {273, 0}, {279, 1}};
    add(std::size(tags), 2);
    // An entry takes 12 bytes: tag, type, a count of one and the value itself.
    for (const auto& [tag, value] : tags) add(tag, 2), add(kLong, 2), add(1, 4), add(value, 4);
    // A zero offset says that no further directory follows.
    add(0, 4);
    return bytes;
}

TEST_F(HostileInput, TheMessageNamesWhatIsWrongWithAFile) {
    const std::string folder = host.desk.systemFolder;
    WriteWholeFile(folder + "/empty.pdf", [](std::ostream&) {});
    WriteWholeFile(folder + "/noise.pdf", [](std::ostream& file) { file << "\x07\x01 no PDF"; });
    EXPECT_THAT([&] { workbench::OpenDocument(folder + "/empty.pdf"); },
                testing::ThrowsMessage<Error>(HasSubstr("the file is empty")));
    EXPECT_THAT([&] { workbench::OpenDocument(folder + "/noise.pdf"); },
                testing::ThrowsMessage<Error>(HasSubstr("neither a PDF nor a document")));
    // A document is read a piece at a time, and still says on which line it breaks off.
    const std::pair<std::string, std::string> damaged[] = {
        {" \r\n\t ", "neither a PDF nor a document"},
        {"\xEF\xBB\xBF{\"pages\": [\n{\"width\": 0, \"height\": 1},\n" + std::string(100'000, ' ') + "\n]",
         "malformed at line 4"},
        {"{\"pages\": [{\"width\": 0, \"height\": 1}]}", "pages[0]: a page's sides"},
    };
    // The second text starts with a byte order mark and ends in a comma before the bracket. Its
    // third line of 100,000 blanks spreads it over several pieces, so the line count has to carry
    // over from one to the next. Its page has a zero width like the third text's, yet the syntax
    // error is what gets reported.
    for (const auto& [bytes, complaint] : damaged) {
        WriteWholeFile(folder + "/damaged.cdr", [&](std::ostream& file) { file << bytes; });
        EXPECT_THAT([&] { workbench::OpenDocument(folder + "/damaged.cdr"); },
                    testing::ThrowsMessage<Error>(HasSubstr(complaint)))
            << bytes.substr(0, 40);
    }

    // The first number is a compression that TIFF defines and this reader does not support; the
    // second is expected to count as damage. The two messages must stay distinct.
    constexpr uint32_t kJpeg = 7, kUnheardOf = 4711;
    EXPECT_THAT([&] { TryPicture(TiffCompressedWith(kJpeg)); },
                testing::ThrowsMessage<Error>(HasSubstr("this kind of TIFF compression cannot be read")));
    EXPECT_THAT([&] { TryPicture(TiffCompressedWith(kUnheardOf)); },
                testing::ThrowsMessage<Error>(HasSubstr("the TIFF file is damaged")));
}

TEST_F(HostileInput, AFileIsNotReplacedByOneThatWouldNotOpen) {
    NewDocument();
    const ShapePtr shape = Rectangle(0, 0, 9, 9);
    // The snapshot is taken before the shape moves, so it is the text that the first save writes.
    const std::string path = Scratch("a.cdr"), sound = Snapshot();
    SaveDocument(Doc(), path);
    // Two million metres is beyond what a document may hold, so a file with this shape could not
    // be opened again. The refusal has to come before the good file is touched.
    shape->Transform(Matrix::Translation({2e9, 0}));
    EXPECT_THROW(SaveDocument(Doc(), path), Error);
    EXPECT_EQ(ReadWholeFile(path), sound);
}

}  // namespace
}  // namespace workbench
