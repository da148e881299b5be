// The values that a PDF file is made of, and their syntax.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "geometry/plane.h"

namespace workbench::pdf {

class File;

[[noreturn]] void Damaged();
// For a size or a distance that is sound PDF, but beyond what the workbench's pages hold.
[[noreturn]] void TooLarge(const std::string& what);
// For what is sound PDF, but more than the workbench's shapes can show.
[[noreturn]] void Refuse(const std::string& what,
                         const std::string& remedy = "flatten it or make it a picture");

// References are followed as keys and items are asked for. What is missing is null, and so are its keys;
// asking for the number or the text of something else is an error.
class Object {
public:
    enum class Kind { Null, Boolean, Number, Name, String, Array, Dictionary, Reference, Word, End };
    struct Parts;

    Object() = default;
    Object(Kind kind, double number, File* file = nullptr) : kind_(kind), number_(number), file_(file) {}
    Object(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
    Object(Kind kind, Parts parts);

    bool Is(Kind kind) const { return kind_ == kind; }
    bool IsName(std::string_view name) const { return Is(Kind::Name) && text_ == name; }
    bool IsWord(std::string_view word) const { return Is(Kind::Word) && text_ == word; }
    bool IsTrue() const { return Is(Kind::Boolean) && number_ != 0; }
    bool IsStream() const;
    explicit operator bool() const { return !Is(Kind::Null); }

    double Number() const;
    double NumberOr(double fallback) const { return *this ? Number() : fallback; }
    int Integer(int least, int most) const;
    const std::string& Text() const;
    // Exactly `count` of them, if that is given; the fallback for null.
    std::vector<double> Numbers(size_t count = 0, std::vector<double> fallback = {}) const;
    Box ToBox() const;
    Matrix ToMatrix() const;

    size_t size() const;
    Object At(size_t index) const;
    Object operator[](std::string_view key) const;
    // The items of an array, or else just this.
    std::vector<Object> AsList() const;
    // Of an array or a dictionary; two objects are the same when these are.
    const Parts* Identity() const { return parts_.get(); }
    // The dictionary, as that of a stream.
    Object WithData(std::string data) const;

private:
    Object Resolved() const;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    File* file_ = nullptr;
    std::string text_;
    std::shared_ptr<const Parts> parts_;
};

struct Object::Parts {
    std::vector<Object> items;
    std::map<std::string, Object, std::less<>> keys;
    bool stream = false;
    // Not yet decoded.
    std::string data;
};

class Parser {
public:
    // Without a file there are no references, as in a page's contents.
    explicit Parser(std::string_view bytes, File* file = nullptr) : rest(bytes), file_(file) {}
    Object Next(int depth = 0);
    // Keys and values up to that word.
    Object Dictionary(std::string_view end, int depth = 0);

    std::string_view rest;

private:
    void SkipBlanks();
    std::string_view Token();
    char Take();
    Object NumberOrWord(std::string_view token);
    std::string LiteralString();

    File* file_;
};

bool IsBlank(char c);
// Up to a ">".
std::string DecodeHex(std::string_view digits);

}  // namespace workbench::pdf
