/*
 * Turns the text of a query into a function that tells whether a shape matches. Parser reads from
 * the front of rest_: Whole joins terms, Term handles a leading "!", and Test finds a property in
 * the tables and pairs it with a comparison and a value. The tables hold functions that read the
 * property from a shape, and groups answer for fill and outline through Reported. Text that does
 * not fit throws an Error that quotes what was left.
 */
#include "model/query.h"

#include <charconv>

#include "geometry/error.h"
#include "model/document.h"
#include "model/group_style.h"
#include "model/text.h"

namespace workbench {
namespace {

// As far as a query can state a length.
double SixDigits(double length) {
    char digits[32];
    // Noise is removed before the digits are cut, so that it cannot tip the last one: 1.234565 and
    // 1.2345649999999 give the same result.
    length = std::round(length * 1e9) / 1e9;
    // The length goes through text and back: 123.45678 is written as 123.457 and read again. Both
    // sides of a comparison come this way, so 50.00001 equals 50.
    std::from_chars(
        digits, std::to_chars(digits, std::end(digits), length, std::chars_format::general, 6).ptr, length);
    return length;
}

// The shape must be in a document, whose origin the position is measured from.
Point TopLeft(const Shape& shape) { return shape.Bounds().At({0, 1}) - shape.InDocument()->Origin(); }

std::string KindOf(const Shape& shape) {
    const TextBody* text = shape.As<TextBody>();
    return !text ? std::string(TypeWord(shape.Type())) : text->Frame() ? "text:paragraph" : "text:artistic";
}

std::string FontOf(const Shape& shape) {
    const TextBody* text = shape.As<TextBody>();
    // The first character's font stands for the whole text.
    return text ? text->FormatAt(0).font : "";
}

const Fill& FillOf(const Shape& shape) { return Reported(shape, &Style::fill); }
const Outline& OutlineOf(const Shape& shape) { return Reported(shape, &Style::outline); }

std::string OutlineColourOf(const Shape& shape) {
    return OutlineOf(shape).Present() ? OutlineOf(shape).colour.Text() : "";
}

template <class Value>
struct Property {
    std::string_view name;
    Value (*of)(const Shape&);
};

// Take matches the start of the text, so a name that begins with another one must be listed before
// it.
constexpr Property<double> kLengths[] = {
    {"@width", [](const Shape& shape) { return shape.Bounds().Width(); }},
    {"@height", [](const Shape& shape) { return shape.Bounds().Height(); }},
    {"@left", [](const Shape& shape) { return TopLeft(shape).x; }},
    {"@top", [](const Shape& shape) { return TopLeft(shape).y; }},
    {"@outline.width", [](const Shape& shape) { return OutlineOf(shape).width; }},
};

constexpr Property<std::string> kTexts[] = {
    {"@name", [](const Shape& shape) { return shape.State().name; }},
    {"@type", KindOf},
    {"@com.text.story.font", FontOf},
    {"@fill.type", [](const Shape& shape) { return std::string(FillWord(FillOf(shape).type)); }},
    {"@fill.color", [](const Shape& shape) { return FillOf(shape).colour.Text(); }},
    {"@outline.type",
     [](const Shape& shape) { return std::string(OutlineOf(shape).Present() ? "solid" : "none"); }},
    {"@outline.color", OutlineColourOf},
};

struct Comparison {
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        return a < b ? less : a == b ? equal : greater;
    }

    std::string_view sign;
    bool less, equal, greater;
};

// The longer signs first.
constexpr Comparison kComparisons[] = {{"==", false, true, false}, {"<=", true, true, false},
                                       {">=", false, true, true},  {"=", false, true, false},
                                       {"<", true, false, false},  {">", false, false, true}};

class Parser {
public:
    explicit Parser(std::string_view text) : whole_(text), rest_(text) {}

    // "and" and "or" bind equally, from left to right.
    Query Whole() {
        std::vector<std::pair<bool, Query>> terms;
        while (!AtEnd()) {
            // The first term has no word before it and counts as "and", joined to the true that
            // the fold starts with. An empty query therefore matches every shape.
            const bool both = terms.empty() || Take("and");
            if (!both && !Take("or")) Refuse("\"and\" or \"or\"");
            terms.emplace_back(both, Term());
        }
        return [terms](const Shape& shape) {
            bool holds = true;
            // The fold has no precedence: "a or b and c" means "(a or b) and c".
            for (const auto& [both, term] : terms) holds = both ? holds && term(shape) : holds || term(shape);
            return holds;
        };
    }

private:
    Query Term() {
        const bool wanted = !Take("!");
        // One "!" is taken at most; a second is refused by Test, as it starts no property.
        return [wanted, test = Test()](const Shape& shape) { return test(shape) == wanted; };
    }

    Query Test() {
        if (Take("@com.powerclip.IsNull")) return [](const Shape& shape) { return shape.contents.empty(); };
        for (const auto& property : kLengths) {
            if (!Take(property.name)) continue;
            const Comparison compare = Sign();
            // The query holds copies of the property, the comparison and the length, so it does
            // not depend on the parsed text.
            return [=, length = SixDigits(Length())](const Shape& shape) {
                return compare(SixDigits(property.of(shape)), length);
            };
        }
        for (const auto& property : kTexts) {
            if (!Take(property.name)) continue;
            const Comparison compare = Sign();
            return [=, text = Quoted()](const Shape& shape) { return compare(property.of(shape), text); };
        }
        Refuse("a property");
    }

    Comparison Sign() {
        // Were "<" tried before "<=", the "=" would be left over and refused as a length.
        for (const Comparison& comparison : kComparisons)
            if (Take(comparison.sign)) return comparison;
        Refuse("a comparison");
    }

    double Length() {
        // AtEnd also skips the spaces after the brace, which std::from_chars would not do.
        if (!Take("{") || AtEnd()) Refuse("a length");
        double length = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), length);
        // The number is dropped before the checks, so a refusal points at what follows it. When no
        // number is found, end is where it began and nothing is dropped.
        rest_.remove_prefix(end - rest_.data());
        // std::from_chars also reads "inf" and "nan", hence the test for a finite length.
        if (error != std::errc() || !std::isfinite(length) || !Take("mm") || !Take("}"))
            Refuse("a length in mm");
        return length;
    }

    // A quote inside it is doubled.
    std::string Quoted() {
        if (!Take("'")) Refuse("a quoted text");
        for (std::string text;; rest_.remove_prefix(1)) {
            const size_t end = rest_.find('\'');
            if (end == rest_.npos) Refuse("a closing quote");
            text += rest_.substr(0, end);
            rest_.remove_prefix(end + 1);
            // For 'it''s', the first pass takes "it" and finds another quote here, so it adds one
            // and the loop's step drops the second. The next pass adds "s" and returns "it's".
            if (!rest_.starts_with('\'')) return text;
            text += '\'';
        }
    }

    bool AtEnd() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_.empty();
    }

    bool Take(std::string_view word) {
        // Spaces are skipped even when the word does not match, which does no harm between words;
        // Quoted reads rest_ directly, so spaces inside a text are kept.
        if (AtEnd() || !rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    [[noreturn]] void Refuse(const std::string& expected) const {
        throw Error("the query \"" + std::string(whole_) + "\" needs " + expected + " at \"" +
                    std::string(rest_) + "\"");
    }

    std::string_view whole_, rest_;
};

}  // namespace

Query ParseQuery(std::string_view text) { return Parser(text).Whole(); }

}  // namespace workbench
