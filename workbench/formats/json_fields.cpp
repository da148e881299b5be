#include "formats/json_fields.h"

namespace workbench {

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        const size_t line = std::ranges::count(text.substr(0, error.byte ? error.byte - 1 : 0), '\n') + 1;
        throw Error("the JSON is malformed at line " + std::to_string(line));
    } catch (const Json::exception&) {
        throw Error("the JSON holds a number that is too large");
    }
}

void Field::Refuse(const std::string& why) const {
    std::string where;
    for (const Field* field = this; field->parent_; field = field->parent_)
        where.insert(0, field->key_.empty() ? "[" + std::to_string(field->index_) + "]"
                                            : "." + std::string(field->key_));
    throw Error(where.empty() ? why : where.substr(1) + ": " + why);
}

bool Field::Boolean() const {
    if (!value_.is_boolean()) Refuse("expected true or false");
    return value_.get<bool>();
}

double Field::Number(double least, double most) const {
    if (!value_.is_number()) Refuse("expected a number");
    const double number = value_.get<double>();
    if (number < least || number > most) Refuse(value_.dump() + " is out of range");
    return number;
}

int Field::Integer(int least, int most) const {
    const double number = Number(least, most);
    if (number != int(number)) Refuse("expected a whole number");
    return int(number);
}

const std::string& Field::Text() const {
    if (!value_.is_string()) Refuse("expected a text");
    return value_.get_ref<const std::string&>();
}

size_t Field::Word(std::span<const std::string_view> words) const {
    const auto found = std::ranges::find(words, Text());
    if (found == words.end()) Refuse("unknown word \"" + Text() + "\"");
    return found - words.begin();
}

std::vector<double> Field::Numbers(size_t count) const {
    std::vector<double> numbers;
    ForEach([&](const Field& item) { numbers.push_back(item.Number()); });
    if (numbers.size() != count) Refuse("expected " + std::to_string(count) + " numbers");
    return numbers;
}

void Field::ForEach(const std::function<void(const Field&)>& read) const {
    if (!value_.is_array()) Refuse("expected a list");
    for (size_t i = 0; i < value_.size(); ++i) read(Field(value_[i], this, {}, i));
}

Fields::Fields(const Field& object) : Field(object) {
    if (!Value().is_object()) Refuse("expected an object");
}

std::optional<Field> Fields::Optional(const char* key) {
    const auto found = Value().find(key);
    if (found == Value().end()) return {};
    used_.push_back(key);
    return Field(*found, this, key);
}

Field Fields::operator[](const char* key) {
    const std::optional<Field> field = Optional(key);
    if (!field) Refuse(std::string("\"") + key + "\" is missing");
    return *field;
}

void Fields::Read(const char* key, bool& value) {
    if (const auto field = Optional(key)) value = field->Boolean();
}

void Fields::Read(const char* key, std::string& value) {
    if (const auto field = Optional(key)) value = field->Text();
}

void Fields::Read(const char* key, double& value, double least) {
    if (const auto field = Optional(key)) value = field->Number(least);
}

void Fields::Finish() const {
    for (auto item = Value().begin(); item != Value().end(); ++item)
        if (std::ranges::count(used_, item.key()) == 0) Refuse("unknown key \"" + item.key() + "\"");
}

}  // namespace workbench
