/*
 * Lays out formatted text as glyphs, and answers for its outlines, letters, bounds and overflow
 * from that layout, which is made anew for each question. Only the joined contours are kept, until
 * an edit clears them. Edits work on runs_ and on starts_, the place of each run's first
 * character, and the two must change together. A change that has reached only the start of a run
 * waits in changedStart_ until Settle makes it a run.
 */
#include "model/text.h"

#include <algorithm>
#include <boost/locale/encoding_utf.hpp>
#include <utility>

namespace workbench {
namespace {

constexpr double kPoint = 25.4 / 72;
// In ems.
constexpr double kAscent = 0.9, kDescent = 0.3, kTabWidth = 2;

struct Placed {
    const Glyph* glyph;
    size_t run;
    double size, advance;
    Point at;

    Matrix ToBody() const { return {size, 0, 0, size, at.x, at.y}; }
};

struct Layout {
    std::vector<Placed> glyphs;
    bool overflows = false;
};

bool BreaksLine(char16_t c) { return c == u'\r' || c == u'\n'; }
// Chinese may wrap after any character, Latin only after a blank.
bool MayWrapAfter(char16_t c) { return c == u' ' || c == u'\t' || c == u'-' || c >= 0x2E80; }

std::vector<Placed> Measure(const std::vector<TextBody::Run>& runs) {
    std::vector<Placed> glyphs;
    for (size_t i = 0; i < runs.size(); ++i) {
        const CharacterFormat& format = runs[i].format;
        const double size = format.points * kPoint;
        for (const char16_t c : runs[i].text) {
            // There is one glyph for each UTF-16 unit, so a place in the text is also an index
            // into the glyphs. Control characters therefore stay, with the blank's glyph and, but
            // for the tab, no width.
            const Glyph& glyph = GlyphOf(c < u' ' ? u' ' : c, format.font, format.bold, format.italic);
            glyphs.push_back({&glyph, i, size,
                              size * (c == u'\t' ? kTabWidth
                                      : c < u' ' ? 0
                                                 : glyph.advance)});
        }
    }
    return glyphs;
}

// Where the line that starts at `start` ends; it holds its own line break.
size_t LineEnd(const std::u16string& text, const std::vector<Placed>& glyphs, size_t start, double room) {
    size_t wrap = start;
    for (size_t i = start; i < text.size(); ++i) {
        if (BreaksLine(text[i])) return i + (text.compare(i, 2, u"\r\n") == 0 ? 2 : 1);
        room -= glyphs[i].advance;
        // Blanks may hang over the edge. With room for 5 and advances of 1, "ab cdef" overruns at
        // the e and breaks after the blank, at 3; without a wrap point it would break before the
        // e. A line takes at least one character, or LayOut would loop forever in a narrow frame.
        if (room < -kEpsilon && text[i] != u' ' && i > start) return wrap > start ? wrap : i;
        if (MayWrapAfter(text[i])) wrap = i + 1;
    }
    return text.size();
}

Layout LayOut(const TextBody& body) {
    const std::optional<Box>& frame = body.Frame();
    const std::u16string text = body.Characters();
    Layout layout{Measure(body.Runs())};
    double top = frame ? frame->top : 0;
    for (size_t start = 0, end; start < text.size(); start = end) {
        end = LineEnd(text, layout.glyphs, start, frame ? frame->Width() : Box::kFar);
        double size = 0;
        for (size_t i = start; i < end; ++i) size = std::max(size, layout.glyphs[i].size);
        // Without a frame the first baseline is 0. At size 10 that line reaches down to -3, and
        // the next baseline is -3 - 9 = -12. In a frame the first line hangs from the top instead.
        Point pen{frame ? frame->left : 0, frame || start > 0 ? top - size * kAscent : 0};
        top = pen.y - size * kDescent;
        // A line whose baseline is below the frame is left out with all after it; blanks and line
        // breaks left over do not count as overflow.
        if (frame && pen.y < frame->bottom) {
            layout.glyphs.resize(start);
            layout.overflows = text.find_first_not_of(u" \t\r\n", start) != text.npos;
            break;
        }
        for (size_t i = start; i < end; pen.x += layout.glyphs[i++].advance) layout.glyphs[i].at = pen;
    }
    return layout;
}

// In the body's coordinates. The bars run clockwise, as a glyph's outer contours do, so they join its
// descenders.
Path UnderlineOf(const Placed& placed, Underline kind) {
    Path bars;
    const auto add = [&](double depth, double thickness) {
        const Point corner = placed.at - Point{0, depth * placed.size};
        bars.subpaths.push_back(
            RectanglePath(corner, corner + Point{placed.advance, -thickness * placed.size}).subpaths[0]);
    };
    // Each bar is as long as its glyph's advance, so neighbours' bars meet. At size 10 a double
    // underline covers 1 to 1.4 and 1.8 to 2.2 below the baseline.
    if (kind == Underline::None || placed.advance == 0) return bars;
    add(0.1, kind == Underline::Thick ? 0.08 : 0.04);
    if (kind == Underline::Double) add(0.18, 0.04);
    return bars;
}

// Only the letters A to Z change, one for one, so places in the lowered text hold for the
// original.
void Lower(std::u16string& text) {
    for (char16_t& c : text) c += c >= u'A' && c <= u'Z' ? u'a' - u'A' : 0;
}

}  // namespace

Style CharacterFormat::Over(Style style) const {
    if (fill) style.fill = *fill;
    if (outline) style.outline = *outline;
    return style;
}

std::u16string ToUnits(std::string_view text) {
    return boost::locale::conv::utf_to_utf<char16_t>(text.data(), text.data() + text.size());
}

std::string FromUnits(std::u16string_view units) {
    return boost::locale::conv::utf_to_utf<char>(units.data(), units.data() + units.size());
}

TextBody::TextBody(std::vector<Run> runs, std::optional<Box> frame)
    : Body(ShapeType::Text), runs_(std::move(runs)), frame_(frame) {
    // There is at least one run, even without text, to hold the format; RunAt and Length rely on
    // it.
    if (runs_.empty()) runs_.emplace_back();
    Tidy();
}

std::vector<TextBody::RunOutline> TextBody::Outlines() const {
    Settle();
    std::vector<RunOutline> outlines;
    for (const Run& run : runs_) outlines.push_back({{.nonZero = true}, run.format});
    for (const Placed& placed : LayOut(*this).glyphs) {
        RunOutline& run = outlines[placed.run];
        run.outline.Append(placed.glyph->outline.Transformed(placed.ToBody()));
        run.outline.Append(UnderlineOf(placed, run.format.underline));
    }
    return outlines;
}

std::vector<TextBody::Letter> TextBody::Letters() const {
    std::vector<Letter> letters;
    for (const Placed& placed : LayOut(*this).glyphs)
        if (!placed.glyph->bounds.Empty())
            letters.push_back({*placed.glyph, placed.ToBody(), runs_[placed.run].format});
    return letters;
}

const Path& TextBody::Contours() const {
    if (!contours_) {
        Path all{.nonZero = true};
        for (RunOutline& run : Outlines()) all.Append(run.outline);
        contours_ = std::make_shared<Path>(std::move(all));
    }
    return *contours_;
}

Box TextBody::Bounds(const Matrix& matrix) const {
    if (frame_) return RectanglePath(frame_->At({0, 0}), frame_->At({1, 1})).Bounds(matrix);
    // Under quarter turns, mirroring and scaling, two opposite corners of a glyph's box give its
    // exact bounds. Under other matrices a turned box could be too large, so the outline is
    // measured.
    const bool upright = (matrix.b == 0 && matrix.c == 0) || (matrix.a == 0 && matrix.d == 0);
    Box box;
    for (const Placed& placed : LayOut(*this).glyphs) {
        const Matrix toPage = placed.ToBody().Then(matrix);
        const Box& own = placed.glyph->bounds;
        if (!own.Empty())
            box.Add(upright ? Box::Between(toPage(own.At({0, 0})), toPage(own.At({1, 1})))
                            : placed.glyph->outline.Bounds(toPage));
        box.Add(UnderlineOf(placed, runs_[placed.run].format.underline).Bounds(matrix));
    }
    // A text with no ink gets the point of its origin, so that it still has a place.
    if (box.Empty()) box.Add(matrix({}));
    return box;
}

bool TextBody::Overflows() const { return LayOut(*this).overflows; }

size_t TextBody::Length() const { return starts_.back() + runs_.back().text.size(); }

std::u16string TextBody::Characters() const {
    std::u16string text;
    for (const Run& run : runs_) text += run.text;
    return text;
}

size_t TextBody::RunAt(size_t place) const {
    // This is the last run that starts at or before the place: with starts 0, 5 and 9, place 4 is
    // in run 0, place 5 in run 1, and the text's end in run 2.
    return std::ranges::upper_bound(starts_, place) - starts_.begin() - 1;
}

const CharacterFormat& TextBody::FormatAt(size_t place) const {
    const size_t index = RunAt(place);
    if (changedStart_->count && changedStart_->run == index && place < starts_[index] + changedStart_->count)
        return changedStart_->format;
    return runs_[index].format;
}

void TextBody::Settle() const {
    if (!changedStart_->count) return;
    const auto [index, count, format] = *std::exchange(changedStart_, {});
    Run& run = runs_[index];
    // A run "abcdef" at 10 with a count of 3 becomes "abc" in the new format at 10 and "def" at
    // 13. The text looks the same as before, so the contours stay.
    runs_.insert(runs_.begin() + index, {run.text.substr(0, count), format});
    runs_[index + 1].text.erase(0, count);
    starts_.insert(starts_.begin() + index + 1, starts_[index] + count);
}

// Gives the index of the run that starts at the place, dividing one if need be, or the number of
// runs at the text's end. It takes no account of changedStart_, so callers settle first.
size_t TextBody::SplitAt(size_t place) {
    const size_t index = RunAt(place), within = place - starts_[index];
    if (within == 0) return index;
    if (within >= runs_[index].text.size()) return runs_.size();
    runs_.insert(runs_.begin() + index + 1, {runs_[index].text.substr(within), runs_[index].format});
    starts_.insert(starts_.begin() + index + 1, place);
    runs_[index].text.resize(within);
    return index + 1;
}

void TextBody::JoinRuns(size_t first, size_t end) {
    // A joined run keeps the start of its first part. Runs move down only once a join has opened a
    // gap, which saves a run from being moved onto itself.
    size_t kept = first;
    for (size_t i = first + 1; i < end; ++i) {
        if (runs_[kept].format == runs_[i].format)
            runs_[kept].text += runs_[i].text;
        else if (++kept != i)
            runs_[kept] = std::move(runs_[i]), starts_[kept] = starts_[i];
    }
    runs_.erase(runs_.begin() + kept + 1, runs_.begin() + end);
    starts_.erase(starts_.begin() + kept + 1, starts_.begin() + end);
    contours_ = nullptr;
}

void TextBody::Tidy() {
    std::vector<Run> tidy;
    for (Run& run : runs_) {
        if (!tidy.empty() && tidy.back().format == run.format)
            tidy.back().text += run.text;
        else if (!run.text.empty())
            tidy.push_back(std::move(run));
    }
    if (tidy.empty()) tidy.push_back(std::move(runs_[0]));
    runs_ = std::move(tidy);
    starts_.assign(runs_.size(), 0);
    for (size_t i = 1; i < runs_.size(); ++i) starts_[i] = starts_[i - 1] + runs_[i - 1].text.size();
    contours_ = nullptr;
}

void TextBody::Replace(Span span, std::u16string_view text) {
    Settle();
    // The format is read before the runs in the span are erased. When the new text is empty, Tidy
    // drops this run, unless there is no other text to keep.
    Run replacement{std::u16string(text), FormatAt(span.start)};
    const size_t first = SplitAt(span.start), last = SplitAt(span.end);
    runs_.insert(runs_.erase(runs_.begin() + first, runs_.begin() + last), std::move(replacement));
    Tidy();
}

void TextBody::Reformat(Span span, const std::function<void(CharacterFormat&)>& change) {
    if (span.end == span.start + 1 && MovesTheStart(span.start, change)) return;
    Settle();
    // An empty text still has one run to change, so the format is there for text to come.
    const size_t first = SplitAt(span.start), last = Length() == 0 ? 1 : SplitAt(span.end);
    for (size_t i = first; i < last; ++i) change(runs_[i].format);
    // Equal neighbours can arise only among the changed runs and at their two edges, so one more
    // run on each side is enough.
    JoinRuns(first > 0 ? first - 1 : 0, std::min(last + 1, runs_.size()));
}

// A text recoloured character by character gives each run's characters the new format one after another, and
// that needs no new run until it is done: neighbours always differ, so the rest of a run cannot join the run
// before it.
bool TextBody::MovesTheStart(size_t place, const std::function<void(CharacterFormat&)>& change) {
    if (changedStart_->count && changedStart_->run != RunAt(place)) Settle();
    const size_t index = RunAt(place), start = starts_[index], size = runs_[index].text.size();
    CharacterFormat changed = runs_[index].format;
    // The change is tried on a copy. When this returns false, Reformat applies it again to the run
    // itself, so it must give the same result each time.
    change(changed);
    if (changedStart_->count) {
        // Only the very next character, given the same format, extends the waiting change;
        // anything else is left to Reformat, which settles it first.
        if (place != start + changedStart_->count || changed != changedStart_->format) return false;
        if (++changedStart_.Edit().count == size) {
            // The whole run has it now.
            changedStart_ = {};
            runs_[index].format = std::move(changed);
            JoinRuns(index > 0 ? index - 1 : 0, std::min(index + 2, runs_.size()));
        }
    } else if (place != start || size < 2 || changed == runs_[index].format) {
        return false;
    } else if (index > 0 && changed == runs_[index - 1].format) {
        // The run before already has the format, so the border just moves by one character. The
        // size is at least 2 here, so the run is not emptied.
        runs_[index - 1].text += runs_[index].text[0];
        runs_[index].text.erase(0, 1);
        ++starts_[index];
    } else {
        changedStart_ = Start{index, 1, std::move(changed)};
    }
    contours_ = nullptr;
    return true;
}

ShapePtr MakeText(std::string_view text, CharacterFormat format, Point baseline) {
    const auto body =
        std::make_shared<TextBody>(std::vector<TextBody::Run>{{ToUnits(text), std::move(format)}});
    const ShapePtr shape = Shape::Make(body, {Fill::Uniform(Colour::Black())});
    // Without a frame the first baseline starts at the body's origin, so the translation sets it
    // on the given point.
    shape->Transform(Matrix::Translation(baseline));
    return shape;
}

std::vector<Span> Occurrences(const TextBody& body, std::u16string find, bool matchCase) {
    std::u16string text = body.Characters();
    if (!matchCase) Lower(text), Lower(find);
    std::vector<Span> found;
    // Matches do not overlap: "aa" in "aaaa" gives 0 to 2 and 2 to 4. An empty search text finds
    // nothing.
    for (size_t at = 0; !find.empty() && (at = text.find(find, at)) != text.npos; at += find.size())
        found.push_back({at, at + find.size()});
    return found;
}

}  // namespace workbench
