/*
 * Pictures, documents and PDFs are written to scratch files and read back through the automation
 * interface, and the results are checked in the document model. The fixture builds the paths,
 * imports onto the active layer and reads the pixels of the shape that an import leaves active, so
 * a test imports before it asks for pixels. Tests of failure compare a snapshot of the document or
 * look for a leftover file. Lengths are in millimetres and resolutions in dots per inch.
 */
#include "formats/files.h"

#include "formats/exporting.h"
#include "geometry/error.h"

#include "model/bitmap.h"
#include "support/automation_fixture.h"

namespace workbench {
namespace {

using brisel::HostApp;

class Files : public AutomationTest {
protected:
    std::wstring WidePath(const std::string& name) const { return ToPath(Scratch(name)).wstring(); }
    // A named filter has to agree with what the file holds; the misread cases further down rely on
    // that.
    void Import(const std::string& name, brisel::Filter filter = brisel::Filter::Automatic) const {
        HostApp.get_ActiveLayer().ImportEx(WidePath(name), filter, HostApp.CreateImportOptions()).Finish();
    }
    void Write(const std::string& name, const std::string& bytes) const {
        WriteWholeFile(Scratch(name), [&](std::ostream& file) { file << bytes; });
    }
    // The active shape must be a bitmap, because the cast is not checked. The reference points
    // into pixels that the shape holds and must not outlive them.
    const Pixels& ActivePixels() const { return *Doc().ActiveShape()->As<BitmapBody>()->pixels; }
};

TEST_F(Files, ASelectionComesBackFromEachFormatWithItsModeSizeAndOpacity) {
    using brisel::Filter;
    // Black and white drops the opacity even in PSD and TIFF, which keep it in the other modes
    // listed.
    const struct {
        Filter filter;
        ImageMode mode;
        bool keepsOpacity;
    } rows[] = {{Filter::Psd, ImageMode::Cmyk, true},  {Filter::Psd, ImageMode::Rgb, true},
                {Filter::Psd, ImageMode::Grey, true},  {Filter::Psd, ImageMode::BlackAndWhite, false},
                {Filter::Tiff, ImageMode::Cmyk, true}, {Filter::Tiff, ImageMode::BlackAndWhite, false},
                {Filter::Png, ImageMode::Rgb, true},   {Filter::Jpeg, ImageMode::Cmyk, false}};
    // This square lies under the disc but outside the selection. If it were exported too, the
    // corner pixel would not be transparent.
    Rectangle(0, 0, 100, 100);
    // Half of the 2 mm outline lies outside the ellipse, so 18 x 8 mm grows to 20 x 10 mm.
    const ShapePtr disc = Draw(
        R"({"type": "ellipse", "x": 11, "y": 11, "width": 18, "height": 8, "fill": "CMYK,USER,0,20,0,80,0",
                                   "outline": {"width": 2}})");
    for (const auto& [filter, mode, keepsOpacity] : rows) {
        // The import of the previous round left its picture selected, so the disc has to be chosen
        // again.
        Select(disc);
        // At 254 dpi 20 mm make 200 pixels across, and at 127 dpi 10 mm make 50 down. The file
        // name has no extension, so the filter has to settle the format.
        HostApp.get_ActiveDocument()
            .ExportBitmap(
                WidePath("图 片"),
                {filter, brisel::ExportRange::Selection, brisel::ImageMode(mode), 254, 127, false, true},
                HostApp.CreateExportExtras())
            .Finish();
        Import("图 片", filter);
        const Pixels& pixels = ActivePixels();
        // The picture lands in the middle of the page: 95 + 10 = 105 and 143.5 + 5 = 148.5.
        EXPECT_THAT(Place(Selection()), Is(95, 143.5, 20, 10));
        EXPECT_EQ(std::tuple(pixels.mode, pixels.width, pixels.height), std::tuple(mode, 200, 50));
        // The first pixel is a corner that the ellipse does not reach, hence 0 where opacity
        // survives; -1 stands for a picture without an opacity channel.
        EXPECT_EQ(pixels.alpha.empty() ? -1 : pixels.alpha[0], keepsOpacity ? 0 : -1);
        // Row 25, column 100 is the middle of the disc. Its 80 % black is 204 of 255, and the
        // tolerance leaves room for the conversions and for JPEG.
        EXPECT_NEAR(pixels.CmykAt(25 * 200 + 100)[3], mode == ImageMode::BlackAndWhite ? 255 : 206, 5);
    }
}

TEST_F(Files, AbuttingPicturesBecomeOneBitmapWithoutSeams) {
    Shapes tiles;
    // At 254 dpi a tile is 100.5 pixels wide, so the inner edges run through the middle of a
    // pixel, where tiles blended one by one would leave a seam.
    for (const char* corner :
         {R"("x": 0, "y": 0)", R"("x": 10.05, "y": 0)", R"("x": 0, "y": 10.05)", R"("x": 10.05, "y": 10.05)"})
        tiles.push_back(Draw(
            std::string(R"({"type": "bitmap", "width": 10.05, "height": 10.05, "pixels": {"mode": "duotone",
            "width": 3, "height": 3, "colour": "GRAY,USER,77", "inks": ["SPOT,0/90/80/0,Red,100"]}, )") +
            corner + "}"));
    const ShapePtr front = Rectangle(0, 0, 5, 5);
    ExpectOneUndoStep([&] { Wrapped(tiles).ConvertToBitmap(brisel::ImageMode::Duotone, 254); });
    const ShapePtr bitmap = PageShapes()[0];
    // The bitmap takes the tiles' place in the stack, still behind the rectangle drawn after them.
    EXPECT_THAT(PageShapes(), ElementsAre(bitmap, front));
    EXPECT_THAT(Place(bitmap), Is(0, 0, 20.1, 20.1));
    const Pixels& pixels = *bitmap->As<BitmapBody>()->pixels;
    // 20.1 mm make 201 pixels, and one lighter sample along an inner edge would break the
    // equality.
    EXPECT_EQ(pixels.samples, std::vector<uint8_t>(201 * 201, 77));
    EXPECT_THAT(pixels.alpha, IsEmpty());
    EXPECT_EQ(pixels.inks.at(0).ink, "Red");
}

TEST_F(Files, ADocumentsFurtherPagesFollowTheActiveOne) {
    const std::string square = R"({"type": "rectangle", "x": 0, "y": 0, "width": 10, "height": 10})";
    Write("two.cdr", R"({"pages": [{"width": 100, "height": 100, "layers": [{"shapes": [)" + square + "," +
                         square + R"(]}, {"name": "notes", "printable": false, "shapes": [)" + square +
                         R"(]}]}, {"width": 50, "height": 60, "layers": [{"shapes": [)" + square + "]}]}]}");
    AddPage(300, 300);
    GoToPage(1);
    // The active page takes in the file's first page, and the second is inserted after it, which
    // pushes the existing 300 mm page from second to third.
    Import("two.cdr", brisel::Filter::Native);
    EXPECT_EQ(ActivePageNumber(), 1);
    // The two squares of the first layer arrive as one group; the square on the notes layer is not
    // in it.
    EXPECT_EQ(Doc().ActiveShape()->members.size(), 2);
    // The 100 x 100 page is centred on the active one, so its origin moves to (55, 98.5).
    EXPECT_THAT(Place(Selection()), Is(55, 98.5, 10, 10));
    EXPECT_FALSE(Doc().ActivePage().Layers().back()->State().printable);
    EXPECT_EQ(Doc().ActivePage().ActiveLayer().State().name, kFirstLayerName);
    EXPECT_THAT(Place(PageShapes(2)), Is(0, 0, 10, 10));
    EXPECT_EQ(Doc().PageAt(3).Width(), 300);
}

TEST_F(Files, AnOutlineTooComplexToDrawIsRefusedAndNothingIsWritten) {
    // At this resolution each round join of the zig-zag is some thirty points.
    NewDocument(20, 10);
    Subpath zigzag;
    // The points alternate between y = -2 and y = 2 while x creeps from -9 to 9. With 300,000
    // joins of some thirty points each, the outline would need about nine million.
    for (int i = 0; i < 300'000; ++i) zigzag.LineTo({-9 + i * 6e-5, i % 2 * 4.0 - 2});
    Doc().ActiveList().Add(
        Shape::Make(ShapeType::Curve, Path{{zigzag}}, {.outline = {.width = 1, .join = LineJoin::Round}}));
    EXPECT_THAT([&] { ExportByExtension(Doc(), Scratch("zigzag.png"), 2400); },
                testing::ThrowsMessage<Error>(HasSubstr("too complex to be drawn")));
    EXPECT_FALSE(std::filesystem::exists(ToPath(Scratch("zigzag.png"))));
}

TEST_F(Files, WhatFailsChangesNothing) {
    const ShapePtr shape = Rectangle(0, 0, 10, 10);
    // The first page is valid and the second is not, so a reader that applied pages as it went
    // would leave a trace in the snapshot.
    Write("bad.cdr", R"({"pages": [{"width": 9, "height": 9}, {"width": -1, "height": 9}]})");
    Write("bad.jpg", "\xFF\xD8\xFF\xE0");
    Write("bad.txt", "notes");
    Write("good.cdr", R"({"pages": [{"width": 9, "height": 9}]})");
    Write("png.jpg", "\x89PNG\r\n\x1A\n");
    const std::string before = Snapshot();
    for (const char* name : {"bad.cdr", "bad.jpg", "bad.txt", "missing.png"}) {
        EXPECT_ANY_THROW(Import(name));
        // Exactly one failure is expected in each round, so FailedCalls must not report those of
        // earlier rounds again.
        EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr(name)));
    }
    using brisel::Filter;
    // The content decides, not the extension: a PNG signature under a .jpg name is still a PNG.
    const std::tuple<const char*, Filter, const char*> misread[] = {
        {"png.jpg", Filter::Jpeg, "holds a PNG, not the JPEG"},
        {"good.cdr", Filter::Pdf, "holds a document, not the PDF"},
        {"good.cdr", Filter::Psd, "holds a document, not the PSD"}};
    for (const auto& [name, filter, complaint] : misread) {
        EXPECT_ANY_THROW(Import(name, filter));
        EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr(complaint)));
    }
    for (const int dpi : {0, -1, 100'000}) {
        EXPECT_ANY_THROW(Wrapped(shape).ConvertToBitmap(brisel::ImageMode::Cmyk, dpi));
        EXPECT_THAT(FailedCalls(), ElementsAre(HasSubstr("resolution")));
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Files, PublishingFollowsTheSettings) {
    const ShapePtr shape = Rectangle(0, 0, 10, 10);
    AddPage();
    const auto published = [&] {
        HostApp.get_ActiveDocument().PublishToPdf(WidePath("a.pdf"));
        return ReadWholeFile(Scratch("a.pdf"));
    };
    const brisel::IPdfExportSettings settings = HostApp.get_ActiveDocument().get_PdfSettings();
    // The header entry is UTF-16 with a byte order mark: FEFF, then 738B for this character.
    settings.put_Author(L"王");
    settings.put_Property(118, 1);
    // Code 4 comes last on purpose for what follows: it leaves the settings at PDF 1.3.
    for (const auto& [code, header] :
         {std::pair{1, "%PDF-1.3"}, {3, "%PDF-1.4"}, {6, "%PDF-1.5"}, {8, "%PDF-1.7"}, {4, "%PDF-1.3"}}) {
        settings.put_Version(code);
        EXPECT_THAT(published(), testing::AllOf(testing::StartsWith(header), HasSubstr("/Author<FEFF738B>"),
                                                HasSubstr("/Count 2")));
    }
    // Transparency needs PDF 1.4, so the content raises the version above the one that was set.
    shape->EditStyle().transparency = {TransparencyType::Uniform, 50};
    EXPECT_THAT(published(), testing::StartsWith("%PDF-1.4"));
    // The transparent square is not on the page now published, so the header falls back to 1.3.
    settings.put_PublishRange(brisel::ExportRange::Page);
    EXPECT_THAT(published(), testing::AllOf(testing::StartsWith("%PDF-1.3"), HasSubstr("/Count 1")));
}

}  // namespace
}  // namespace workbench
