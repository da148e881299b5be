/*
 * Parses JSON from text or from a stream, and reads checked values out of the resulting tree. With
 * a ListReader, parser events run through ListStream, which builds the tree but hands over the
 * items of one list as they are completed; FileCharacters feeds it from a stream. Field and Fields
 * wrap values of the tree and point to their parents, so that an error can name its place. The
 * tree and the parent fields must therefore outlive the fields made from them. Finish belongs
 * after the last key has been asked for.
 */
#include "formats/json_fields.h"

#include <istream>
#include <iterator>

namespace workbench {
namespace {

// Builds the tree as the parser reads, except for the items of one list in the top object.
class ListStream {
public:
    ListStream(Json& root, const ListReader& reader) : root_(root), reader_(reader) {}

    // Each event returns true, which tells the parser to go on; errors leave by exception instead.
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }
    // Kept until the value arrives, when Slot files it under this key.
    bool key(std::string& key) {
        pendingKey_ = std::move(key);
        return true;
    }
    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) {
        // Settled before Open adds the array to open_. Only a direct member of the top object
        // matches: in {"a": {"items": []}} two containers are open, so that "items" is an ordinary
        // list.
        const bool list = open_.size() == 1 && open_[0]->is_object() && pendingKey_ == reader_.key;
        Open(Json::array());
        if (list) {
            // The array itself stays in the tree, but empty. A repeated key starts it afresh and
            // counts from 0 again.
            list_ = open_.back();
            count_ = 0;
            reader_.begin();
        }
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() {
        // Forgotten as soon as it ends, because a repeated key reuses the same slot. In {"items":
        // [1], "items": {"a": 2}} the object would otherwise be taken for the list and its member
        // streamed.
        if (open_.back() == list_) list_ = nullptr;
        return Close();
    }
    template <class Exception>
    bool parse_error(size_t, const std::string&, const Exception& error) {
        // Thrown with its own type, which lets Parsed tell malformed text from a number out of
        // range.
        throw error;
    }

private:
    // Finds where the next value belongs: the root, the streamed item, the pending key of an
    // object or a new last element of an array. The pointers in open_ stay valid because only the
    // innermost container grows, and its earlier elements are closed by then.
    Json* Slot() {
        if (open_.empty()) return &root_;
        Json& container = *open_.back();
        if (&container == list_) return &streamed_;
        return container.is_object() ? &container[pendingKey_] : &container.emplace_back();
    }
    bool Put(Json value) {
        Json* slot = Slot();
        *slot = std::move(value);
        // A plain value is a complete item at once, while a list or object is complete only when
        // Close sees it end. For [7, {"a": 1}] the 7 is handed over here as item 0 and the object
        // there as item 1.
        if (slot == &streamed_) Hand();
        return true;
    }
    bool Open(Json container) {
        Json* slot = Slot();
        *slot = std::move(container);
        open_.push_back(slot);
        return true;
    }
    bool Close() {
        const Json* closed = open_.back();
        open_.pop_back();
        if (closed == &streamed_) Hand();
        return true;
    }
    // The exchange leaves a null behind, so nothing of this item remains in the next.
    void Hand() { reader_.item(std::exchange(streamed_, Json()), count_++); }

    Json& root_;
    const ListReader& reader_;
    // The containers being read, outermost first.
    std::vector<Json*> open_;
    std::string pendingKey_;
    const Json* list_ = nullptr;
    Json streamed_;
    size_t count_ = 0;
};

// The characters of a file, read a piece at a time. Copies go on with the same reading, and one made without
// a reading stands for the end.
class FileCharacters {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    struct Reading {
        // The first piece is read at once, so that the end test and the first character are valid
        // from the start.
        explicit Reading(std::istream& file) : file(file), piece(size_t(1) << 16) { Next(); }
        void Next() {
            file.read(piece.data(), std::streamsize(piece.size()));
            // A size of 0 marks the end. A file of 70000 bytes comes as pieces of 65536, 4464 and
            // 0. Reaching the end sets the fail bit but not the bad bit, so it is no error.
            size = size_t(file.gcount()), at = 0;
            if (file.bad()) throw Error("the file cannot be read to its end");
        }

        std::istream& file;
        std::vector<char> piece;
        size_t size = 0, at = 0;
    };

    FileCharacters() = default;
    explicit FileCharacters(Reading& reading) : reading_(&reading) {}

    const char& operator*() const { return reading_->piece[reading_->at]; }
    FileCharacters& operator++() {
        // The next piece overwrites the last, so a reference to a character does not outlast this
        // step. An iterator at the end must not be advanced.
        if (++reading_->at == reading_->size) reading_->Next();
        return *this;
    }
    // Tells only whether both are at the end, which is all that a loop towards the end needs; two
    // positions before it compare equal.
    bool operator==(const FileCharacters& other) const { return AtEnd() == other.AtEnd(); }

private:
    bool AtEnd() const { return !reading_ || reading_->size == 0; }

    Reading* reading_ = nullptr;
};

// `linesBefore` counts the line breaks among the first characters.
template <class Parse, class Count>
Json Parsed(Parse parse, Count linesBefore) {
    try {
        return parse();
    } catch (const Json::parse_error& error) {
        throw Error("the JSON is malformed at line " +
                    std::to_string(linesBefore(error.byte ? error.byte - 1 : 0) + 1));
    } catch (const Json::exception&) {
        // Malformed text was caught above, so what the parser still throws here is for a number
        // such as 1e999 that a double cannot hold.
        throw Error("the JSON holds a number that is too large");
    }
}

template <class Characters>
Json Streamed(Characters first, Characters last, const ListReader& reader) {
    Json root;
    ListStream stream(root, reader);
    // The result can be ignored, because ListStream throws on an error and never asks the parser
    // to stop.
    Json::sax_parse(first, last, &stream);
    return root;
}

}  // namespace

Json ParseJson(std::string_view text) {
    const auto linesBefore = [&](size_t count) {
        return size_t(std::ranges::count(text.substr(0, count), '\n'));
    };
    return Parsed([&] { return Json::parse(text); }, linesBefore);
}

Json ParseJson(std::string_view text, const ListReader& reader) {
    const auto linesBefore = [&](size_t count) {
        return size_t(std::ranges::count(text.substr(0, count), '\n'));
    };
    return Parsed([&] { return Streamed(text.begin(), text.end(), reader); }, linesBefore);
}

Json ParseJson(std::istream& file, const ListReader& reader) {
    const auto linesBefore = [&](size_t count) {
        // The failed parse may have left the stream at its end, so its state is cleared before it
        // is read again. Counting starts at the very beginning: the stream must be seekable, and
        // must be passed in at its start for the line to be right.
        file.clear();
        file.seekg(0);
        FileCharacters::Reading again(file);
        size_t lines = 0;
        for (FileCharacters c(again); count > 0 && c != FileCharacters(); ++c, --count) lines += *c == '\n';
        return lines;
    };
    return Parsed(
        [&] {
            FileCharacters::Reading reading(file);
            return Streamed(FileCharacters(reading), FileCharacters(), reader);
        },
        linesBefore);
}

void Field::Refuse(const std::string& why) const {
    // Built from the innermost field outwards, and the top value adds nothing. Item 2 of "pages"
    // with the key "width" gives ".pages[2].width", whose leading dot is then cut off.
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
    // The range is checked first, so the conversion to int cannot overflow. 3.0 passes as 3, and
    // 3.5 is refused.
    const double number = Number(least, most);
    if (number != int(number)) Refuse("expected a whole number");
    return int(number);
}

const std::string& Field::Text() const {
    if (!value_.is_string()) Refuse("expected a text");
    // Refers to the string within the tree, without a copy.
    return value_.get_ref<const std::string&>();
}

size_t Field::Word(std::span<const std::string_view> words) const {
    // The match is exact, including case, and the position found serves as the value.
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
    // The Field lives only during the call, so a reader must not keep it, nor any field made from
    // it.
    for (size_t i = 0; i < value_.size(); ++i) read(Field(value_[i], this, {}, i));
}

Fields::Fields(const Field& object) : Field(object) {
    if (!Value().is_object()) Refuse("expected an object");
}

std::optional<Field> Fields::Optional(const char* key) {
    const auto found = Value().find(key);
    if (found == Value().end()) return {};
    // Noted only when present. The key is held as a view, here and in the Field, so its characters
    // must outlive both; string literals do.
    used_.push_back(key);
    return Field(*found, this, key);
}

Field Fields::operator[](const char* key) {
    const std::optional<Field> field = Optional(key);
    // Refuse does not return, so the field below is present.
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
    // With {"x": 1, "y": 2} and only "x" asked for, "y" is refused, which catches misspelt
    // optional keys.
    for (auto item = Value().begin(); item != Value().end(); ++item)
        if (std::ranges::count(used_, item.key()) == 0) Refuse("unknown key \"" + item.key() + "\"");
}

}  // namespace workbench
