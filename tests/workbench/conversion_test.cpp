// Symbols, effects and texts, and how they become plainer shapes.
#include "support/automation_fixture.h"

namespace workbench {
namespace {

using brisel::IVGShape;

class Conversion : public AutomationTest {
protected:
    // The rectangle spans 10 to 30 both ways and the ellipse 15 to 40 by 15 to 25, so the whole
    // measures 30 x 20 from (10, 10). The tests rely on these bounds and on front being the later
    // member.
    ShapePtr Compound(const std::string& type) {
        return Draw(R"({"type": ")" + type + R"(", "shapes": [
            {"type": "rectangle", "name": "back", "x": 10, "y": 10, "width": 20, "height": 20},
            {"type": "ellipse", "name": "front", "x": 15, "y": 15, "width": 25, "height": 10}]})");
    }
};

TEST_F(Conversion, EveryKindHasItsCodeAndSurvivesSaving) {
    const std::pair<const char*, int> kinds[] = {
        {"blend", 10}, {"extrude", 11},    {"ole", 12},          {"contour", 13},       {"dimension", 14},
        {"bevel", 15}, {"dropShadow", 16}, {"object3D", 17},     {"artisticMedia", 18}, {"connector", 19},
        {"mesh", 20},  {"table", 21},      {"customEffect", 22}, {"symbol", 23},        {"eps", 27}};
    for (const auto& [word, code] : kinds) {
        const IVGShape shape = Wrapped(Compound(word));
        // Moving before the saving shows that the members travel with the compound: each is found
        // at 15 after the file is read again.
        shape.Move(5, 0);
        EXPECT_EQ(int(shape.get_Type()), code);
    }
    const std::string saved = Snapshot();
    // Opening replaces the document, so the shapes measured below are those read from the text.
    OpenDocument(saved);
    EXPECT_EQ(Snapshot(), saved);
    for (const ShapePtr& shape : PageShapes()) EXPECT_THAT(Place(shape), Is(15, 10, 30, 20));
}

TEST_F(Conversion, SymbolsTablesAndEffectsBecomeGroupsInPlace) {
    const std::pair<const char*, std::function<void(const IVGShape&)>> ways[] = {
        {"symbol",
         [&](auto& it) {
             // The range returned lists the front shape first, whereas the group's own members,
             // checked below, run from the back.
             EXPECT_THAT(NamesIn(it.get_Symbol().RevertToShapes()), ElementsAre("front", "back"));
         }},
        {"table", [](auto& it) { it.BreakApartTable(); }},
        {"dropShadow", [](auto& it) { it.get_Effect().get_DropShadow().Separate(); }},
        {"customEffect", [](auto& it) { it.BreakApart(); }},
        {"dimension", [](auto& it) { it.ConvertToCurves(); }}};
    for (const auto& way : ways) {
        const ShapePtr shape = Compound(way.first);
        ExpectOneUndoStep([&] { way.second(Wrapped(shape)); });
        // The pointer taken before the conversion is asked again: the shape itself turns into a
        // group and is not replaced by another object.
        EXPECT_EQ(shape->Type(), ShapeType::Group) << way.first;
        EXPECT_THAT(Names(shape->members.Items()), ElementsAre("back", "front"));
    }
    // The last way was the dimension, whose conversion also reaches the members: its ellipse is
    // now a curve. An empty symbol has nothing to return and gives an empty range wrapper.
    EXPECT_EQ(PageShapes().back()->members[1]->Type(), ShapeType::Curve);
    EXPECT_FALSE(Wrapped(Draw(R"({"type": "symbol", "shapes": []})")).get_Symbol().RevertToShapes());
}

TEST_F(Conversion, TextKeepsItsPlaceAndEachOfItsColours) {
    const ShapePtr plain =
        Draw(R"({"type": "text", "x": 10, "y": 20, "text": "名片 A", "rotation": 30, "fill": "red"})");
    const ShapePtr mixed =
        Draw(R"({"type": "text", "x": 10, "y": 50, "fill": "CMYK,USER,0,0,0,100,0", "overprintFill": true,
        "runs": [{"text": "A"}, {"text": "b", "bold": true}, {"text": "C", "fill": "CMYK,USER,100,0,0,0,0"}]})");
    // Measured beforehand, because the conversion changes these same shapes.
    const Measures plainPlace = Place(plain), mixedPlace = Place(mixed);
    ExpectOneUndoStep([&] { Wrapped(Shapes{plain, mixed}).ConvertToCurves(); });
    EXPECT_EQ(plain->Type(), ShapeType::Curve);
    EXPECT_THAT(Place(plain), IsNear(plainPlace, 0.001));
    EXPECT_THAT(Place(mixed), IsNear(mixedPlace, 0.001));
    // A and b share the text's black and become one member although b is bold; C has its own
    // colour and becomes the second. The text's overprint setting passes on to it.
    ASSERT_EQ(mixed->members.size(), 2u);
    EXPECT_EQ(mixed->members[0]->Look().fill.colour.Text(), kBlack);
    EXPECT_EQ(mixed->members[1]->Look().fill.colour.Text(), kCyan);
    EXPECT_TRUE(mixed->members[1]->State().overprintFill);
}

TEST_F(Conversion, CombiningMakesHolesAndBreakingApartUndoesIt) {
    const Shapes parts = {Rectangle(0, 0, 30, 30), Rectangle(10, 10, 5, 5, "last", kBlack)};
    const IVGShape frame = Wrapped(parts).Combine();
    // The combined shape keeps the name of the last part.
    EXPECT_THAT(Names(PageShapes()), ElementsAre("last"));
    // The point (12, 12) lies within both outlines and so falls in the hole; (5, 12) lies within
    // the outer one only.
    EXPECT_EQ(frame.get_Curve().ClassifyPoint({12, 12}, 0), brisel::PointPlace::Outside);
    EXPECT_EQ(frame.get_Curve().ClassifyPoint({5, 12}, 0), brisel::PointPlace::Inside);
    ExpectOneUndoStep([&] { frame.BreakApart(); });
    ASSERT_EQ(PageShapes().size(), 2u);
    EXPECT_THAT(Place(PageShapes()[1]), Is(10, 10, 5, 5));
}

}  // namespace
}  // namespace workbench
