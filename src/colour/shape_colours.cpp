/*
 * Hands the live colours of shapes to callbacks, and finds those shapes by descending from layers
 * through groups, parts and clip contents. VisitColours fixes the order in which one shape's
 * colours are met and leaves a text's characters to a separate callback, so that reading goes
 * character by character while changing goes by stretches. ChangeCharacterColours gathers its
 * stretches first and changes colours only afterwards, so the text is not altered while its
 * characters are being walked. The last two functions take apart and rebuild an ink's
 * comma-separated text.
 */
#include "colour/shape_colours.h"

#include <algorithm>

#include "core/strings.h"
#include "quick/quick.h"

namespace brisel {
namespace {

void VisitIfPresent(const IVGOutline& outline, const ColourVisitor& visit) {
    if (outline.get_Type() != OutlineType::None) visit(outline.get_Color());
}

void VisitCharacters(const IVGText& text, bool outlines, const ColourVisitor& visit) {
    for (const IVGTextRange& character : text.get_Story().get_Range().get_Characters()) {
        if (const IVGFill fill = character.get_Fill(); fill.get_Type() == FillType::Uniform)
            visit(fill.get_UniformColor());
        if (outlines) VisitIfPresent(character.get_Outline(), visit);
    }
}

// Characters side by side whose colours have one key.
struct Stretch {
    // Places count from 0 and `end` is exclusive: characters 2, 3 and 4 are held as start 2, end
    // 5.
    int start = 0, end = 0;
    std::wstring key;
};

// Must be called with rising places. A character without a key adds nothing, and the gap it leaves
// parts equal neighbours: keys A, A, none, A at places 0 to 3 give {0, 2, A} and {3, 4, A}.
void Extend(std::vector<Stretch>& stretches, int place, std::optional<std::wstring> key) {
    if (!key) return;
    if (!stretches.empty() && stretches.back().end == place && stretches.back().key == *key)
        ++stretches.back().end;
    else
        stretches.push_back({place, place + 1, std::move(*key)});
}

class ArtworkWalk {
public:
    ArtworkWalk(const std::function<void(const IVGShape&)>& work, bool everything)
        : work_(work), everything_(everything) {}

    void Layers(const IVGPage& page) const {
        // `everything_` lifts the tests for visible and printable layers, but special layers are
        // skipped either way.
        for (const IVGLayer& layer : page.get_Layers())
            if (everything_ ? !layer.IsSpecial() : Prints(layer)) Shapes(layer.get_Shapes());
    }

    // Depth first: a shape's parts and its container's contents reach `work_` before the shape
    // itself.
    template <class Collection>
    void Shapes(const Collection& shapes) const {
        for (const IVGShape& shape : shapes) {
            const ShapeType type = shape.get_Type();
            if (HasPrintingParts(type)) Shapes(shape.get_Shapes());
            // A group can clip too.
            if (const IVGPowerClip container = shape.get_PowerClip();
                container && (everything_ || !HidesObjects(shape)))
                Shapes(container.get_Shapes());
            // A group is entered above but is not itself passed on, whatever HasOwnColours says of
            // it.
            if (type != ShapeType::Group && HasOwnColours(type)) work_(shape);
        }
    }

private:
    // A reference, not a copy, so a walk must not outlive the function it was given.
    const std::function<void(const IVGShape&)>& work_;
    bool everything_;
};

// The fields of an ink's text up to its name, which may hold commas.
size_t InkFields(const std::wstring& ink) { return 3 + std::ranges::count(ink, L','); }

}  // namespace

bool Prints(const IVGLayer& layer) {
    return !layer.IsSpecial() && layer.get_Visible() && layer.get_Printable();
}

bool HidesObjects(const IVGShape& container) { return container.get_Name() == kHideContainerName; }

void ForEachColouredShape(bool allPages, const std::function<void(const IVGShape&)>& work, bool everyLayer) {
    LeaveContainers();
    const ArtworkWalk walk(work, everyLayer);
    OnPages(allPages, [&] { walk.Layers(ActivePage()); });
    // Walked once, after the pages, so that the master page's artwork is not met again for each
    // page.
    walk.Layers(ActiveDocument().get_MasterPage());
}

// Starts below the layers, so neither Prints nor the state of a layer is asked here; containers
// that HidesObjects picks are still not entered.
void ForEachColouredShapeAmong(const IVGShapeRange& topLevel,
                               const std::function<void(const IVGShape&)>& work) {
    ArtworkWalk(work, false).Shapes(topLevel);
}

namespace {

// The characters' colours go to `characters`, after the shape's own. The shape's type is looked at only for
// a duotone's inks and a text's characters.
void VisitColours(const IVGShape& shape, ShapeType shapeType, const ColourSources& sources,
                  const ColourVisitor& visit, const std::function<void(const IVGText&)>& characters) {
    if (sources.duotone && shapeType == ShapeType::Bitmap)
        for (const IVGColor& ink : DuotoneInks(shape.get_Bitmap())) visit(ink);
    const IVGFill fill = shape.get_Fill();
    const FillType type = fill.get_Type();
    if (sources.fill && type == FillType::Uniform) visit(fill.get_UniformColor());
    if (sources.outline) VisitIfPresent(shape.get_Outline(), visit);
    if (sources.stops && type == FillType::Fountain)
        for (const IVGColor& stop : FountainStops(fill.get_Fountain())) visit(stop);
    if (sources.pattern && type == FillType::Pattern) {
        const IVGPatternFill pattern = fill.get_Pattern();
        visit(pattern.get_FrontColor());
        visit(pattern.get_BackColor());
    }
    // Last, so that characters which follow the shape's colours need not be changed one by one.
    if (sources.characters && shapeType == ShapeType::Text) characters(shape.get_Text());
}

// Asks the host for the type only when inks or characters are wanted. Otherwise Any stands in, for
// which neither type test in VisitColours holds.
ShapeType TypeFor(const IVGShape& shape, const ColourSources& sources) {
    return sources.duotone || sources.characters ? shape.get_Type() : ShapeType::Any;
}

}  // namespace

void ForEachColour(const IVGShape& shape, const ColourSources& sources, const ColourVisitor& visit) {
    ForEachColour(shape, TypeFor(shape, sources), sources, visit);
}

void ForEachColour(const IVGShape& shape, ShapeType type, const ColourSources& sources,
                   const ColourVisitor& visit) {
    VisitColours(shape, type, sources, visit,
                 [&](const IVGText& text) { VisitCharacters(text, sources.outline, visit); });
}

// For a fill, `stops`, `pattern` and `characters` keep their default of true, and `outline =
// false` also keeps the characters' outlines out.
void ForEachPaintedColour(const IVGShape& shape, Paint paint, const ColourVisitor& visit) {
    const ShapeType type = shape.get_Type();
    const bool text = type == ShapeType::Text;
    // A text paints its characters' colours.
    if (paint == Paint::Fill)
        return ForEachColour(shape, type, {.fill = !text, .outline = false, .duotone = true}, visit);
    VisitIfPresent(shape.get_Outline(), visit);
    if (text)
        for (const IVGTextRange& character : shape.get_Text().get_Story().get_Range().get_Characters())
            VisitIfPresent(character.get_Outline(), visit);
}

// False when nothing is painted, since `any` then stays false. After the first colour that fails,
// `only` is not called again, though the walk still runs to its end.
bool PaintsOnly(const IVGShape& shape, Paint paint, const std::function<bool(const IVGColor&)>& only) {
    bool any = false, all = true;
    ForEachPaintedColour(shape, paint, [&](const IVGColor& colour) {
        any = true;
        all = all && only(colour);
    });
    return any && all;
}

// One white colour is enough, unlike in PaintsOnly: a fountain with a white and a red stop counts
// as white.
bool PaintsWhite(const IVGShape& shape, bool outline) {
    bool white = false;
    ForEachPaintedColour(shape, outline ? Paint::Outline : Paint::Fill,
                         [&](const IVGColor& colour) { white = white || colour.get_IsWhite(); });
    return white;
}

// Fill, outline and characters stay on by default and `duotone` stays off, so this leaves out
// stops, pattern colours and inks.
void ChangePlainColours(const IVGShape& shape, const std::function<bool(const IVGColor&)>& needs,
                        const ColourVisitor& change) {
    ChangeColours(shape, {.stops = false, .pattern = false}, needs, change);
}

void ChangeColours(const IVGShape& shape, const ColourSources& sources,
                   const std::function<bool(const IVGColor&)>& needs, const ColourVisitor& change) {
    // Colours of one text are changed alike.
    const auto key = [&](const IVGColor& colour) {
        // The key is the colour's text before the change, so a stretch holds characters of one
        // colour; nullopt leaves a character as it is.
        return needs(colour) ? std::optional(colour.ToString()) : std::nullopt;
    };
    VisitColours(
        shape, TypeFor(shape, sources), sources,
        [&](const IVGColor& colour) {
            if (needs(colour)) change(colour);
        },
        [&](const IVGText& text) {
            ChangeCharacterColours(text, sources.outline, key,
                                   [&](const IVGColor& colour, const std::wstring&) { change(colour); });
        });
}

void ChangeCharacterColours(const IVGText& text, bool outlines, const ColourKey& key,
                            const ColourChange& change) {
    // Kept apart because fills and outlines may break at different places: four characters of one
    // fill whose outline changes after the second give one fill stretch {0, 4} and two outline
    // stretches, {0, 2} and {2, 4}.
    std::vector<Stretch> fills, outlineStretches;
    int place = 0;
    for (const IVGTextRange& character : text.get_Story().get_Range().get_Characters()) {
        // The colour first: that of a fill which is not uniform is none, and seldom has a key.
        if (const IVGFill fill = character.get_Fill(); std::optional found = key(fill.get_UniformColor()))
            if (fill.get_Type() == FillType::Uniform) Extend(fills, place, std::move(found));
        if (outlines)
            if (const IVGOutline outline = character.get_Outline(); outline.get_Type() != OutlineType::None)
                Extend(outlineStretches, place, key(outline.get_Color()));
        // Goes up for characters without a key too, as the places must match what GetRange is
        // given below.
        ++place;
    }
    for (const Stretch& stretch : fills)
        change(text.GetRange(stretch.start, stretch.end).get_Fill().get_UniformColor(), stretch.key);
    for (const Stretch& stretch : outlineStretches)
        change(text.GetRange(stretch.start, stretch.end).get_Outline().get_Color(), stretch.key);
}

// With ink "Red" the name ends at the third field, so "SPOT,P,Red,40" gives "40", and
// "SPOT,P,Red", which has no tint, gives "100". With ink "Red,Dark" the name takes two fields and
// the tint is the fifth.
std::wstring TintOf(const std::wstring& inkText, const std::wstring& ink) {
    const std::vector<std::wstring> fields = SplitString(inkText, L",");
    return fields.size() > InkFields(ink) ? fields[InkFields(ink)] : L"100";
}

// `ink` serves only to count the commas in the name; it is not compared with the text. What
// follows the name is dropped, the old tint included: "SPOT,P,Red,40" at tint "30" becomes
// "SPOT,P,Red,30". A text too short to hold the name comes back unchanged.
std::wstring AtTint(const std::wstring& inkText, const std::wstring& ink, std::wstring_view tint) {
    const std::vector<std::wstring> fields = SplitString(inkText, L",");
    if (fields.size() < InkFields(ink)) return inkText;
    std::wstring text;
    for (size_t i = 0; i < InkFields(ink); ++i) text += fields[i] + L',';
    return text + std::wstring(tint);
}

}  // namespace brisel
