// The image and colour conversion.
#include "colour/colour_fixture.h"
#include "model/bitmap.h"
#include "model/text.h"

namespace workbench {
namespace {

constexpr int kSource = 4139, kDpi = 4140, kTarget = 4141;

class ColourConversion : public ColourTest {
protected:
    // Ten pixels a side.
    ShapePtr Picture(const std::string& mode, const std::string& keys = {}) {
        // Ten pixels over 20 mm are 12.7 dpi, so resampling at 127 dpi gives 100 pixels a side.
        // The pixels follow the given keys, so keys that are not empty must end with a comma.
        return Square(
            keys + R"("pixels": {"width": 10, "height": 10, "colour": "red", "mode": ")" + mode + R"("})",
            "bitmap");
    }
    // The shape must be a bitmap, as the body is not checked. A conversion can put a new shape in
    // the old one's place, so fetch the pixels again from the shape that is on the page
    // afterwards.
    static const Pixels& PixelsOf(const ShapePtr& shape) { return *shape->As<BitmapBody>()->pixels; }

    // For each bitmap its mode's number, and a + when it was resampled to 127 dpi.
    std::string Modes() const {
        // The four pictures that the first test draws read "0245" while untouched: black and
        // white, grey, RGB and CMYK. "5+" is a CMYK picture that is now 100 pixels wide.
        std::string modes;
        for (const ShapePtr& shape : PageShapes())
            modes += std::to_string(int(PixelsOf(shape).mode)) + (PixelsOf(shape).width == 100 ? "+" : "");
        return modes;
    }
};

TEST_F(ColourConversion, TheWindowDecidesWhichBitmapsBecomeWhat) {
    struct Case {
        const char *source, *target, *button;
        bool keepResolution;
        const char* modes;
    };
    // When resampling, black and white and grey pictures are passed over, as in "025+5+"; with the
    // resolution kept they are converted too. The two "全转" buttons impose their own mode only when
    // the resolution is kept: "全转CMYK" with resampling still follows the chosen "灰度". A source or
    // target that is not in the lists, such as "Lab" or "全", changes nothing.
    const Case cases[] = {{"全部", "CMYK颜色", "图像转换", false, "025+5+"},
                          {"全部", "CMYK颜色", "图像转换", true, "5555"},
                          {"RGB颜色", "RGB颜色", "图像转换", false, "024+5"},
                          {"CMYK颜色", "RGB颜色", "图像转换", true, "0244"},
                          {"全部", "灰度", "全转CMYK", false, "022+2+"},
                          {"全部", "RGB颜色", "全转灰色", true, "2222"},
                          {"全部", "RGB颜色", "全转CMYK", true, "5555"},
                          {"全部", "Lab", "图像转换", true, "0245"},
                          {"全", "灰度", "图像转换", true, "0245"}};
    const ToolDriver window = Command("颜色转换");
    // The fraction is dropped: 20 mm at 127 dpi are exactly 100 pixels, the width that Modes looks
    // for.
    window.Set(kDpi, "127.9");
    for (const Case& test : cases) {
        NewDocument();
        for (const char* mode : {"blackAndWhite", "grey", "rgb", "cmyk"}) Picture(mode);
        window.Set(kSource, test.source);
        window.Set(kTarget, test.target);
        window.Tick("解像度不变", test.keepResolution);
        EXPECT_EQ(window.Enabled(kDpi), !test.keepResolution);
        window.Press(test.button);
        EXPECT_EQ(Modes(), test.modes) << test.source << test.target << test.button;
    }
}

TEST_F(ColourConversion, AReplacedBitmapKeepsItsPlaceNameAndMerging) {
    const ShapePtr picture = Picture(
        "rgb",
        R"("name": "photo", "rotation": 30, "overprintFill": true, "transparency": {"uniform": 50, "merge": "multiply"},)");
    const Measures place = Place(picture);
    const ShapePtr group = GroupOf({picture, Filled(kRed, "caption")});
    // The picture sits in a group inside a container, so its replacement has to find its way back
    // through two levels.
    Clip(Filled(kCyan), {group});
    ExpectOneUndoStep([&] { Command("颜色转换").Press("图像转换"); });

    ASSERT_THAT(Names(group->members.Items()), ElementsAre("photo", "caption"));
    const ShapePtr converted = group->members[0];
    EXPECT_THAT(Place(converted), IsNear(place, 0.001));
    // The uniform transparency of 50 moves into the pixels, where it shows as an alpha of about
    // 128. The shape keeps only the merge mode, since keeping the level as well would apply it
    // twice.
    EXPECT_TRUE(converted->State().overprintFill);
    EXPECT_EQ(converted->Look().transparency,
              (Transparency{.type = TransparencyType::Uniform, .mergeMode = MergeMode::Multiply}));
    const Pixels& pixels = PixelsOf(converted);
    // Pixels are stored row by row, so the middle one is half the rows times the width, plus half
    // a row.
    const size_t middle = pixels.height / 2 * pixels.width + pixels.width / 2;
    EXPECT_THAT(pixels.CmykAt(middle), ElementsAre(0, 255, 255, 0));
    EXPECT_NEAR(pixels.alpha.at(middle), 128, 1);
    // The first pixel is a corner of the upright box around the picture turned by 30 degrees,
    // outside the picture itself, so it must be fully transparent.
    EXPECT_EQ(pixels.alpha[0], 0);
    EXPECT_THAT(FillOf(group->members[1]), ElementsAre(kRed));
    // Only the container is left on the page: no imported copy remains beside it, and the
    // container is not left open for editing.
    EXPECT_EQ(PageShapes().size(), 1u);
    EXPECT_FALSE(Doc().ActivePage().EditedContainer());
}

TEST_F(ColourConversion, AFailedReplacementLeavesTheBitmapAsItWas) {
    const ToolDriver window = Command("颜色转换");
    // This leaves a temporary file of another picture.
    Picture("rgb");
    // With that file in place, a failed export that went unnoticed would bring in the earlier
    // picture instead of the new one.
    window.Press("图像转换");
    NewDocument();
    Picture("rgb", R"("transparency": {"uniform": 30},)");
    const std::string before = Snapshot();
    // The calls fail one at a time, from writing the file to deleting the old bitmap. Wherever the
    // replacement stops, everything done up to then has to be taken back.
    for (const char* member : {"ExportFilter.Finish", "ImportFilter.Finish", "Application.ActiveShape",
                               "Shape.OrderFrontOf", "Shape.Move", "Shape.Delete"}) {
        FailCalls(member);
        window.Press("图像转换");
        EXPECT_TRUE(Snapshot() == before) << member;
    }
    // A resolution that the host would refuse is refused before it is asked, and so is one that would be read
    // as another: "1,200" would make a picture of 1 dpi.
    const std::string outside = "“分辨率”须在 1 到 10000 之间！";
    // An empty second text stands for the message that quotes what was typed. Full-width digits
    // count as unreadable, like letters and the comma, while -1 and 1e300 are read as numbers and
    // then found out of range.
    const std::pair<std::string, std::string> cases[] = {
        {"-1", outside}, {"1e300", outside}, {"abc", ""}, {"1,200", ""}, {"３５０", ""}};
    for (const auto& [dpi, refusal] : cases) {
        window.Set(kDpi, dpi);
        window.Press("图像转换");
        // Reading the messages also empties the list, so each round sees only its own.
        EXPECT_THAT(
            Messages(),
            ElementsAre(refusal.empty() ? "“分辨率”的值“" + dpi + "”无法识别，请输入一个数字。" : refusal))
            << dpi;
        EXPECT_THAT(FailedCalls(), IsEmpty()) << dpi;
        EXPECT_TRUE(Snapshot() == before) << dpi;
    }
    // Kept, it is not read.
    window.Tick("解像度不变");
    // The last unreadable text is still in the box, yet the conversion goes ahead.
    window.Press("图像转换");
    EXPECT_EQ(PixelsOf(PageShapes()[0]).mode, ImageMode::Cmyk);
}

// A picture can clip artwork as any shape can. Made anew, it clips the same, converted too; should making it
// fail, the old one still does.
TEST_F(ColourConversion, APictureMadeAnewStillClipsWhatItClipped) {
    // The third entry is the call made to fail. An RGB picture comes back through an imported file
    // and a CMYK one is converted by the host, so each route is broken at its own step.
    const std::tuple<const char*, const char*, const char*> pictures[] = {
        {"rgb", "", "ImportFilter.Finish"},
        {"cmyk", "", "Shape.ConvertToBitmap"},
        {"rgb", R"("transparency": {"uniform": 30},)", "ImportFilter.Finish"}};
    for (const auto& [mode, keys, failing] : pictures) {
        NewDocument();
        const ShapePtr content = Rectangle(12, 12, 5, 5, "logo", kPantone), old = Picture(mode, keys);
        Clip(old, {content});
        const ToolDriver window = Command("颜色转换");
        FailCalls(failing);
        window.Press("全转CMYK");
        EXPECT_THAT(PageShapes(), ElementsAre(old)) << mode << keys;
        // The comparison is by identity: the container must still hold the very same shape, not a
        // copy of it.
        EXPECT_THAT(old->contents.Items(), ElementsAre(content)) << mode << keys;
        // An empty name ends the forced failures, so the same window can now complete the
        // conversion.
        FailCalls("");
        window.Press("全转CMYK");
        ASSERT_EQ(PageShapes().size(), 1u) << mode << keys;
        const ShapePtr picture = PageShapes()[0];
        EXPECT_EQ(PixelsOf(picture).mode, ImageMode::Cmyk) << mode << keys;
        EXPECT_THAT(picture->contents.Items(), ElementsAre(content)) << mode << keys;
        // The content stays at (12, 12) while its container is exchanged, and its spot colour is
        // converted as well, because "全转CMYK" covers vector colours too.
        EXPECT_THAT(Place(content), Is(12, 12, 5, 5)) << mode << keys;
        EXPECT_THAT(FillOf(content), ElementsAre("CMYK,USER,0,90,76,0,0")) << mode << keys;
    }
}

// A picture a metre wide would have more pixels at the finest resolution than the host holds. None is
// touched then, not even those that would fit, wherever the large one lies; what is not converted at that
// resolution is not held to it.
TEST_F(ColourConversion, AResolutionThatMakesTooLargeAPictureIsRefused) {
    // These helpers build JSON text, so that one large picture can be nested in a group, a symbol
    // or a container in any combination.
    const auto picture = [](const char* mode, double width, double height) {
        return R"({"type": "bitmap", "x": 0, "y": 100, "width": )" + std::to_string(width) +
               R"(, "height": )" + std::to_string(height) +
               R"(, "pixels": {"width": 10, "height": 10, "colour": "red", "mode": ")" + mode + R"("}})";
    };
    const auto inGroup = [](const std::string& shape) {
        return R"({"type": "group", "shapes": [)" + shape + R"(, {"type": "rectangle", "x": 0, "y": 0,
            "width": 5, "height": 5, "fill": "red"}]})";
    };
    const auto inSymbol = [](const std::string& shape) {
        return R"({"type": "symbol", "shapes": [)" + shape + "]}";
    };
    const auto inContainer = [](const std::string& shape) {
        return R"({"type": "rectangle", "x": 0, "y": 0, "width": 900, "height": 250, "contents": [)" + shape +
               "]}";
    };
    struct Case {
        std::string large;
        bool hidden, keepResolution;
        // Of the picture that is too large, and the longest side allowed it.
        const char *pixels, *side;
    };
    // At 10000 dpi, 1000 mm make 1000 / 25.4 x 10000 = 393701 pixels and 100 mm make 39370. The 80
    // x 10 picture has only about 124 million pixels, within the total, so it is refused for its
    // side of 31496 alone. Entries without the last two values expect no refusal: grey is not
    // resampled, a kept resolution is not applied, and a hidden layer is skipped.
    const Case cases[] = {
        {picture("rgb", 1000, 100), false, false, "393701 × 39370", "30000"},
        {picture("cmyk", 1000, 100), false, false, "393701 × 39370", "1000000"},
        {inContainer(picture("cmyk", 1000, 100)), false, false, "393701 × 39370", "1000000"},
        {inGroup(picture("rgb", 1000, 100)), false, false, "393701 × 39370", "30000"},
        {inSymbol(inContainer(picture("cmyk", 1000, 100))), false, false, "393701 × 39370", "1000000"},
        // It passes through a PSD file, which takes no more than 30000 pixels a side.
        {picture("rgb", 80, 10), false, false, "31496 × 3937", "30000"},
        {picture("grey", 1000, 100), false, false},
        {picture("cmyk", 1000, 100), false, true},
        {picture("cmyk", 1000, 100), true, false}};
    const ToolDriver window = Command("颜色转换");
    window.Set(kDpi, "10000");
    for (const auto& [large, hidden, keepResolution, pixels, side] : cases) {
        SCOPED_TRACE(large + (hidden ? " hidden" : "") + (keepResolution ? " kept" : ""));
        // The small picture on its own layer would fit at about 394 pixels a side. It must stay
        // untouched when the large one is refused, and it is what changes the document when the
        // large one is passed over.
        OpenDocument(R"({"pages": [{"width": 1200, "height": 300, "layers": [
            {"name": "art", "visible": )" +
                     std::string(hidden ? "false" : "true") + R"(, "shapes": [)" + large +
                     R"(]}, {"name": "small", "shapes": [)" + picture("rgb", 1, 1) + "]}]}]}");
        window.Tick("解像度不变", keepResolution);
        const std::string before = Snapshot();
        window.Press("图像转换");
        if (pixels) {
            EXPECT_THAT(Messages(), ElementsAre(std::string("“分辨率”太大：一张图片将有 ") + pixels +
                                                " 像素，而图片不能多于 400000000 像素，每边不能多于 " + side +
                                                " 像素！"));
            EXPECT_TRUE(Snapshot() == before);
        } else {
            EXPECT_THAT(Messages(), IsEmpty());
            EXPECT_FALSE(Snapshot() == before);
        }
        EXPECT_THAT(FailedCalls(), IsEmpty());
    }
}

TEST_F(ColourConversion, VectorColoursAreConvertedOnThePagesAskedFor) {
    const ShapePtr gradient = Gradient({kRed, kPantone, kRed});
    AddPage();
    const ShapePtr content = Outlined(kRed, kPantone);
    Clip(Filled(kCyan), {GroupOf({content})});
    const ToolDriver window = Command("颜色转换");
    // Page 2 is active, so with all pages unticked the gradient on page 1 must keep its colours,
    // while the shape inside a group inside a container is still reached.
    window.Untick("全部页面");
    window.Press("全转CMYK");
    EXPECT_THAT(FillOf(content), ElementsAre("CMYK,USER,0,90,76,0,0"));
    EXPECT_EQ(OutlineOf(content), kRedInks);
    EXPECT_EQ(FillOf(gradient)[0], kRed);

    window.Tick("全部页面");
    // The outcome must be the same under either host version, and the user must be back on page 2
    // although page 1 was changed. Undoing gives the second round the same colours to start from.
    for (const int version : {16, 17}) {
        host.application.majorVersion = version;
        window.Press("全转灰色");
        EXPECT_THAT(FillOf(gradient), ElementsAre("GRAY,USER,76", HasSubstr("GRAY"), "GRAY,USER,76"));
        EXPECT_EQ(ActivePageNumber(), 2);
        Undo();
    }
}

TEST_F(ColourConversion, EveryColourThatPrintsGoesOverAndNothingElse) {
    const ShapePtr pattern =
        Square(R"("fill": {"pattern": 4, "front": "SPOT,0/0/0/30,Silver,100", "back": "red"})");
    const ShapePtr words = TwoWords(kPantone);
    const ShapePtr symbol =
        Draw(R"({"type": "symbol", "shapes": [{"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5,
                 "fill": "RGB,USER,255,0,0"}]})");
    const ShapePtr clipped = Filled(kPantone);
    Clip(GroupOf({Filled(kCyan)}), {clipped});
    const ShapePtr locked = Picture("rgb", R"("locked": true, "name": "photo",)");
    // Artwork on the master page prints on the pages, so it has to be converted with them.
    const ShapePtr master = Doc().MasterPage().AddLayer({"标志"})->shapes.Add(Filled(kPantone));
    Doc().ActivePage().AddLayer({.name = "旧稿", .visible = false});
    // This shape lands on the invisible layer just added, which is why it keeps its spot colour.
    const ShapePtr hidden = Filled(kPantone);
    const ToolDriver window = Command("颜色转换");
    window.Press("全转CMYK");

    EXPECT_THAT(FillOf(pattern), ElementsAre("CMYK,USER,0,0,0,30,0", kRedInks));
    EXPECT_EQ(words->As<TextBody>()->FormatAt(3).fill->colour.Text(), "CMYK,USER,0,90,76,0,0");
    EXPECT_THAT(FillOf(symbol->members[0]), ElementsAre(kRedInks));
    EXPECT_THAT(FillOf(clipped), ElementsAre("CMYK,USER,0,90,76,0,0")) << "what a group clips prints too";
    EXPECT_THAT(FillOf(master), ElementsAre("CMYK,USER,0,90,76,0,0"));
    EXPECT_THAT(FillOf(hidden), ElementsAre(kPantone));
    const Shapes shapes = Doc().ActivePage().Layers()[0]->shapes.Items();
    // The picture has to be looked up by name, because the conversion replaced it with another
    // shape. The new one must be locked as the old one was.
    const auto photo =
        std::ranges::find_if(shapes, [](const ShapePtr& it) { return it->State().name == "photo"; });
    ASSERT_NE(photo, shapes.end());
    const ShapePtr picture = *photo;
    EXPECT_NE(picture, locked);
    EXPECT_EQ(PixelsOf(picture).mode, ImageMode::Cmyk);
    EXPECT_TRUE(picture->State().locked);

    // Grey is made here from colours that have already become CMYK, so only the colour model is
    // checked and not the value.
    window.Press("全转灰色");
    EXPECT_EQ(words->As<TextBody>()->FormatAt(3).fill->colour.Text().substr(0, 5), "GRAY,");
    EXPECT_EQ(FillOf(pattern)[0].substr(0, 5), "GRAY,");
}

// Hidden objects print nothing, and come back as they were hidden.
TEST_F(ColourConversion, HiddenObjectsAreLeftAsTheyAre) {
    for (const char* button : {"全转CMYK", "全转灰色", "图像转换"}) {
        NewDocument();
        const Shapes hidden = {Filled(kPantone), Picture("rgb")};
        Select(hidden);
        Command("隐藏对象");
        const ShapePtr shown = Filled(kPantone);
        const ToolDriver window = Command("颜色转换");
        window.Press(button);
        window.Close();
        EXPECT_THAT(FillOf(hidden[0]), ElementsAre(kPantone)) << button;
        // A converted picture may be a new shape, so the old one still being in the document shows
        // that it was not replaced.
        EXPECT_TRUE(hidden[1]->InDocument()) << button;
        EXPECT_EQ(PixelsOf(hidden[1]).mode, ImageMode::Rgb) << button;
        // Two truths that must differ: the visible shape still has its spot colour exactly when
        // the button is "图像转换", which converts pictures only. The other two buttons must have
        // changed it.
        EXPECT_NE(FillOf(shown)[0] == kPantone, std::string(button) != "图像转换") << button;
    }
}

}  // namespace
}  // namespace workbench
