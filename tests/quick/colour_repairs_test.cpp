/*
 * Checks three commands that repair colours: 渐变反向 works on the selection, while 白色叠印 and 转四色黑 run
 * over the document without one. The tests keep pointers to the shapes they draw and read the same
 * objects after the command, so the changes have to be made in place. Shapes are buried in groups
 * and containers, put into effects, or left on a page that is no longer active, to show how far
 * the search goes. Where both whole-document commands run, the tests use either order.
 */
#include "model/text.h"
#include "support/fixture.h"

namespace workbench {
namespace {

class ColourRepairs : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
    }

    // Filled and outlined in one colour, both overprinting, deep inside other shapes.
    ShapePtr Buried(const std::string& colour) {
        const ShapePtr shape = Rectangle(0, 0, 9, 9, "", colour);
        shape->EditStyle().outline = {0.2, Colour::Parse(colour)};
        shape->Edit().overprintFill = shape->Edit().overprintOutline = true;
        // The shape ends up in the contents of a container that is itself a member of a group. A
        // command that looked at the page's own list alone would miss it.
        GroupOf({Clip(Rectangle(0, 0, 5, 5), {shape})});
        return shape;
    }
};

TEST_F(ColourRepairs, ReverseGradientSwapsTheColoursAndKeepsThePositions) {
    for (const auto& [version, count] : {std::pair(17, 2), {16, 3}, {18, 50}}) {
        host.application.majorVersion = version;
        Fountain fountain, reversed;
        for (int i = 0; i < count; ++i) {
            // The positions grow with the square of the index, so three stops lie at 0, 25 and
            // 100. Mirroring the positions along with the colours would give 0, 75 and 100 and be
            // noticed. The count must be at least 2, or this divides by zero.
            const double position = 100.0 * i * i / (count - 1) / (count - 1);
            fountain.stops.push_back({position, Colour::Grey(i)});
            reversed.stops.push_back({position, Colour::Grey(count - 1 - i)});
        }
        const ShapePtr shape = Rectangle(0, 0, 9, 9), member = Rectangle(0, 0, 9, 9);
        shape->EditStyle().fill =
            member->EditStyle().fill = {.type = FillType::Fountain, .fountain = fountain};
        // The selection mixes a shape with a fountain, a group whose member has the same fountain,
        // and a rectangle that was given none. The first is reversed, the member of the group
        // stays as it was, and the last must not stop the command.
        Select({shape, GroupOf({member}), Rectangle(0, 0, 9, 9)});
        ExpectOneUndoStep([&] { Command("渐变反向"); });
        EXPECT_EQ(*shape->Look().fill.fountain, reversed);
        EXPECT_EQ(*member->Look().fill.fountain, fountain);
        EXPECT_EQ(Selection().size(), 3u);
    }
}

TEST_F(ColourRepairs, OnlyWhiteLosesItsOverprint) {
    // White is recognised in both colour models, and the pale shape with its single percent of
    // yellow shows that nearly white does not count.
    const Shapes whites{Buried("CMYK,USER,0,0,0,0,0"), Buried("RGB,USER,255,255,255")};
    const ShapePtr pale = Buried("CMYK,USER,0,0,1,0,0");
    // The new page becomes the active one, so the shapes now lie on a page that the command has to
    // reach by itself.
    AddPage();
    ExpectOneUndoStep([&] { Command("白色叠印"); });
    for (const ShapePtr& white : whites)
        EXPECT_FALSE(white->State().overprintFill || white->State().overprintOutline);
    EXPECT_TRUE(pale->State().overprintFill && pale->State().overprintOutline);
}

TEST_F(ColourRepairs, RichAndRgbBlackBecomePureBlack) {
    // A CMYK black counts as rich from 70, 60, 60 and 85 upwards. Each refused CMYK case has one
    // ink a single percent below its limit and the others at or above theirs, so no ink can make
    // up for another. In RGB just 0, 0, 0 counts, and registration colour stays as it is.
    const std::pair<const char*, bool> cases[] = {
        {"CMYK,USER,70,60,60,85,0", true},   {"RGB,USER,0,0,0", true},
        {"CMYK,USER,69,60,60,100,0", false}, {"CMYK,USER,70,59,60,100,0", false},
        {"CMYK,USER,70,60,59,100,0", false}, {"CMYK,USER,100,100,100,84,0", false},
        {"RGB,USER,1,0,0", false},           {"REGISTRATION,USER,All,100", false}};
    Shapes shapes;
    for (const auto& [colour, rich] : cases) shapes.push_back(Buried(colour));
    AddPage();
    ExpectOneUndoStep([&] { Command("转四色黑"); });
    for (size_t i = 0; i < shapes.size(); ++i) {
        // A colour that is not rich has to come back with its very own text, so the same
        // comparison shows both the change and its absence.
        const std::string expected = cases[i].second ? kBlack : cases[i].first;
        EXPECT_EQ(shapes[i]->Look().fill.colour.Text(), expected);
        EXPECT_EQ(shapes[i]->Look().outline.colour.Text(), expected);
    }
}

// What an effect or a symbol shows prints as much as a plain shape, and a white in it vanishes as well.
TEST_F(ColourRepairs, ReachThePartsOfEffectsAndSymbols) {
    Shapes parts;
    for (const char* kind : {"symbol", "dropShadow", "contour", "blend", "table"}) {
        const ShapePtr holder = Draw(std::string(R"({"type": ")") + kind + R"(", "shapes": [
            {"type": "rectangle", "x": 0, "y": 0, "width": 9, "height": 9, "fill": "CMYK,USER,0,0,0,0,0",
             "overprintFill": true},
            {"type": "rectangle", "x": 20, "y": 0, "width": 9, "height": 9, "fill": "CMYK,USER,80,70,70,90,0",
             "outline": {"width": 0.2, "colour": "RGB,USER,0,0,0"}}]})");
        // Each holder adds its white part first and its rich one second. The whites therefore have
        // even indices and the rich blacks odd ones, which the checks below rely on.
        for (const ShapePtr& part : holder->members) parts.push_back(part);
    }
    Command("白色叠印");
    Command("转四色黑");
    for (size_t i = 0; i < parts.size(); i += 2) {
        EXPECT_FALSE(parts[i]->State().overprintFill) << i;
        EXPECT_EQ(parts[i + 1]->Look().fill.colour.Text(), kBlack) << i;
        EXPECT_EQ(parts[i + 1]->Look().outline.colour.Text(), kBlack) << i;
    }
}

// A word of a text prints in its own colour, and a fountain's white stop vanishes as a white fill does.
TEST_F(ColourRepairs, ReachTheWordsOfATextAndTheStopsOfAFountain) {
    // The text as a whole is yellow and overprints. "ab" has no fill of its own, while "cd" gets
    // the given colour for its fill and outline.
    const auto words = [&](const std::string& colour) {
        const ShapePtr text =
            Draw(R"({"type": "text", "x": 5, "y": 50, "fill": "CMYK,USER,0,0,100,0,0",
            "overprintFill": true, "runs": [{"text": "ab"}, {"text": "cd", "fill": ")" +
                 colour + R"(", "outline": {"width": 0.2, "colour": ")" + colour + R"("}}]})");
        return text;
    };
    const ShapePtr white = words("CMYK,USER,0,0,0,0,0"), rich = words("CMYK,USER,80,70,70,90,0");
    const ShapePtr whiteStop = Draw(
        R"({"type": "rectangle", "x": 0, "y": 0, "width": 9, "height": 9, "fill": {"fountain": "linear", "stops": ["CMYK,USER,0,0,0,0,0",
        "CMYK,USER,100,0,0,0,0"]},
        "overprintFill": true})");
    const ShapePtr paleStops = Draw(
        R"({"type": "rectangle", "x": 0, "y": 0, "width": 9, "height": 9, "fill": {"fountain": "linear", "stops": ["CMYK,USER,0,0,1,0,0",
        "CMYK,USER,100,0,0,0,0"]},
        "overprintFill": true})");
    Command("白色叠印");
    Command("转四色黑");
    // The overprint belongs to the whole text, not to a run, so one white word is enough to switch
    // it off for the yellow letters as well.
    EXPECT_FALSE(white->State().overprintFill) << "the white word would vanish";
    EXPECT_FALSE(whiteStop->State().overprintFill);
    EXPECT_TRUE(rich->State().overprintFill);
    EXPECT_TRUE(paleStops->State().overprintFill);
    const TextBody& richWords = *rich->As<TextBody>();
    // Counting from 0, character 3 is the "d", inside the run that has its own colour.
    EXPECT_EQ(richWords.FormatAt(3).fill->colour.Text(), kBlack);
    EXPECT_EQ(richWords.FormatAt(3).outline->colour.Text(), kBlack);
    // The rich word turns black without touching the yellow that the text itself carries.
    EXPECT_EQ(rich->Look().fill.colour.Text(), "CMYK,USER,0,0,100,0,0");
}

TEST_F(ColourRepairs, ReachTheMasterPageAndLeaveAbsentOutlinesAlone) {
    OpenDocument(R"({"pages": [{"width": 50, "height": 50, "layers": [{"name": "图层 1", "shapes": [
        {"type": "rectangle", "x": 0, "y": 0, "width": 9, "height": 9, "fill": "RGB,USER,255,255,255",
         "outline": {"width": 0, "colour": "RGB,USER,0,0,0"}, "overprintOutline": true}]}]}],
        "master": {"width": 50, "height": 50, "layers": [{"name": "母版", "shapes": [
        {"type": "rectangle", "x": 0, "y": 0, "width": 9, "height": 9, "fill": "CMYK,USER,80,70,70,90,0",
         "overprintFill": true}]}]}})");
    const ShapePtr bare = PageShapes()[0];
    ShapePtr master;
    // The master page may hold special layers beside the ordinary one, so the layer is picked by
    // its kind and not by its index.
    for (const LayerPtr& layer : Doc().MasterPage().Layers())
        if (layer->kind == LayerKind::Ordinary) master = layer->shapes[0];
    // The lines below dereference this pointer, so the test has to end here if no ordinary layer
    // was found.
    ASSERT_TRUE(master);
    Command("转四色黑");
    Command("白色叠印");
    EXPECT_EQ(master->Look().fill.colour.Text(), kBlack) << "the master page prints on every page";
    // RGB black would become pure black in an outline that has a width. At width 0 it must keep
    // its colour.
    EXPECT_EQ(bare->Look().outline, (Outline{0, Colour::Parse("RGB,USER,0,0,0")}));
    EXPECT_TRUE(bare->State().overprintOutline) << "an absent outline has no colour to judge";
}

}  // namespace
}  // namespace workbench
