// Unify font, barcodes to curves and restore symbols.
#include "formats/files.h"
#include "model/text.h"
#include "support/fixture.h"

namespace workbench {
namespace {

// Shared helpers for the conversion tests: one draws a barcode, one checks the bars that came
// back, and two look for traces, namely symbols left over and the temporary file.
class Conversions : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        NewDocument();
    }

    // It lies partly beside the page, from -10 to 20.
    ShapePtr Barcode() {
        // Both colours are RGB, so the CMYK white and pure black that ExpectBars asks for have to
        // come from the conversion. The bar is just 0.33 wide, which makes a loss of precision
        // show.
        return Draw(R"({"type": "ole", "shapes": [
            {"type": "rectangle", "x": -10, "y": 40, "width": 30, "height": 12, "fill": "RGB,USER,255,255,255"},
            {"type": "rectangle", "x": -8, "y": 41, "width": 0.33, "height": 10, "fill": "RGB,USER,0,0,0"}]})");
    }

    // The bars must return as a group at the old place and size, background first and bar second.
    // A failed ASSERT leaves this helper but not the test that called it.
    void ExpectBars(const ShapePtr& shape) {
        ASSERT_EQ(shape->Type(), ShapeType::Group);
        ASSERT_EQ(shape->members.size(), 2u);
        EXPECT_THAT(Place(shape), Is(-10, 40, 30, 12));
        EXPECT_THAT(Place(shape->members[1]), Is(-8, 41, 0.33, 10));
        EXPECT_EQ(shape->members[0]->Look().fill.colour, Colour::Cmyk(0, 0, 0, 0));
        EXPECT_EQ(shape->members[1]->Look().fill.colour, Colour::Black());
    }

    // On every page, the master page too, at any depth.
    int SymbolsLeft() const {
        int symbols = 0;
        const auto count = [&](const Page& page) {
            // The walk visits the shape itself and what lies inside it, and each match adds true,
            // that is 1. A symbol within a symbol is therefore counted separately.
            for (const ShapePtr& shape : page.AllShapes())
                ForEachWithin(*shape, [&](Shape& within) { symbols += within.Type() == ShapeType::Symbol; });
        };
        for (const PagePtr& page : Doc().Pages()) count(*page);
        count(Doc().MasterPage());
        return symbols;
    }

    // The file outlives the command, so its presence tells which way a barcode went: through this
    // file, or through the clipboard.
    bool WroteTemporaryFile() const { return exists(ToPath(Scratch("App Data/Local/Temp/Tmp_Bar.eps"))); }
};

TEST_F(Conversions, UnifyFontFollowsTheFirstCharacterAndKeepsTheColours) {
    const ShapePtr shape = Draw(R"({"type": "text", "x": 0, "y": 0, "runs": [
        {"text": "名", "font": "黑体", "size": 12, "bold": true}, {"text": "ab", "size": 9, "italic": true, "fill": "red"}]})");
    Select(shape);
    ExpectOneUndoStep([&] { Command("统一字体"); });
    const TextBody& text = *shape->As<TextBody>();
    EXPECT_EQ(text.Text(), "名ab");
    // Counting from 0, character 2 is the "b". It takes the font, size and bold of "名" and loses
    // its own italic, because the first character has none. The red fill is not part of what is
    // unified.
    const CharacterFormat& last = text.FormatAt(2);
    EXPECT_EQ(std::tuple(last.font, last.points, last.bold, last.italic),
              std::tuple("黑体", 12, true, false));
    EXPECT_EQ(last.fill, Fill::Uniform(Colour::Parse("red")));
}

TEST_F(Conversions, BarcodesOfTheSelectionComeBackThroughAPdfAsPureBars) {
    const ShapePtr group = GroupOf({Barcode(), Barcode()}), other = Barcode();
    Select(group);
    ExpectOneUndoStep([&] { Command("条码转曲"); });
    // The group and the barcode outside the selection are still the same objects. What was
    // replaced are the members within the group.
    EXPECT_THAT(PageShapes(), ElementsAre(group, other));
    ASSERT_EQ(group->members.size(), 2u);
    for (const ShapePtr& member : group->members) ExpectBars(member);
    EXPECT_TRUE(WroteTemporaryFile());
}

TEST_F(Conversions, BarcodesInSelectedContainersAreReplacedThere) {
    // The container spans -20 to 40 and 30 to 60, so it encloses the barcode, which spans -10 to
    // 20 and 40 to 52.
    const ShapePtr container = Clip(Rectangle(-20, 30, 60, 30), {Barcode()});
    // Here the barcode sits in a group, in a container, in a group, so the search has to alternate
    // between members and contents.
    const ShapePtr grouped = GroupOf({Clip(Rectangle(-20, 30, 60, 30), {GroupOf({Barcode()})})});
    Select({container, grouped});
    ExpectOneUndoStep([&] { Command("条码转曲"); });
    // The result must go into the list that held the barcode. The size is asserted first because
    // the next line indexes that list.
    ASSERT_EQ(container->contents.size(), 1u);
    ExpectBars(container->contents[0]);
    const ShapePtr inner = grouped->members[0]->contents[0];
    ASSERT_EQ(inner->members.size(), 1u);
    ExpectBars(inner->members[0]);
}

TEST_F(Conversions, ABarcodeInAnEditedContainerComesThroughTheClipboard) {
    const ShapePtr container = Clip(Rectangle(0, 0, 99, 99), {Barcode()});
    // Editing stays open while the command runs, and what is selected lies inside the container
    // rather than on the page itself.
    Doc().ActivePage().BeginEditing(*container);
    Select(container->contents[0]);
    ExpectOneUndoStep([&] { Command("条码转曲"); });
    ASSERT_EQ(container->contents.size(), 1u);
    ExpectBars(container->contents[0]);
    EXPECT_FALSE(WroteTemporaryFile());
}

TEST_F(Conversions, SymbolsBecomeOrdinaryObjectsOnEveryPageAtAnyDepth) {
    const ShapePtr container =
        Clip(Rectangle(0, 0, 9, 9),
             {Draw(R"({"type": "symbol", "shapes": [{"type": "curve", "path": "M 1 2 L 4 6"}]})")});
    AddPage();
    // Restoring the outer symbol brings out a group with another symbol, which holds a third one.
    // A single pass over the page would leave symbols behind.
    const ShapePtr nested = Draw(R"({"type": "symbol", "shapes": [{"type": "group", "shapes": [
        {"type": "symbol", "shapes": [{"type": "symbol", "shapes": [{"type": "curve", "path": "M 5 5 L 8 9"}]}]},
        {"type": "curve", "path": "M 1 1 L 2 2"}]}]})");
    ExpectOneUndoStep([&] { Command("符号还原"); });
    EXPECT_NE(container->contents[0]->Type(), ShapeType::Symbol);
    // The curve runs from 1, 2 to 4, 6, so its box is 3 wide and 4 high.
    EXPECT_THAT(Place(container->contents.Items()), Is(1, 2, 3, 4));
    EXPECT_EQ(SymbolsLeft(), 0);
    // The two curves together reach from 1, 1 to 8, 9, which makes 7 by 8.
    EXPECT_THAT(Place(nested), Is(1, 1, 7, 8));
    // The first page had a symbol too, so the command has to come back to the page that was
    // active.
    EXPECT_EQ(ActivePageNumber(), 2);
}

TEST_F(Conversions, AllToCurvesReachesSymbolsAndTheMasterPage) {
    // The same text stands in three places: two symbols deep, directly on the page, and on the
    // master page.
    const std::string text = R"({"type": "text", "x": 3, "y": 3, "text": "名片", "size": 12})";
    OpenDocument(R"({"pages": [{"width": 50, "height": 50, "layers": [{"name": "图层 1", "shapes": [
        {"type": "symbol", "shapes": [{"type": "group", "shapes": [{"type": "symbol", "shapes": [)" +
                 text + R"(]}]}]}, )" + text + R"(]}]}],
        "master": {"width": 50, "height": 50, "layers": [{"name": "母版", "shapes": [)" +
                 text + R"(]}]}})");
    const std::string before = Snapshot();
    Command("字体转曲");
    EXPECT_EQ(SymbolsLeft(), 0);
    int texts = 0, curves = 0;
    const auto count = [&](Shape& shape) {
        texts += shape.Type() == ShapeType::Text;
        curves += shape.Type() == ShapeType::Curve;
    };
    for (const Page* page : {Doc().Pages()[0].get(), &Doc().MasterPage()})
        for (const ShapePtr& shape : page->AllShapes()) ForEachWithin(*shape, count);
    // A text becomes one curve however many characters it has, so three texts of two characters
    // give three curves.
    EXPECT_EQ(std::pair(texts, curves), std::pair(0, 3));
    // One undo must bring back the symbols and the texts together, on the page and on the master
    // page.
    Undo();
    EXPECT_EQ(Snapshot(), before);
}

// The same few cases on a hidden and on a locked layer, in a locked group, in a hidden object, and on the
// master page's hidden and non-printing layers; and once more where the operator can reach them.
TEST_F(Conversions, PageWideActionsLeaveAloneWhatTheOperatorCannotSeeOrReach) {
    constexpr char kRich[] = "CMYK,USER,80,70,70,90,0";
    // One case for each of the four commands: a symbol, a text, a rich black and an overprinting
    // white. It is a bare list without brackets or a comma at the end, so it can be pasted into
    // any "shapes" array.
    const std::string kit = std::string(R"(
        {"type": "symbol", "shapes": [{"type": "curve", "path": "M 1 2 L 4 6"}]},
        {"type": "text", "x": 3, "y": 3, "text": "名片", "size": 12},
        {"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5, "fill": ")") +
                            kRich + R"("},
        {"type": "rectangle", "x": 0, "y": 0, "width": 5, "height": 5, "fill": "CMYK,USER,0,0,0,0,0",
         "overprintFill": true})";
    // The kit appears seven times. Six copies are out of reach: two on closed layers, two in the
    // named groups and two on the master page. The last stands directly on "图层 1" and is the one
    // that has to change.
    const std::string document = R"({"pages": [{"width": 50, "height": 50, "layers": [
        {"name": "hidden", "visible": false, "shapes": [)" +
                                 kit + R"(]},
        {"name": "locked", "editable": false, "shapes": [)" +
                                 kit + R"(]},
        {"name": "图层 1", "shapes": [{"type": "group", "name": "locked group", "locked": true, "shapes": [)" +
                                 kit + R"(]}, {"type": "group", "name": "secret", "shapes": [)" + kit +
                                 R"(]}, )" + kit + R"(]}]}],
        "master": {"width": 50, "height": 50, "layers": [
            {"name": "母版 hidden", "visible": false, "shapes": [)" +
                                 kit + R"(]},
            {"name": "母版 notes", "printable": false, "shapes": [)" +
                                 kit + R"(]}]}})";
    // The predicate tells whether a shape is still waiting for its command, so a count of zero
    // means that the work is done.
    const struct {
        const char* command;
        std::function<bool(Shape&)> isCase;
    } actions[] = {
        {"字体转曲", [](Shape& s) { return s.Type() == ShapeType::Text; }},
        {"符号还原", [](Shape& s) { return s.Type() == ShapeType::Symbol; }},
        {"转四色黑", [&](Shape& s) { return s.Look().fill.colour.Text() == kRich; }},
        {"白色叠印", [](Shape& s) { return s.State().overprintFill; }},
    };
    for (const auto& [command, isCase] : actions) {
        // Each command gets the document afresh, so none of them finds the work of the one before.
        OpenDocument(document);
        // The group is hidden by the plugin's own command, as the file format is given no such
        // state here.
        for (const ShapePtr& shape : PageShapes())
            if (shape->State().name == "secret") Select(shape);
        Command("隐藏对象");
        // What is on the page and the master page, as the operator could reach it or not.
        const auto walk = [&](bool reached) {
            Shapes found;
            // Out of the operator's reach is whatever is not an unnamed shape on "图层 1". The two
            // groups on that layer are told apart by their names, and the master page's layers are
            // named differently.
            for (const Page* page : {Doc().Pages()[0].get(), &Doc().MasterPage()})
                for (const LayerPtr& layer : page->Layers())
                    for (const ShapePtr& shape : layer->shapes.Items())
                        if (reached == (layer->State().name == "图层 1" && shape->State().name.empty()))
                            ForEachWithin(*shape, [&](Shape& s) { found.push_back(s.shared_from_this()); });
            return found;
        };
        // These pointers are kept across the command, so a shape that was replaced or removed
        // shows up as no longer in the document.
        const Shapes held = walk(false);
        const auto look = [](const Shapes& shapes) {
            std::vector<std::tuple<bool, ShapeType, std::string, bool>> looks;
            for (const ShapePtr& s : shapes)
                looks.emplace_back(s->InDocument(), s->Type(), s->Look().fill.colour.Text(),
                                   s->State().overprintFill);
            return looks;
        };
        const auto cases = [&](const Shapes& shapes) {
            return std::ranges::count_if(shapes,
                                         [&](const ShapePtr& s) { return s->InDocument() && isCase(*s); });
        };
        const auto before = look(held);
        // Without these two counts the test could pass on a document that holds no case at all.
        ASSERT_EQ(cases(held), 6) << command;
        ASSERT_EQ(cases(walk(true)), 1) << command;
        Command(command);
        EXPECT_EQ(look(held), before) << command;
        // The page is walked again here, because a conversion may have put new shapes in place of
        // the old ones.
        EXPECT_EQ(cases(walk(true)), 0) << command << " did its job where the operator can reach";
    }
}

}  // namespace
}  // namespace workbench
