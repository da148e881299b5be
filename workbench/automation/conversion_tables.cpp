// Converting to curves, combining, and taking symbols and effects apart.
#include "automation/objects.h"
#include "model/conversion.h"
#include "model/editing.h"

namespace workbench {
namespace {

// The tag is never used inside. It only makes Symbol, Effect and DropShadow distinct types, as the
// tables find members by type.
template <class Tag>
struct ShapePart {
    Document* InDocument() const { return shape->InDocument(); }
    ShapePtr shape;
};

using Symbol = ShapePart<struct SymbolTag>;
using Effect = ShapePart<struct EffectTag>;
using DropShadow = ShapePart<struct DropShadowTag>;

// Gives the shape back, so that the check can stand inside an expression.
ShapePtr OfType(ShapePtr shape, ShapeType type) {
    if (shape->Type() != type) throw Error("the shape is no " + std::string(TypeWord(type)));
    return shape;
}

// The shape is converted in place and the same pointer returned, so references that callers
// already hold now refer to the group.
ShapePtr AsGroup(const ShapePtr& shape, ShapeType type) {
    ConvertToGroup(*OfType(shape, type));
    return shape;
}

// None for a symbol that shows nothing.
std::shared_ptr<Range> Revert(const ShapePtr& symbol) {
    // The members are those of the group, so the conversion has to come first. It happens even
    // when the result is none.
    const Shapes parts = ShapeCollection::Of(AsGroup(symbol, ShapeType::Symbol)->members, symbol).Items();
    return parts.empty() ? nullptr : std::make_shared<Range>(parts);
}

// clang-format off
const Table<Shape, Range, ShapeSet> artworkTable({
    Method("ConvertToCurves", [](Artwork art) {
        for (const ShapePtr& shape : Outermost(art)) ConvertToCurves(*shape);
    }),
});

const Table<Range> rangeTable({
    Method("Combine", [](Range& range) { return Combine(range.Items()); }),
});

// Symbol checks the shape's type at once. Effect accepts any shape, and a wrong type is refused
// only when its DropShadow is asked for.
const Table<Shape> shapeTable({
    Get("Symbol", [](ShapePtr shape) { return Symbol{OfType(shape, ShapeType::Symbol)}; }),
    Get("Effect", [](ShapePtr shape) { return Effect{shape}; }),
    Method("BreakApart", [](Shape& shape) { BreakApart(shape); }),
    Method("BreakApartTable", [](ShapePtr shape) { return AsGroup(shape, ShapeType::Table); }),
});

const Table<Symbol> symbolTable("Symbol", {
    Method("RevertToShapes", [](Symbol& symbol) { return Revert(symbol.shape); }),
});

const Table<Effect> effectTable("Effect", {
    Get("DropShadow", [](Effect& effect) { return DropShadow{OfType(effect.shape, ShapeType::DropShadow)}; }),
});

// The type is checked again here, since the shape may have been converted after this object was
// handed out; a second Separate on it throws if the first left a group.
const Table<DropShadow> dropShadowTable("DropShadowEffect", {
    Method("Separate", [](DropShadow& shadow) { return AsGroup(shadow.shape, ShapeType::DropShadow); }),
});
// clang-format on

}  // namespace
}  // namespace workbench
