/*
 * Runs the 自动出血 command on one shape at a time and looks at what then stands in that shape's
 * place. A test draws a shape, writes settings of the "Bleed" section where it needs them, and
 * hands the shape to a helper that adds a neighbour on top, runs the command as a single undo step
 * and returns the shape at the old index. The result may be an enlarged rectangle, a group that
 * holds the original, or a merged bitmap. The refusals call the command directly instead and
 * compare snapshots of the document.
 */
#include "model/bitmap.h"
#include "support/fixture.h"

namespace workbench {
namespace {

class AutoBleed : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
    }

    // The keys are pasted in before the closing brace, so they must be a comma-separated list of
    // JSON members without a comma at the end. The size is two inches by one, which lets pixel
    // counts be read as dpi.
    ShapePtr Card(const std::string& keys) {
        return Draw(R"({"x": 20, "y": 30, "width": 50.8, "height": 25.4, )" + keys + "}");
    }
    // 600 pixels over 50.8 mm are 300 dpi and 301 over 25.4 mm are 301 dpi, so the two directions
    // differ on purpose.
    ShapePtr Photograph() {
        return Card(
            R"("type": "bitmap", "name": "photo", "pixels": {"mode": "cmyk", "width": 600, "height": 301, "colour": "red"})");
    }

    // Runs it on a shape between two others, and returns what has taken its place.
    ShapePtr Bleed(const ShapePtr& shape) {
        // The shape must be the topmost on the page when it is passed in, since its index is taken
        // as the last one before "above" is drawn.
        const size_t place = PageShapes().size() - 1;
        Rectangle(0, 0, 1, 1, "above");
        Select(shape);
        ExpectOneUndoStep([&] { Command("自动出血"); });
        // The shapes below, the result and "above" make place + 2. An original left lying beside
        // its result would make one more.
        EXPECT_EQ(PageShapes().size(), place + 2);
        EXPECT_EQ(PageShapes().back()->State().name, "above");
        EXPECT_EQ(Doc().referencePoint, ReferencePoint::TopLeft);
        return PageShapes().at(place);
    }
};

TEST_F(AutoBleed, WithoutSettingsEvenAPlainObjectGetsARingOfFiveMillimetres) {
    const ShapePtr card = Rectangle(20, 30, 50, 25), result = Bleed(card);
    // 5 mm on each side: 20 - 5 = 15, 30 - 5 = 25, 50 + 10 = 60 and 25 + 10 = 35.
    EXPECT_THAT(Place(result), Is(15, 25, 60, 35));
    EXPECT_EQ(card->Parent(), result.get());
}

TEST_F(AutoBleed, EnlargesOnlyAnUprightPlainRectangleWithAThinOutline) {
    SetSetting("Bleed", "Out_L", "3");
    const std::string fountain = R"("fill": {"fountain": "linear", "stops": ["red", "GRAY,USER,9"]})";
    // An outline of 0.5 still passes and 0.6 does not. The other refused cases break one condition
    // at a time: no fill, turned, transparent, an ellipse, or holding contents. A turn by 90
    // degrees is refused too, although its box stays upright.
    const std::pair<std::string, bool> cases[] = {
        {R"("type": "rectangle", "fill": "red", "outline": {"width": 0.5})", true},
        {R"("type": "rectangle", "fill": "red", "overprintFill": true)", true},
        {R"("type": "rectangle", )" + fountain, true},
        {R"("type": "rectangle", "fill": "red", "outline": {"width": 0.6})", false},
        {R"("type": "rectangle", "outline": {"width": 0.2})", false},
        {R"("type": "rectangle", "fill": "red", "rotation": 30)", false},
        {R"("type": "rectangle", "fill": "red", "transparency": {"uniform": 50})", false},
        {R"("type": "rectangle", "fill": "red", "rotation": 90)", false},
        {R"("type": "ellipse", "fill": "red")", false},
        {R"("type": "rectangle", "contents": [{"type": "ellipse", "x": 0, "y": 0, "width": 99, "height": 99, "fill": "red"}])",
         false},
    };
    for (const auto& [keys, enlarged] : cases) {
        const ShapePtr card = Card(keys + R"(, "name": "card")");
        // Both are taken before the command runs, for comparison with the state after it.
        const Measures box = Place(card);
        const Style look = card->Look();
        const ShapePtr result = Bleed(card);
        // An enlarged card is replaced by a new shape and leaves the document, while a card with a
        // ring stays in it as a member of the group.
        EXPECT_EQ(card->InDocument() == nullptr, enlarged) << keys;
        if (enlarged) {
            // 3 mm on each side: 20 becomes 17, 30 becomes 27, 50.8 becomes 56.8 and 25.4 becomes
            // 31.4.
            EXPECT_THAT(Place(result), Is(17, 27, 56.8, 31.4)) << keys;
            EXPECT_EQ(result->Look(), look) << keys;
            EXPECT_EQ(result->State().name, "card") << keys;
            EXPECT_EQ(result->State().overprintFill, keys.find("overprint") != keys.npos) << keys;
        } else {
            EXPECT_EQ(card->Parent(), result.get()) << keys;
            EXPECT_EQ(Place(card), box) << keys;
            EXPECT_EQ(card->Look(), look) << keys;
        }
    }
}

TEST_F(AutoBleed, GivesCurvesTextsAndRoundedCornersAMirroredRing) {
    SetSetting("Bleed", "Out_L", "3");
    // The second is an open line without a fill. The third has the type of a rectangle, but its
    // path bends 3 mm before each corner, so the type alone must not decide for enlarging.
    const char* shapes[] = {
        R"({"type": "curve", "path": "M 20 30 L 70.8 30 L 45.4 55.4 Z", "fill": "red"})",
        R"({"type": "curve", "path": "M 20 30 L 70.8 55.4", "outline": {"width": 0.2}})",
        R"({"type": "rectangle", "fill": "red", "path": "M 23 30 L 67.8 30 C 69.5 30 70.8 31.3 70.8 33 )"
        R"(L 70.8 52.4 C 70.8 54.1 69.5 55.4 67.8 55.4 L 23 55.4 C 21.3 55.4 20 54.1 20 52.4 L 20 33 )"
        R"(C 20 31.3 21.3 30 23 30 Z"})",
        R"({"type": "text", "x": 20, "y": 30, "text": "国", "size": 72, "fill": "red"})",
    };
    for (const char* json : shapes) {
        const ShapePtr shape = Draw(json);
        const Measures box = Place(shape);
        const ShapePtr result = Bleed(shape);
        EXPECT_EQ(shape->Parent(), result.get()) << json;
        EXPECT_EQ(result->Type(), ShapeType::Group) << json;
        EXPECT_EQ(Place(shape), box) << json;
    }
}

TEST_F(AutoBleed, TrimsABitmapAndMergesItAtItsMeanResolutionCutToWholeDots) {
    const ShapePtr grouped = Bleed(Photograph());
    EXPECT_THAT(Place(grouped), Is(15, 25, 60.8, 35.4));
    // The photo loses 0.1 mm on each side inside its ring: 20 becomes 20.1 and 50.8 becomes 50.6.
    EXPECT_THAT(Place(grouped->members[0]), Is(20.1, 30.1, 50.6, 25.2));
    EXPECT_EQ(grouped->members[0]->State().name, "photo");

    // 300 and 301 dpi make 300, and a sheet of three inches by two is then 900 by 600 dots.
    SetSetting("Bleed", "Rd3", "0");
    // Half an inch on each side makes 50.8 + 25.4 = 76.2 wide and 25.4 + 25.4 = 50.8 high,
    // starting at 20 - 12.7 = 7.3.
    SetSetting("Bleed", "Out_L", "12.7");
    const ShapePtr merged = Bleed(Photograph());
    EXPECT_THAT(Place(merged), Is(7.3, 17.3, 76.2, 50.8));
    ASSERT_EQ(merged->Type(), ShapeType::Bitmap);
    const BitmapBody& bitmap = *merged->As<BitmapBody>();
    EXPECT_EQ(bitmap.pixels->mode, ImageMode::Cmyk);
    EXPECT_EQ(std::pair(bitmap.pixels->width, bitmap.pixels->height), std::pair(900, 600));
    EXPECT_EQ(merged->State().name, "photo");
}

// The width is within the largest page, but the object with its bleed on both sides would not be.
TEST_F(AutoBleed, RefusesABleedThatMakesTheObjectLargerThanTheLargestPage) {
    // Both shapes are drawn before the first round, so the snapshots hold them both. For the small
    // one the sum is 9 + 2 * 500000 = 1000009 mm.
    for (const ShapePtr& shape : {Rectangle(0, 0, 9, 9), Photograph()}) {
        const std::string before = Snapshot();
        SetSetting("Bleed", "Out_L", "500000");
        Select(shape);
        Command("自动出血");
        EXPECT_THAT(Messages(), ElementsAre("“四边出血”太大：页面和对象不能大于 1000000 mm！"));
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(AutoBleed, RefusesEffectsAndABleedThatIsNone) {
    // The effect lies in the contents of an ordinary rectangle, so the command has to search
    // inside what is selected.
    const ShapePtr symbol =
        Draw(R"({"type": "symbol", "shapes": [{"type": "curve", "path": "M 0 0 L 9 9"}]})");
    const ShapePtr container = Clip(Rectangle(0, 0, 9, 9), {symbol}), plain = Rectangle(0, 0, 9, 9);
    container->Set(&ShapeState::contentsLocked, false);
    const std::string before = Snapshot();
    Select(container);
    Command("自动出血");
    EXPECT_THAT(MessageBoxes(),
                ElementsAre(testing::FieldsAre(
                    "Brisel->温馨提示！", "本功能暂不支持,出血对象含有CDR特殊效果！", MB_ICONINFORMATION)));
    // Text that is no number is answered in the same way as a zero.
    for (const char* width : {"0", "abc"}) {
        SetSetting("Bleed", "Out_L", width);
        Select(plain);
        Command("自动出血");
        EXPECT_THAT(Messages(), ElementsAre("四边出血必须大于0！"));
    }
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace workbench
