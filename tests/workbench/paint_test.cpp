// Fountains, patterns, bitmaps and the plates that they ask for.
#include "formats/document_file.h"
#include "model/bitmap.h"
#include "support/automation_fixture.h"

namespace workbench {
namespace {

class Paint : public AutomationTest {
protected:
    // The keys are pasted in as JSON members, without braces. The side of 25.4 mm is one inch, so
    // a picture's pixel counts are also its resolution.
    ShapePtr Square(const std::string& keys) {
        return Draw(R"({"x": 0, "y": 0, "width": 25.4, "height": 25.4, )" + keys + "}");
    }
    ShapePtr Picture(const std::string& keys) {
        return Square(R"("type": "bitmap", "pixels": {"width": 300, "height": 150, )" + keys + "}");
    }
};

TEST_F(Paint, BothHostVersionsReachEveryStopOnce) {
    const ShapePtr shape = Square(
        R"("type": "rectangle", "fill": {"fountain": "radial", "stops": ["red", "GRAY,USER,0", "RGB,USER,0,0,255"]})");
    const ShapePtr twin = Duplicate({shape}, {})[0];
    const brisel::IVGFountainFill fountain = Wrapped(shape).get_Fill().get_Fountain();
    // Version 16 counts just the stop between the two ends, version 17 counts the ends as well.
    // FountainStops has to level this out and give three either way.
    for (const auto& [version, count] : {std::pair(16, 1), {17, 3}}) {
        host.application.majorVersion = version;
        EXPECT_EQ(fountain.get_Colors().get_Count(), count);
        EXPECT_EQ(FountainStops(fountain).size(), 3u);
    }
    ExpectOneUndoStep([&] { FountainStops(fountain).back().ConvertToCMYK(); });
    EXPECT_EQ(shape->Look().fill.fountain->stops[2], (FountainStop{100, Colour::Cmyk(100, 100, 0, 0)}));
    // The twin was made before the conversion and must keep its RGB blue.
    EXPECT_EQ(twin->Look().fill.fountain->stops[2].colour, Colour::Rgb(0, 0, 255));
}

TEST_F(Paint, ABitmapsResolutionFollowsItsSizeAndConversionChangesOnlyItsOwnPixels) {
    const ShapePtr shape = Picture(R"("mode": "rgb", "colour": "RGB,USER,255,0,0")"),
                   twin = Duplicate({shape}, {})[0];
    const brisel::IVGBitmap bitmap = Wrapped(shape).get_Bitmap();
    // Twice as wide, 300 pixels cover two inches, which gives 150 dpi; the height stays at 150
    // pixels per inch. Dividing by the upright box after the turn would give 300 and 75 instead.
    Wrapped(shape).Stretch(2, 1);
    Wrapped(shape).Rotate(90);
    EXPECT_EQ(std::pair(bitmap.get_ResolutionX(), bitmap.get_ResolutionY()), std::pair(150, 150));
    EXPECT_FALSE(bitmap.get_Cropped());

    ExpectOneUndoStep([&] { bitmap.ConvertTo(brisel::ImageMode::Cmyk); });
    // Full red is no cyan, full magenta and full yellow, in steps of 0 to 255.
    EXPECT_THAT(shape->As<BitmapBody>()->pixels->CmykAt(7), ElementsAre(0, 255, 255, 0));
    bitmap.ConvertTo(brisel::ImageMode::Grey);
    // Red weighs 0.299 in the grey value: 0.299 x 255 = 76.2, rounded to 76.
    EXPECT_EQ(shape->As<BitmapBody>()->pixels->samples[7], 76);
    // The twin began with the same picture, so a conversion in place would have changed it too.
    EXPECT_EQ(twin->As<BitmapBody>()->pixels->mode, ImageMode::Rgb);
}

TEST_F(Paint, SavingKeepsItAllAndWritesASharedPictureOnce) {
    Duplicate({Picture(R"("mode": "duotone", "colour": "GRAY,USER,9", "inks": ["SPOT,0/50/0/0,Pink,100"])")},
              {});
    const ShapePtr filled =
        Square(R"("type": "ellipse", "fill": {"pattern": 4, "front": "red", "back": "GRAY,USER,1"},
        "transparency": {"fountain": "linear", "angle": 30, "stops": ["GRAY,USER,0", "GRAY,USER,255"]})");
    const DocumentPtr copy = ParseDocument(Snapshot());
    const Shapes shapes = copy->ActivePage().AllShapes();
    // The pointers are compared, not the samples: after reading, both shapes must share one
    // picture again.
    EXPECT_EQ(shapes[0]->As<BitmapBody>()->pixels, shapes[1]->As<BitmapBody>()->pixels);
    EXPECT_EQ(shapes[1]->As<BitmapBody>()->pixels->samples, std::vector<uint8_t>(300 * 150, 9));
    EXPECT_EQ(shapes[2]->Look(), filled->Look());
    // Writing the copy must give the same text to the letter, which also covers properties not
    // compared above.
    EXPECT_EQ(DocumentText(*copy), Snapshot());
}

TEST_F(Paint, PlatesAreThoseThatThePrintingArtworkUses) {
    // Registration colour prints on whatever plates there are but must not call for one of its
    // own.
    Rectangle(0, 0, 5, 5, "", "REGISTRATION,USER,All,100");
    // The frame has no fill, so magenta comes from the picture clipped inside it.
    Clip(Rectangle(0, 0, 5, 5, "", ""), {Picture(R"("mode": "cmyk", "colour": "CMYK,USER,0,10,0,0,0")")});
    // Black comes from the grey of 0, and gold from the second run alone, so runs have to be
    // searched too.
    Draw(
        R"({"type": "text", "x": 0, "y": 0, "fill": "GRAY,USER,0", "runs": [{"text": "a"}, {"text": "b", "fill": "SPOT,0/0/90/0,Gold,50"}]})");
    // The rectangle on this layer has the default cyan fill, yet cyan must not appear, because the
    // layer does not print.
    Doc().ActivePage().AddLayer({.name = "notes", .printable = false});
    Rectangle(0, 0, 5, 5);
    Doc().ActivePage().AddLayer({.name = "other version", .visible = false});
    Rectangle(0, 0, 5, 5, "", "SPOT,0/0/0/30,Silver,100");
    const brisel::ISeparationPlates plates =
        brisel::ActiveDocument().get_PrintSettings().get_Separations().get_Plates();
    std::wstring names;
    for (int i = 1; i <= 10; ++i) names += plates.get_Item(i).get_Name() + L",";
    // The first four places belong to cyan, magenta, yellow and black and stay nameless when
    // unused; spot inks follow from the fifth. Places beyond the last plate give empty names.
    EXPECT_EQ(names, L",Magenta,,Black,Gold,,,,,,");
}

TEST_F(Paint, ADocumentCanSwitchPlatesOffAndKeepsThemOff) {
    OpenDocument(R"({"pages": [{"width": 50, "height": 50, "layers": [{"shapes": [
        {"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5, "fill": "CMYK,USER,0,50,0,100,0"},
        {"type": "rectangle", "x": 9, "y": 0, "width": 5, "height": 5, "fill": "SPOT,0/0/90/0,Gold,50"}]}]}],
        "disabledPlates": ["Black", "Gold", "Cyan"]})");
    const auto enabled = [] {
        // The plates are fetched anew at each call, so a change to the document shows in the next
        // result.
        const brisel::ISeparationPlates plates =
            brisel::ActiveDocument().get_PrintSettings().get_Separations().get_Plates();
        std::wstring names;
        for (int i = 1; i <= 10; ++i)
            if (plates.get_Item(i).get_Enabled()) names += plates.get_Item(i).get_Name() + L",";
        return names;
    };
    EXPECT_EQ(enabled(), L"Magenta,") << "Cyan is not used, and Black and Gold are off";
    const DocumentPtr copy = ParseDocument(Snapshot());
    // Cyan stays in the list although nothing uses it, and the order is kept.
    EXPECT_THAT(copy->printing.disabledPlates, ElementsAre("Black", "Gold", "Cyan"));
    Doc().printing.disabledPlates.clear();
    // Clearing the list brings back black and gold but not cyan, which the artwork does not need.
    EXPECT_EQ(enabled(), L"Magenta,Black,Gold,");
}

}  // namespace
}  // namespace workbench
