/*
 * Holds the values a PDF is made of and the parser that reads them from text. Parser::Next looks
 * at the first character and calls the reader for that kind of value, which consumes the front of
 * the remaining text; arrays and dictionaries come back to Next for their contents. References
 * stay unread until At or a key lookup follows them through the file. Accessors throw when the
 * kind is wrong, while missing items and keys give null objects, so lookups can be chained.
 */
#include "formats/pdf/reading/object.h"

#include <optional>

#include "formats/pdf/reading/file.h"
#include "geometry/error.h"

namespace workbench::pdf {
namespace {

using Kind = Object::Kind;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDelimiter(char c) { return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos; }

std::optional<double> ToNumber(std::string_view token) {
    constexpr double kLargest = 1e10;
    const bool negative = token.starts_with('-');
    token.remove_prefix(negative || token.starts_with('+'));
    // The unit stays 0 until the point, then grows tenfold with each digit: "-12.5" gathers 125
    // with unit 10. Past 15 decimals further digits are dropped, and a second point makes it no
    // number.
    double digits = 0, unit = 0;
    for (const char c : token) {
        if (c == '.' && unit == 0)
            unit = 1;
        else if (!IsDigit(c))
            return {};
        else if (unit < 1e15)
            digits = digits * 10 + (c - '0'), unit *= 10;
    }
    if (token.empty()) return {};
    // The cap keeps every number within what an int64_t can hold, as object numbers and offsets
    // need.
    return std::min(kLargest, digits / std::max(unit, 1.0)) * (negative ? -1 : 1);
}

std::string DecodeName(std::string_view token) {
    std::string name;
    // A # and two hex digits stand for one byte, so "A#20B" is "A B".
    for (size_t i = 0; i < token.size(); i += token[i] == '#' ? 3 : 1)
        name += token[i] == '#' ? DecodeHex(token.substr(i + 1, 2)) : std::string(1, token[i]);
    return name;
}

}  // namespace

void Damaged() { throw Error("the PDF is cut short or damaged"); }

void TooLarge(const std::string& what) {
    throw Error("the PDF has " + what + " too large for the workbench; make it smaller");
}

void Refuse(const std::string& what, const std::string& remedy) {
    throw Error("the PDF has " + what + ", which the workbench cannot place; " + remedy);
}

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

std::string DecodeHex(std::string_view digits) {
    std::string bytes;
    bool second = false;
    for (const char c : digits.substr(0, digits.find('>'))) {
        if (IsBlank(c)) continue;
        const size_t value = std::string_view("0123456789abcdef").find(char(std::tolower(uint8_t(c))));
        if (value > 15) Damaged();
        // The first digit of a pair adds a byte and fills its upper half, so an odd digit at the
        // end counts as if 0 followed: "415" gives 0x41 and 0x50.
        if (!second) bytes += '\0';
        bytes.back() = char(bytes.back() | value << (second ? 0 : 4));
        second = !second;
    }
    return bytes;
}

// Copies of an object share these parts, so whoever wants to change them must copy the parts
// first.
Object::Object(Kind kind, Parts parts) : kind_(kind), parts_(std::make_shared<Parts>(std::move(parts))) {}

bool Object::IsStream() const { return parts_ && parts_->stream; }

double Object::Number() const {
    if (!Is(Kind::Number)) Damaged();
    return number_;
}

int Object::Integer(int least, int most) const {
    // Checked before the conversion, which would be undefined for a number out of range. Fractions
    // are cut off, so 7.9 gives 7.
    if (Number() < least || Number() > most) Damaged();
    return int(number_);
}

const std::string& Object::Text() const {
    if (!Is(Kind::Name) && !Is(Kind::String) && !Is(Kind::Word)) Damaged();
    return text_;
}

std::vector<double> Object::Numbers(size_t count, std::vector<double> fallback) const {
    // The fallback is for a null object only; an empty array stays empty. A count of 0 accepts any
    // length, and otherwise the fallback must match it too, so a missing box is damage.
    std::vector<double> numbers = *this ? std::vector<double>() : std::move(fallback);
    for (size_t i = 0; i < size(); ++i) numbers.push_back(At(i).Number());
    if (count > 0 && numbers.size() != count) Damaged();
    return numbers;
}

Box Object::ToBox() const {
    const std::vector<double> n = Numbers(4);
    return Box::Between({n[0], n[1]}, {n[2], n[3]});
}

Matrix Object::ToMatrix() const {
    const std::vector<double> n = Numbers(6, {1, 0, 0, 1, 0, 0});
    return {n[0], n[1], n[2], n[3], n[4], n[5]};
}

size_t Object::size() const { return parts_ ? parts_->items.size() : 0; }

Object Object::At(size_t index) const { return index < size() ? parts_->items[index].Resolved() : Object(); }

Object Object::operator[](std::string_view key) const {
    if (!parts_) return {};
    const auto found = parts_->keys.find(key);
    return found == parts_->keys.end() ? Object() : found->second.Resolved();
}

std::vector<Object> Object::AsList() const {
    std::vector<Object> list;
    // A single value becomes a list of one, and null an empty list. Null items of an array are
    // kept, so that lists such as filters and their parameters stay in step.
    if (*this && !Is(Kind::Array)) list.push_back(*this);
    for (size_t i = 0; i < size(); ++i) list.push_back(At(i));
    return list;
}

Object Object::WithData(std::string data) const {
    if (!Is(Kind::Dictionary)) Damaged();
    // A stream is still of the dictionary kind, with a flag to tell it apart.
    return {Kind::Dictionary, Parts{.keys = parts_->keys, .stream = true, .data = std::move(data)}};
}

Object Object::Resolved() const { return Is(Kind::Reference) ? file_->Get(int64_t(number_)) : *this; }

void Parser::SkipBlanks() {
    // A comment runs up to the line break, which then goes as a blank, or to the end of the text
    // if there is none.
    while (!rest.empty() && (IsBlank(rest[0]) || rest[0] == '%'))
        rest.remove_prefix(rest[0] == '%' ? std::min(rest.size(), rest.find_first_of("\r\n")) : 1);
}

std::string_view Parser::Token() {
    size_t length = 0;
    while (length < rest.size() &&
           (IsDigit(rest[length]) || !(IsBlank(rest[length]) || IsDelimiter(rest[length]))))
        ++length;
    const std::string_view token = rest.substr(0, length);
    rest.remove_prefix(length);
    return token;
}

char Parser::Take() {
    // Throwing here is what ends the loops over strings that are never closed.
    if (rest.empty()) Damaged();
    const char c = rest[0];
    rest.remove_prefix(1);
    return c;
}

std::string Parser::LiteralString() {
    constexpr std::string_view kEscapes = "nrtbf", kEscaped = "\n\r\t\b\f";
    const auto atOctal = [&] { return !rest.empty() && rest[0] >= '0' && rest[0] <= '7'; };
    std::string text;
    for (int open = 1;;) {
        char c = Take();
        // Starts at 1 for the bracket already taken. Inner pairs are kept as text, so "a(b)c)"
        // gives "a(b)c"; escaped brackets are taken further down and not counted.
        if ((open += (c == '(') - (c == ')')) == 0) return text;
        if (c != '\\') {
            text += c;
        } else if (atOctal()) {
            int code = 0;
            // Up to three octal digits make a byte: \053 is 5 * 8 + 3 = 43, a plus sign.
            for (int i = 0; i < 3 && atOctal(); ++i) code = code * 8 + (Take() - '0');
            text += char(code);
        } else if (c = Take(); c != '\r' && c != '\n') {
            // An unknown escape gives the character itself. A backslash before a line break joins
            // the lines, and CR with LF counts as one break.
            text += kEscapes.find(c) == kEscapes.npos ? c : kEscaped[kEscapes.find(c)];
        } else if (c == '\r' && rest.starts_with('\n')) {
            Take();
        }
    }
}

Object Parser::NumberOrWord(std::string_view token) {
    const std::optional<double> number = ToNumber(token);
    if (!number && (token == "true" || token == "false")) return {Kind::Boolean, double(token == "true")};
    if (!number) return token == "null" ? Object() : Object(Kind::Word, std::string(token));
    // Looks ahead on a copy, so that nothing is consumed unless it is a reference. "12 0 R"
    // becomes a reference to object 12, while in "12 0 5" the 12 is a plain number. Without a file
    // there are no references.
    if (Parser ahead = *this; file_) {
        const auto next = [&] { return ahead.SkipBlanks(), ahead.Token(); };
        if (ToNumber(next()) && next() == "R")
            return rest = ahead.rest, Object(Kind::Reference, *number, file_);
    }
    return {Kind::Number, *number};
}

Object Parser::Dictionary(std::string_view end, int depth) {
    Object::Parts parts;
    // The end of the text throws at this depth, so the loop cannot run on. A repeated key keeps
    // its last value.
    for (Object key; !(key = Next(depth + 1)).IsWord(end);) {
        if (!key.Is(Kind::Name)) Damaged();
        parts.keys[key.Text()] = Next(depth + 1);
    }
    return {Kind::Dictionary, std::move(parts)};
}

Object Parser::Next(int depth) {
    constexpr int kDeepest = 100;
    SkipBlanks();
    // The limit keeps deep nesting from exhausting the stack. Only at the outermost level is the
    // end of the text a proper result.
    if (depth > kDeepest || (rest.empty() && depth > 0)) Damaged();
    if (rest.empty()) return {Kind::End, 0};
    if (!IsDelimiter(rest[0])) return NumberOrWord(Token());
    const char first = Take();
    if (first == '/') return {Kind::Name, DecodeName(Token())};
    if (first == '(') return {Kind::String, LiteralString()};
    if (first == '[') {
        Object::Parts parts;
        // The closing bracket comes back as a word of one character, from the line for stray
        // delimiters below.
        for (Object item; !(item = Next(depth + 1)).IsWord("]");) parts.items.push_back(std::move(item));
        return {Kind::Array, std::move(parts)};
    }
    if ((first == '<' || first == '>') && rest.starts_with(first))
        return Take() == '<' ? Dictionary(">>", depth) : Object(Kind::Word, ">>");
    if (first != '<') return {Kind::Word, std::string(1, first)};
    // Decoding stops at the closing bracket but consumes nothing, so the loop after it moves past
    // the digits, and throws if the bracket is missing.
    const Object text(Kind::String, DecodeHex(rest));
    while (Take() != '>') continue;
    return text;
}

}  // namespace workbench::pdf
