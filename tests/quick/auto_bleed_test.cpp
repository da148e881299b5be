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

    ShapePtr Card(const std::string& keys) {
        return Draw(R"({"x": 20, "y": 30, "width": 50.8, "height": 25.4, )" + keys + "}");
    }
    ShapePtr Photograph() {
        return Card(
            R"("type": "bitmap", "pixels": {"mode": "cmyk", "width": 600, "height": 301, "colour": "red"})");
    }

    // Runs it on a shape between two others, and returns what has taken its place.
    ShapePtr Bleed(const ShapePtr& shape) {
        const size_t place = PageShapes().size() - 1;
        Rectangle(0, 0, 1, 1, "above");
        Select(shape);
        ExpectOneUndoStep([&] { Command("自动出血"); });
        EXPECT_EQ(PageShapes().size(), place + 2);
        EXPECT_EQ(PageShapes().back()->State().name, "above");
        EXPECT_EQ(Doc().referencePoint, ReferencePoint::TopLeft);
        return PageShapes().at(place);
    }
};

TEST_F(AutoBleed, WithoutSettingsEvenAPlainObjectGetsARingOfFiveMillimetres) {
    const ShapePtr card = Rectangle(20, 30, 50, 25), result = Bleed(card);
    EXPECT_THAT(Place(result), Is(15, 25, 60, 35));
    EXPECT_EQ(card->Parent(), result.get());
}

TEST_F(AutoBleed, EnlargesOnlyPlainObjectsWithAThinOutline) {
    SetSetting("Bleed", "Out_L", "3");
    SetSetting("Bleed", "CK1", "0");
    const std::pair<const char*, bool> cases[] = {
        {R"("type": "rectangle", "fill": "red", "outline": {"width": 0.5})", true},
        {R"("type": "rectangle", "fill": "red", "outline": {"width": 0.6})", false},
        {R"("type": "rectangle", "fill": {"fountain": "linear", "stops": ["red", "GRAY,USER,9"]})", false},
        {R"("type": "rectangle", "contents": [{"type": "ellipse", "x": 0, "y": 0, "width": 99, "height": 99, "fill": "red"}])",
         false},
    };
    for (const auto& [keys, enlarged] : cases) {
        const ShapePtr card = Card(keys), result = Bleed(card);
        EXPECT_THAT(Place(result), Is(17, 27, 56.8, 31.4)) << keys;
        EXPECT_EQ(card->InDocument() == nullptr, enlarged) << keys;
        EXPECT_EQ(result->Look(), enlarged ? card->Look() : Style()) << keys;
    }
    const ShapePtr text =
        Draw(R"({"type": "text", "x": 20, "y": 30, "text": "国", "size": 72, "fill": "red"})");
    const ShapePtr result = Bleed(text);
    EXPECT_EQ(text->Parent(), result.get());
}

TEST_F(AutoBleed, TrimsABitmapAndMergesItAtItsMeanResolution) {
    const ShapePtr grouped = Bleed(Photograph());
    EXPECT_THAT(Place(grouped), Is(15, 25, 60.8, 35.4));
    EXPECT_THAT(Place(grouped->members[0]), Is(20.1, 30.1, 50.6, 25.2));

    SetSetting("Bleed", "Rd3", "0");
    const ShapePtr merged = Bleed(Photograph());
    EXPECT_THAT(Place(merged), Is(15, 25, 60.8, 35.4));
    ASSERT_EQ(merged->Type(), ShapeType::Bitmap);
    const BitmapBody& bitmap = *merged->As<BitmapBody>();
    EXPECT_EQ(bitmap.pixels->mode, ImageMode::Cmyk);
    EXPECT_NEAR(bitmap.Resolution(merged->State().matrix).x, 300, 0.5);
}

TEST_F(AutoBleed, RefusesEffectsAndABleedThatIsNone) {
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
    for (const char* width : {"0", "-3", "abc"}) {
        SetSetting("Bleed", "Out_L", width);
        Select(plain);
        Command("自动出血");
        EXPECT_THAT(Messages(), ElementsAre("四边出血必须大于0！"));
    }
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace workbench
