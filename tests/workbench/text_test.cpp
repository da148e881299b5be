#include "model/text.h"

#include "formats/document_file.h"
#include "support/automation_fixture.h"

namespace workbench {
namespace {

using brisel::IVGText;
using TextEngine = AutomationTest;

constexpr double kEm = 25.4;  // of 72 points

TEST_F(TextEngine, MeasuresGlyphsOfRealFontsAndFallsBackForChinese) {
    const auto place = [&](const wchar_t* text, const wchar_t* font) {
        return Place(Unwrapped(brisel::ActiveLayer().CreateArtisticText(10, 100, text, font, 72)));
    };
    // The font's tables: H spans 168 to 1312 of 2048 units, is 1409 high, and advances by 1479.
    constexpr double kUnit = kEm / 2048;
    EXPECT_THAT(place(L"HH", L"Arial"),
                IsNear({10 + 168 * kUnit, 100, (1479 + 1312 - 168) * kUnit, 1409 * kUnit}, 0.03));
    EXPECT_NEAR(place(L"H\r\nH", L"Arial")[1], 100 - 1.2 * kEm, 0.001);
    for (const wchar_t* font : {L"黑体", L"Arial", L"no such font"})
        EXPECT_NEAR(place(L"国国", font)[2] - place(L"国", font)[2], kEm, 0.03);
    EXPECT_THAT(place(L"", L""), Is(10, 100, 0, 0));
}

TEST_F(TextEngine, ParagraphsWrapInTheirFrameAndOverflow) {
    const auto paragraph = [&](int height) {
        return Draw(
            R"({"type": "text", "x": 0, "y": 0, "width": 60, "size": 72, "text": "一二三四五", "height": )" +
            std::to_string(height) + "}");
    };
    EXPECT_THAT(Place(paragraph(90)), Is(0, 0, 60, 90));
    EXPECT_FALSE(Wrapped(paragraph(90)).get_Text().get_Overflow());
    EXPECT_TRUE(Wrapped(paragraph(70)).get_Text().get_Overflow());
}

TEST_F(TextEngine, CharactersRecolouredOneByOneJoinTheRunBeforeThem) {
    constexpr char kRed[] = "CMYK,USER,0,100,100,0,0";
    const ShapePtr shape = Draw(
        std::string(R"({"type": "text", "x": 0, "y": 0, "runs": [{"text": "ab", "fill": ")") + kRed +
        R"("}, {"text": "cde", "fill": ")" + kCyan + R"("}, {"text": "f", "fill": ")" + kRed + R"("}]})");
    const brisel::IVGTextRanges characters =
        Wrapped(shape).get_Text().get_Story().get_Range().get_Characters();
    const auto runs = [&] {
        Texts texts;
        for (const auto& [text, format] : shape->As<TextBody>()->Runs())
            texts.push_back(FromUnits(text) +
                            (format.fill->colour == Colour::Parse(kRed) ? " red" : " other"));
        return texts;
    };
    characters.get_Item(3).get_Fill().get_UniformColor().SetCMYK(0, 100, 100, 0);
    EXPECT_THAT(runs(), ElementsAre("abc red", "de other", "f red"));
    characters.get_Item(4).get_Fill().get_UniformColor().SetCMYK(0, 100, 100, 0);
    EXPECT_THAT(runs(), ElementsAre("abcd red", "e other", "f red"));
    characters.get_Item(5).get_Fill().get_UniformColor().SetCMYK(0, 100, 100, 0);
    EXPECT_THAT(runs(), ElementsAre("abcdef red"));

    // To a colour that neither neighbour has: each character reads back as it was set, and the others as they
    // were.
    const auto magenta = [&](int item) {
        return characters.get_Item(item).get_Fill().get_UniformColor().get_Magenta();
    };
    for (const int item : {2, 3, 4}) {
        characters.get_Item(item).get_Fill().get_UniformColor().SetCMYK(0, 0, 100, 0);
        EXPECT_EQ(magenta(item), 0);
        EXPECT_EQ(magenta(item + 1), 100);
    }
    EXPECT_EQ(magenta(1), 100);
    EXPECT_THAT(runs(), ElementsAre("a red", "bcd other", "ef red"));
    for (const int item : {5, 6}) {
        characters.get_Item(item).get_Fill().get_UniformColor().SetCMYK(100, 0, 0, 0);
        EXPECT_EQ(magenta(item), 0);
        EXPECT_EQ(magenta(6), item == 6 ? 0 : 100);
    }
    EXPECT_THAT(runs(), ElementsAre("a red", "bcd other", "ef other"));
}

TEST_F(TextEngine, EditsKeepTheFormatAroundThemAndSurviveUndoAndSaving) {
    const ShapePtr shape = Draw(R"({"type": "text", "x": 0, "y": 0, "size": 10, "fill": "red", "runs": [
        {"text": "Ab 名"}, {"text": "片 ab", "size": 20, "bold": true}]})");
    const IVGText text = Wrapped(shape).get_Text();
    ExpectOneUndoStep([&] { text.Replace(L"AB", L"xyz", false); });
    text.Replace(L"XYZ", L"", true);
    EXPECT_EQ(text.get_Range().get_Text(), L"xyz 名片 xyz");
    EXPECT_EQ(text.GetRange(7, 99).get_Size(), 20);

    const brisel::IVGTextRange character = text.get_Story().get_Range().get_Characters().get_Item(5);
    character.get_Fill().get_UniformColor().SetCMYK(100, 0, 0, 0);
    character.put_Underline(3);
    Wrapped(shape).Stretch(1, 2);
    EXPECT_EQ(character.get_Size(), 20);

    const DocumentPtr copy = ParseDocument(Snapshot());
    const auto& runs = copy->ActivePage().AllShapes()[0]->As<TextBody>()->Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, u"名");
    EXPECT_EQ(runs[1].format,
              (CharacterFormat{
                  .points = 10, .underline = Underline::Thick, .fill = Fill::Uniform(Colour::Parse(kCyan))}));
    EXPECT_EQ(DocumentText(*copy), Snapshot());
}

// Texts of the same words and formats are read as one, until one of them is edited.
TEST_F(TextEngine, TheSameTextsReadFromAFileStayApartWhenOneIsEdited) {
    OpenDocument(R"({"pages": [{"width": 99, "height": 99, "layers": [{"shapes": [
        {"type": "text", "x": 10, "y": 10, "text": "同 text", "size": 12},
        {"type": "text", "x": 50, "y": 60, "text": "同 text", "size": 12}]}]}]})");
    const Shapes texts = Doc().ActivePage().AllShapes();
    EXPECT_EQ(texts[0]->State().body, texts[1]->State().body);
    const std::string saved = Snapshot();
    const Box second = texts[1]->Bounds();
    EXPECT_NEAR(second.left - texts[0]->Bounds().left, 40, 1e-9);

    const IVGText text = Wrapped(texts[0]).get_Text();
    text.Replace(L"text", L"words", false);
    text.get_Story().get_Range().get_Characters().get_Item(1).get_Fill().get_UniformColor().SetCMYK(100, 0, 0,
                                                                                                    0);
    EXPECT_EQ(texts[0]->As<TextBody>()->Text(), "同 words");
    EXPECT_EQ(texts[1]->As<TextBody>()->Text(), "同 text");
    EXPECT_EQ(texts[1]->As<TextBody>()->Runs().size(), 1u);
    EXPECT_EQ(texts[1]->Bounds().Width(), second.Width());
    host.Act([&] { Doc().Undo(), Doc().Undo(); });
    EXPECT_EQ(Snapshot(), saved);
}

}  // namespace
}  // namespace workbench
