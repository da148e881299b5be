// Strict reading of JSON: whatever is wrong is an error that says where it is.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <span>

#include "geometry/error.h"

namespace workbench {

using Json = nlohmann::json;

inline constexpr double kLargestNumber = 1e9;

Json ParseJson(std::string_view text);

// The items of the list under `key` in the top object, which are handed to `item` one by one as soon as each
// is parsed and are left out of the tree: so a long list is never held whole. `begin` is called where the
// list starts, and again should the key be given twice, in which case the later list holds.
struct ListReader {
    std::string key;
    std::function<void()> begin;
    std::function<void(Json item, size_t index)> item;
};
Json ParseJson(std::string_view text, const ListReader& reader);
// Reads the file a piece at a time.
Json ParseJson(std::istream& file, const ListReader& reader);

// One value, and the way to it from the top of the file.
class Field {
public:
    explicit Field(const Json& value, const Field* parent = nullptr, std::string_view key = {},
                   size_t index = 0)
        : value_(value), parent_(parent), key_(key), index_(index) {}

    const Json& Value() const { return value_; }
    [[noreturn]] void Refuse(const std::string& why) const;

    bool Boolean() const;
    double Number(double least = -kLargestNumber, double most = kLargestNumber) const;
    int Integer(int least, int most) const;
    const std::string& Text() const;
    // Its place among the words.
    size_t Word(std::span<const std::string_view> words) const;
    std::vector<double> Numbers(size_t count) const;
    void ForEach(const std::function<void(const Field&)>& read) const;

    // Runs `make`, and says of an error in it that it is here.
    template <class Make>
    auto Checked(Make make) const {
        try {
            return make();
        } catch (const Error& error) {
            Refuse(error.what());
        }
    }
    template <class Parse>
    auto Parsed(Parse parse) const {
        return Checked([&, &text = Text()] { return parse(text); });
    }

private:
    const Json& value_;
    const Field* parent_;
    std::string_view key_;
    size_t index_;
};

// The keys of an object. Finish refuses any that was not asked for.
class Fields : public Field {
public:
    explicit Fields(const Field& object);
    Fields(const Fields&) = delete;

    std::optional<Field> Optional(const char* key);
    Field operator[](const char* key);
    // These leave the value as it is when the key is missing.
    void Read(const char* key, bool& value);
    void Read(const char* key, std::string& value);
    void Read(const char* key, double& value, double least = -kLargestNumber);
    void Finish() const;

private:
    std::vector<std::string_view> used_;
};

}  // namespace workbench
