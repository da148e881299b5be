// Colours, fills, outlines and transparency.
#include "automation/live.h"
#include "automation/objects.h"
#include "model/group_style.h"

namespace workbench {
namespace {

using LiveColour = Live<Colour>;
using LiveFill = Live<Fill>;
using LiveOutline = Live<Outline>;
using LiveTransparency = Live<Transparency>;

// Runs `change` on the shape, or with a group on its members at every depth.
template <class Change>
void ForEachLeaf(Shape& shape, const Change& change) {
    // A group's own style is not touched here, and a group without members changes nothing.
    if (shape.Type() != ShapeType::Group) return change(shape);
    for (const ShapePtr& member : shape.members) ForEachLeaf(*member, change);
}

// Edits a copy and compares it with the present look, so that EditStyle is called only if
// something differs. Setting a width to the value it already has, for one, ends here.
void Restyle(Shape& shape, const Live<Style>::Edit& edit) {
    Style style = shape.Look();
    edit(style);
    if (style != shape.Look()) shape.EditStyle() = std::move(style);
}

// Where an edit goes if the shape is a group: to the style of each shape inside it, or to the
// style of the group as a whole. For other shapes both come to the same.
enum class OnGroup { Members, Itself };

// Gives a style that is read from the shape at each access and written back by an edit function.
// Both functions hold the ShapePtr, so the shape object lives on for as long as a script keeps the
// style, even after it has left the document.
Live<Style> StyleOf(const ShapePtr& shape, OnGroup onGroup) {
    return {[shape]() -> const Style& { return shape->Look(); },
            [shape, onGroup](const auto& edit) {
                // Tested at each edit and not when the object is made, because the shape can be
                // deleted in between. Reading has no such test.
                if (!shape->InDocument()) throw Error("the shape has been deleted");
                if (onGroup == OnGroup::Itself) return Restyle(*shape, edit);
                // The edit runs once per leaf, on that leaf's own style. What the edit does not
                // touch therefore stays different from member to member.
                ForEachLeaf(*shape, [&](Shape& leaf) { Restyle(leaf, edit); });
            }};
}

template <class Paint>
Live<Paint> PaintOf(const ShapePtr& shape, Paint Style::*part) {
    // Reading and writing go separate ways: the value comes from Reported, while an edit goes
    // through StyleOf to all leaves. With a group, the paint that is read is thus one value, but
    // the edit is applied to each member's own paint.
    return {[shape, part]() -> const Paint& { return Reported(*shape, part); },
            [shape, part](const auto& edit) { StyleOf(shape, OnGroup::Members).Part(part).Change(edit); }};
}

// Writing a colour to it makes the fill uniform.
LiveColour UniformColourOf(const LiveFill& fill) {
    // Gives the fill's colour field whatever the type of the fill, so reading it changes nothing.
    return {[fill]() -> const Colour& { return fill->colour; },
            [fill](const auto& edit) {
                fill.Change([&](Fill& changed) {
                    // The edit works on a copy, so that its outcome can be compared. A fill that
                    // is not uniform keeps its type if the colour comes out the same, and is
                    // replaced by a uniform one only if it differs.
                    Colour colour = changed.colour;
                    edit(colour);
                    if (colour != changed.colour) changed = Fill::Uniform(std::move(colour));
                });
            }};
}

// Takes the conversion as a template argument, so that one function serves all three Convert
// methods. It passes on a function of the old value and not one finished colour: with a group,
// each member's colour is converted from its own value, where Assign would give them all the same.
template <Colour (Colour::*convert)() const>
void Convert(const LiveColour& colour) {
    colour.Change([](Colour& value) { value = (value.*convert)(); });
}

// Of the host's palettes the workbench has one ink: that of die lines.
Colour PaletteInk(int palette, int index, int tint) {
    if (palette != 36 || index != 16) throw Error("the palettes have no such ink");
    return Colour::Spot("刀线", Colour::Cmyk(0, 100, 0, 0), tint);
}

// The flag is chosen at compile time, one instance each for fill and outline. As with these two, a
// group passes the setting on to its leaves.
template <bool ShapeState::*flag>
void SetOverprint(Shape& shape, bool on) {
    ForEachLeaf(shape, [on](Shape& leaf) { leaf.Set(flag, on); });
}

// clang-format off
const Table<Application> applicationTable({
    Method("CreateColor", [](Application&, std::string text) {
        return LiveColour::Own(Colour::Parse(text));
    }),
    Method("CreateCMYKColor", [](Application&, int c, int m, int y, int k) {
        return LiveColour::Own(Colour::Cmyk(c, m, y, k));
    }),
    Method("CreateRGBColor", [](Application&, int r, int g, int b) {
        return LiveColour::Own(Colour::Rgb(r, g, b));
    }),
});

const Table<Shape> shapeTable({
    Get("Fill", [](ShapePtr shape) { return PaintOf(shape, &Style::fill); }),
    Get("Outline", [](ShapePtr shape) { return PaintOf(shape, &Style::outline); }),
    Get("Transparency", [](ShapePtr shape) {
        // Unlike fill and outline, transparency belongs to the group as a whole: setting it on a
        // group leaves the styles of its members as they are.
        return StyleOf(shape, OnGroup::Itself).Part(&Style::transparency);
    }),
    Get("OverprintFill", [](Shape& shape) { return shape.State().overprintFill; }),
    Put("OverprintFill", [](Shape& shape, bool on) { SetOverprint<&ShapeState::overprintFill>(shape, on); }),
    Get("OverprintOutline", [](Shape& shape) { return shape.State().overprintOutline; }),
    Put("OverprintOutline", [](Shape& shape, bool on) {
        SetOverprint<&ShapeState::overprintOutline>(shape, on);
    }),
});

const Table<LiveColour> colourTable("Color", {
    Get("Model", [](LiveColour& colour) { return colour->model; }),
    Get("IsCMYK", [](LiveColour& colour) { return colour->model == ColourModel::Cmyk; }),
    Get("IsGray", [](LiveColour& colour) { return colour->model == ColourModel::Grey; }),
    Get("IsSpot", [](LiveColour& colour) { return colour->model == ColourModel::Spot; }),
    Get("IsWhite", [](LiveColour& colour) { return colour->IsWhite(); }),
    Get("Cyan", [](LiveColour& colour) { return colour->ToCmyk().channels[0]; }),
    Get("Magenta", [](LiveColour& colour) { return colour->ToCmyk().channels[1]; }),
    Get("Yellow", [](LiveColour& colour) { return colour->ToCmyk().channels[2]; }),
    Get("Black", [](LiveColour& colour) { return colour->ToCmyk().channels[3]; }),
    Get("Red", [](LiveColour& colour) { return colour->ToRgb().channels[0]; }),
    Get("Green", [](LiveColour& colour) { return colour->ToRgb().channels[1]; }),
    Get("Blue", [](LiveColour& colour) { return colour->ToRgb().channels[2]; }),
    Get("Name", [](LiveColour& colour, bool values) {
        return values ? colour->ValueText() : colour->Name();
    }),
    Method("ToString", [](LiveColour& colour) { return colour->Text(); }),
    Method("IsSame", [](LiveColour& colour, LiveColour& other) {
        // A colour without a model is not the same as anything, not even as another without one,
        // though == alone might say so.
        return colour->model != ColourModel::None && *colour == *other;
    }),
    Method("SetCMYK", [](LiveColour& colour, int c, int m, int y, int k) {
        colour.Assign(Colour::Cmyk(c, m, y, k));
    }),
    Method("SetRegistration", [](LiveColour& colour) { colour.Assign(Colour::Registration()); }),
    Method("SetFromString", [](LiveColour& colour, std::string text) { colour.Assign(Colour::Parse(text)); }),
    Method("CopyFrom", [](LiveColour& colour, LiveColour& other) { colour.Assign(*other); }),
    Method("PickFromDialog", [](LiveColour& colour) {
        // If no colour comes back, the old one is left alone and the caller gets false.
        const std::optional<Colour> picked = Server::Current().surroundings.PickColour(*colour);
        if (picked) colour.Assign(*picked);
        return picked.has_value();
    }),
    Method("AssignThreeValues", [](LiveColour& colour, int palette, int index, int tint) {
        colour.Assign(PaletteInk(palette, index, tint));
    }),
    Method("ConvertToCMYK", [](LiveColour& colour) { Convert<&Colour::ToCmyk>(colour); }),
    Method("ConvertToRGB", [](LiveColour& colour) { Convert<&Colour::ToRgb>(colour); }),
    Method("ConvertToGray", [](LiveColour& colour) { Convert<&Colour::ToGrey>(colour); }),
});

const Table<LiveFill> fillTable("Fill", {
    Get("Type", [](LiveFill& fill) { return fill->type; }),
    Get("UniformColor", [](LiveFill& fill) { return UniformColourOf(fill); }),
    Method("ApplyNoFill", [](LiveFill& fill) { fill.Assign({}); }),
    Method("CopyFrom", [](LiveFill& fill, LiveFill& other) { fill.Assign(*other); }),
});

const Table<LiveOutline> outlineTable("Outline", {
    Get("Type", [](LiveOutline& outline) { return int(outline->Present()); }),
    Get("Color", [](LiveOutline& outline) { return outline.Part(&Outline::colour); }),
    Get("Width", [](LiveOutline& outline) { return outline->width; }),
    Put("Width", [](LiveOutline& outline, double width) {
        // Widths run from 0, which SetNoOutline also uses, to 10,000.
        outline.Set(&Outline::width, Within(width, 0, 1e4));
    }),
    Put("LineJoin", [](LiveOutline& outline, LineJoin join) {
        // The caller's number can be one that no enumerator has. The check relies on Mitre being
        // the first and Bevel the last of them, so a new kind of join has to go between the two or
        // move the limit. LineCaps works likewise.
        outline.Set(&Outline::join, Within(join, LineJoin::Mitre, LineJoin::Bevel));
    }),
    Put("LineCaps", [](LiveOutline& outline, LineCaps caps) {
        outline.Set(&Outline::caps, Within(caps, LineCaps::Butt, LineCaps::Square));
    }),
    Put("MiterLimit", [](LiveOutline& outline, double angle) {
        outline.Set(&Outline::mitreLimit, Within(angle, 0.1, 180));
    }),
    Put("BehindFill", [](LiveOutline& outline, bool on) { outline.Set(&Outline::behindFill, on); }),
    Put("ScaleWithShape", [](LiveOutline& outline, bool on) { outline.Set(&Outline::scalesWithShape, on); }),
    Method("SetNoOutline", [](LiveOutline& outline) { outline.Set(&Outline::width, 0); }),
    Method("CopyFrom", [](LiveOutline& outline, LiveOutline& other) { outline.Assign(*other); }),
});

const Table<LiveTransparency> transparencyTable("Transparency", {
    Get("Type", [](LiveTransparency& lens) { return lens->type; }),
    Get("AppliedTo", [](LiveTransparency& lens) { return lens->appliedTo; }),
    Put("AppliedTo", [](LiveTransparency& lens, AppliedTo target) {
        lens.Set(&Transparency::appliedTo, Within(target, AppliedTo::Fill, AppliedTo::FillAndOutline));
    }),
    Get("MergeMode", [](LiveTransparency& lens) { return lens->mergeMode; }),
    Put("MergeMode", [](LiveTransparency& lens, MergeMode mode) {
        // Normal lies apart from the run of modes from Multiply to RemoveInks, so it is let
        // through first. The result of Within is not used here; the call is made for its check.
        if (mode != MergeMode::Normal) Within(mode, MergeMode::Multiply, MergeMode::RemoveInks);
        lens.Set(&Transparency::mergeMode, mode);
    }),
    Method("ApplyUniform", [](LiveTransparency& lens, int percent) {
        // Assign replaces the whole value, so the target and merge mode are handed over from the
        // old one; without that, a new percentage would reset both. The values go by position, in
        // the order of Transparency's fields.
        lens.Assign({TransparencyType::Uniform, Within(percent, 0, 100), lens->appliedTo, lens->mergeMode});
    }),
});
// clang-format on

}  // namespace
}  // namespace workbench
