// Texts and ranges of their characters.
#include <ranges>

#include "automation/live.h"
#include "automation/objects.h"
#include "model/text.h"

namespace workbench {
namespace {

// What texts, stories and ranges share: the shape, and the way to its text. "Text" makes one for
// any shape, so a shape that is no text is only refused when Body is first called.
struct TextObject {
    Document* InDocument() const { return shape->InDocument(); }
    const TextBody& Body() const {
        // Looked up anew on each call and not stored, since an edit may put another body in its
        // place.
        const TextBody* body = shape->As<TextBody>();
        if (!body) throw Error("the shape is not a text");
        return *body;
    }
    ShapePtr shape;
};

// Adds nothing but a type of its own, which the "TextStory" table needs to tell it from a
// TextObject.
struct Story : TextObject {};

// It ends with the text, if that is shorter.
struct TextRange : TextObject {
    // Cuts the span to the text as it is now. In a text of 5 characters, 3 to SIZE_MAX becomes 3
    // to 5, and 7 to 9 becomes the empty 5 to 5. Use it wherever characters are taken or changed,
    // as the text may have become shorter since the range was made.
    Span Within() const {
        const size_t length = Body().Length();
        return {std::min(span.start, length), std::min(span.end, length)};
    }
    // The format of the range's first character stands for all of it, so a range of mixed formats
    // reports only how it begins.
    const CharacterFormat& Format() const { return Body().FormatAt(span.start); }
    std::u16string Text() const {
        return Body().Characters().substr(Within().start, Within().end - Within().start);
    }
    void Reformat(const std::function<void(CharacterFormat&)>& change) const {
        const Span within = Within();
        shape->EditBody<TextBody>().Reformat(within, change);
    }
    // The type_identity_t keeps the second argument out of the deduction, so the field alone
    // decides the type and the value is converted to it. That is how the int in Style can be
    // stored in a bool.
    template <class Value>
    void Set(Value CharacterFormat::*field, std::type_identity_t<Value> value) const {
        Reformat([&](CharacterFormat& format) { format.*field = value; });
    }
    // Sizes are stated as they show, also in a text that has been stretched.
    double Scale() const { return std::hypot(shape->State().matrix.c, shape->State().matrix.d); }

    // From start up to but not including end. It is stored as given and may reach beyond the text,
    // so Within has to cut it before use.
    Span span;
};

// A range seen as a list of single characters. Count goes by the cut span, so characters beyond
// the end of the text are not counted.
struct Characters : TextRange {
    size_t Count() const { return Within().end - Within().start; }
    TextRange Item(int index) const {
        // PlaceOf checks the caller's index against Count and makes it an offset into the range,
        // to which the range's own start is added.
        const size_t start = span.start + PlaceOf(index, Count());
        return {*this, {start, start + 1}};
    }
};

// The open end is cut at each use, so the range keeps covering everything when the text grows:
// made with 5 characters, it takes in all 9 after a longer text is set.
TextRange Whole(const TextObject& text) { return {text, {0, SIZE_MAX}}; }

TextRange Between(const TextObject& text, int start, int end) {
    // Start is checked against end, but end is not checked against the text, as TextRange cuts it
    // anyway.
    return {text, {size_t(Within(start, 0, end)), size_t(end)}};
}

TextRange Marked(const TextObject& text) {
    const MarkedCharacters& marked = text.InDocument()->marked;
    // The document has one marked stretch, belonging to one shape. Any other text gets an empty
    // range at its beginning.
    return marked.shapeId == text.shape->Id() ? Between(text, marked.start, marked.end) : Between(text, 0, 0);
}

void ReplaceAll(const TextObject& text, const std::string& find, const std::string& replacement,
                bool matchCase) {
    // All places are found before the first change, so replacements are not searched again, even
    // if they contain the text to find.
    const std::vector<Span> found = Occurrences(text.Body(), ToUnits(find), matchCase);
    // From the last to the first, since a replacement shifts what follows it. With "a" replaced by
    // "xyz" in "a b a", the spans are 0 to 1 and 4 to 5; going forwards, the second would have
    // moved to 6 by the time it was reached.
    for (const Span span : std::views::reverse(found))
        text.shape->EditBody<TextBody>().Replace(span, ToUnits(replacement));
}

// Every occurrence anywhere in the text, also within words, each taking the format of what it replaces.
void RequireEveryOccurrence(int every, bool keepFormat, bool wholeWords, int from) {
    if (every != 1 || !keepFormat || wholeWords || from != 0)
        throw Error(
            "a text replaces every occurrence, in the format of what it replaces: the options are 1, true, "
            "false and 0");
}

void SetText(const TextRange& range, const std::u16string& text) {
    const Span within = range.Within();
    // Setting the text that is already there does not edit the body.
    if (text != range.Text()) range.shape->EditBody<TextBody>().Replace(within, text);
}

void SetUnderline(const TextRange& range, Underline kind) {
    // Compared kind by kind, because the caller's number may be none of the enumerators.
    if (kind != Underline::None && kind != Underline::Thin && kind != Underline::Thick &&
        kind != Underline::Double)
        throw Error("there is no such underline");
    range.Set(&CharacterFormat::underline, kind);
}

// The characters' fill or outline: their own, or the shape's until they are given one.
template <class Paint>
Live<Paint> PaintOf(const TextRange& range, SharedOptional<Paint> CharacterFormat::*own,
                    Paint Style::*inherited) {
    return {[=]() -> const Paint& {
                // Like Format, this looks at the first character only.
                return range.Format().*own ? *(range.Format().*own) : range.shape->Look().*inherited;
            },
            [=](const auto& edit) {
                const Paint& base = range.shape->Look().*inherited;
                range.Reformat([&](CharacterFormat& format) {
                    // Each format starts from its own paint, or from the shape's if it has none,
                    // so changing just an outline's width keeps the colour that shows.
                    Paint paint = (format.*own).value_or(base);
                    edit(paint);
                    // A paint equal to the shape's is not stored. Characters set back to the
                    // shape's red thus follow it again when the shape later turns blue.
                    format.*own = paint == base ? SharedOptional<Paint>() : SharedOptional<Paint>(paint);
                });
            }};
}

ShapePtr CreateText(const LayerObject& layer, Point baseline, const std::string& text,
                    const std::string& font, double points) {
    CharacterFormat format;
    // An empty font name or a size of 0 means that the caller left it out, and the default of
    // CharacterFormat stays.
    if (!font.empty()) format.font = font;
    if (points != 0) format.points = Within(points, 0.001, 3000);
    return layer.List().Add(MakeText(text, format, baseline));
}

// clang-format off
const Table<LayerObject> layerTable({
    Method("CreateArtisticText", [](LayerObject& it, double x, double y, std::string text, std::string font,
                                    double points) { return CreateText(it, FromCaller(x, y), text, font, points); }),
});

const Table<Shape> shapeTable({
    Get("Text", [](ShapePtr shape) { return TextObject{shape}; }),
});

const Table<TextObject> textTable("Text", {
    Get("IsArtistic", [](TextObject& text) { return !text.Body().Frame(); }),
    Get("Overflow", [](TextObject& text) { return text.Body().Overflows(); }),
    Get("Range", [](TextObject& text) { return Whole(text); }),
    Get("Story", [](TextObject& text) { return Story{text}; }),
    Get("Selection", [](TextObject& text) { return Marked(text); }),
    Method("GetRange", [](TextObject& text, int start, int end) { return Between(text, start, end); }),
    Method("Replace", [](TextObject& text, std::string find, std::string with, bool matchCase, int every, bool keepFormat,
                         bool wholeWords, int from) {
        // Comes first, so that a call with other options fails before anything is replaced.
        RequireEveryOccurrence(every, keepFormat, wholeWords, from);
        ReplaceAll(text, find, with, matchCase);
    }),
});

const Table<Story> storyTable("TextStory", {
    Get("Range", [](Story& story) { return Whole(story); }),
});

const Table<Characters> charactersTable("TextRanges", {
    Get("Count", [](Characters& all) { return all.Count(); }),
    Get("Item", [](Characters& all, int index) { return all.Item(index); }),
    Get("First", [](Characters& all) { return TextRange{all, {all.span.start, all.span.start + 1}}; }),
    Get("All", [](Characters& all) { return TextRange(all); }),
});

const Table<TextRange> rangeTable("TextRange", {
    Get("Characters", [](TextRange& range) { return Characters{range}; }),
    Get("Text", [](TextRange& range) { return FromUnits(range.Text()); }),
    Put("Text", [](TextRange& range, std::string text) { SetText(range, ToUnits(text)); }),
    Get("Font", [](TextRange& range) { return range.Format().font; }),
    Put("Font", [](TextRange& range, std::string font) { range.Set(&CharacterFormat::font, font); }),
    Get("Size", [](TextRange& range) { return range.Format().points * range.Scale(); }),
    Put("Size", [](TextRange& range, double points) {
        // Turns the size that is to show into the stored one, the reverse of the getter: 24 points
        // in a text stretched to twice its height are stored as 12. The limits hold for the stored
        // size.
        range.Set(&CharacterFormat::points, Within(points / range.Scale(), 0.001, 1e6));
    }),
    Get("Style", [](TextRange& range) { return range.Format().bold + 2 * range.Format().italic; }),
    Put("Style", [](TextRange& range, int style) {
        // Style is bold plus twice italic: 0 is plain, 1 bold, 2 italic and 3 both. For 3, 3 % 2
        // sets bold and 3 / 2 = 1 sets italic. The range is checked here, before either field is
        // set.
        range.Set(&CharacterFormat::bold, Within(style, 0, 3) % 2);
        range.Set(&CharacterFormat::italic, style / 2);
    }),
    Put("Bold", [](TextRange& range, bool on) { range.Set(&CharacterFormat::bold, on); }),
    Put("Italic", [](TextRange& range, bool on) { range.Set(&CharacterFormat::italic, on); }),
    Put("Underline", [](TextRange& range, Underline kind) { SetUnderline(range, kind); }),
    Put("TextCode", [](TextRange& range, int id) { range.Set(&CharacterFormat::language, Within(id, 0, 0xFFFF)); }),
    Get("Fill", [](TextRange& range) { return PaintOf(range, &CharacterFormat::fill, &Style::fill); }),
    Get("Outline", [](TextRange& range) { return PaintOf(range, &CharacterFormat::outline, &Style::outline); }),
});
// clang-format on

}  // namespace
}  // namespace workbench
