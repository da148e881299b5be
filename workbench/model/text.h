#pragma once

#include <functional>

#include "model/fonts.h"
#include "model/shape.h"

namespace workbench {

enum class Underline { None = 0, Thin = 1, Thick = 3, Double = 5 };

struct CharacterFormat {
    // What the character is painted with, in a text of that style.
    Style Over(Style style) const;
    bool operator==(const CharacterFormat&) const = default;

    std::string font = "Arial";
    // In the body's own coordinates: a text that has been stretched shows more.
    double points = 24;
    bool bold = false, italic = false;
    Underline underline = Underline::None;
    // The language, as a Windows locale id.
    int language = 0;
    // A character without its own follows the shape's.
    SharedOptional<Fill> fill;
    SharedOptional<Outline> outline;
};

// Characters are UTF-16 units, and places among them count from 0.
struct Span {
    size_t start = 0, end = 0;
};

std::u16string ToUnits(std::string_view text);
std::string FromUnits(std::u16string_view units);

// Artistic text starts its first baseline at the origin, and its bounds are its glyphs'. Paragraph text flows
// inside a frame, which is its bounds; lines that do not fit are not shown.
class TextBody : public Body {
public:
    // Neighbouring characters of one format.
    struct Run {
        std::u16string text;
        CharacterFormat format;
    };
    // What one run shows, in the body's coordinates.
    struct RunOutline {
        Path outline;
        const CharacterFormat& format;
    };

    // One character that shows, without its underline.
    struct Letter {
        const Glyph& glyph;
        Matrix toBody;
        const CharacterFormat& format;
    };

    // There is always a run, so that an empty text keeps its format.
    explicit TextBody(std::vector<Run> runs, std::optional<Box> frame = {});
    std::shared_ptr<Body> Clone() const override { return std::make_shared<TextBody>(*this); }
    const Path& Contours() const override;
    Box Bounds(const Matrix& matrix) const override;
    bool Solid() const override { return true; }
    std::string Text() const override { return FromUnits(Characters()); }

    const std::vector<Run>& Runs() const {
        Settle();
        return runs_;
    }
    const std::optional<Box>& Frame() const { return frame_; }
    // Unlike Contours, this keeps nothing.
    std::vector<RunOutline> Outlines() const;
    std::vector<Letter> Letters() const;
    bool Overflows() const;

    size_t Length() const;
    std::u16string Characters() const;
    // The last character's, for a place past the end.
    const CharacterFormat& FormatAt(size_t place) const;
    // The new characters take the format of the first that they replace.
    void Replace(Span span, std::u16string_view text);
    void Reformat(Span span, const std::function<void(CharacterFormat&)>& change);

private:
    // The last one, for a place past the end.
    size_t RunAt(size_t place) const;
    // Makes a run start at the place, and returns its index.
    size_t SplitAt(size_t place);
    // Joins the neighbours of one format among those runs.
    void JoinRuns(size_t first, size_t end);
    void Tidy();
    // Whether a change of one character was carried out by moving where a run starts.
    bool MovesTheStart(size_t place, const std::function<void(CharacterFormat&)>& change);
    // Makes the recoloured start of a run a run of its own.
    void Settle() const;

    mutable std::vector<Run> runs_;
    // The place of each run's first character.
    mutable std::vector<size_t> starts_;
    // The first characters of a run that have been given another format, one after another, as a text that is
    // recoloured character by character is: they become a run of their own when something needs the runs.
    // None are while the count is 0; kept apart, as most texts never have them.
    struct Start {
        size_t run = 0, count = 0;
        CharacterFormat format;
    };
    mutable Shared<Start> changedStart_;
    std::optional<Box> frame_;
    mutable std::shared_ptr<const Path> contours_;
};

// A new text's: a black fill and no outline.
ShapePtr MakeText(std::string_view text, CharacterFormat format, Point baseline);

// Where the text occurs, without overlaps. Case is that of the Latin letters.
std::vector<Span> Occurrences(const TextBody& body, std::u16string find, bool matchCase);

}  // namespace workbench
