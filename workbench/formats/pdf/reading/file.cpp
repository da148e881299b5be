#include "formats/pdf/reading/file.h"

#include "formats/bytes.h"
#include "geometry/error.h"

namespace workbench::pdf {

using Kind = Object::Kind;

File::File(std::string_view bytes) : bytes_(bytes.substr(std::min(bytes.size(), bytes.find("%PDF-")))) {
    constexpr std::string_view kPointer = "startxref";
    constexpr size_t kLongestTail = 1024;
    const size_t pointer = bytes_.rfind(kPointer);
    if (pointer == bytes_.npos || bytes_.size() - pointer > kLongestTail) Damaged();
    std::set<double> seen;
    for (Object offset = At(double(pointer + kPointer.size())).Next(); offset;) {
        if (!seen.insert(offset.Number()).second) Damaged();
        const Object trailer = ReadSection(offset.Number());
        if (!trailer_) trailer_ = trailer;
        if (trailer["XRefStm"]) ReadSection(trailer["XRefStm"].Number());
        offset = trailer["Prev"];
    }
    if (trailer_["Encrypt"]) Refuse("encryption", "remove it with: qpdf --decrypt in.pdf out.pdf");
}

Parser File::At(double offset) {
    if (offset < 0 || offset >= double(bytes_.size())) Damaged();
    return Parser(bytes_.substr(size_t(offset)), this);
}

// The newest comes first, so a place that is known already stays.
Object File::ReadSection(double offset) {
    if (Parser parser = At(offset); parser.Next().IsWord("xref")) {
        ReadTable(parser);
        return parser.Next();
    }
    const Object stream = ReadObject(At(offset));
    ReadTableStream(stream);
    return stream;
}

void File::ReadTable(Parser& parser) {
    for (Object first; !(first = parser.Next()).IsWord("trailer");) {
        int64_t number = first.Integer(0, INT32_MAX);
        for (int count = parser.Next().Integer(0, INT32_MAX); count > 0; --count, ++number) {
            const int64_t offset = int64_t(parser.Next().Number());
            parser.Next();
            places_.emplace(number, Place{parser.Next().IsWord("n") ? Place::kInFile : Place::kFree, offset});
        }
    }
}

void File::ReadTableStream(const Object& stream) {
    // PDF's own limit. A packed table of a few hundred bytes can list far more.
    constexpr double kMostObjects = 8'388'607;
    const std::string data = Decoded(stream);
    const int widths[] = {stream["W"].At(0).Integer(0, 8), stream["W"].At(1).Integer(1, 8),
                          stream["W"].At(2).Integer(0, 8)};
    const std::vector<double> ranges = stream["Index"].Numbers(0, {0, stream["Size"].Number()});
    ByteReader entries(data);
    for (size_t i = 0; i + 1 < ranges.size(); i += 2) {
        if (ranges[i] < 0 || ranges[i] + ranges[i + 1] > kMostObjects + 1)
            throw Error("the PDF has too many objects");
        for (int64_t number = int64_t(ranges[i]); number < ranges[i] + ranges[i + 1]; ++number) {
            const uint32_t kind = widths[0] ? entries.Number(widths[0]) : 1,
                           where = entries.Number(widths[1]);
            entries.Take(widths[2]);
            const Place place{kind == 1   ? Place::kInFile
                              : kind == 2 ? Place::kInStream
                                          : Place::kFree,
                              where};
            // A table for older readers calls those free that are packed in streams.
            if (Place& known = places_.emplace(number, place).first->second;
                known.kind == Place::kFree && kind == 2)
                known = place;
        }
    }
}

Object File::ReadObject(Parser parser) {
    parser.Next(), parser.Next();
    if (!parser.Next().IsWord("obj")) Damaged();
    const Object object = parser.Next();
    if (!object.Is(Kind::Dictionary) || !parser.Next().IsWord("stream")) return object;
    ByteReader data(parser.rest);
    data.Take(parser.rest.starts_with("\r\n") ? 2 : 1);
    const std::string_view bytes = data.Take(object["Length"].Integer(0, INT32_MAX));
    if (!Parser(data.Rest()).Next().IsWord("endstream")) Damaged();
    return object.WithData(std::string(bytes));
}

void File::Unpack(int64_t number) {
    const Object stream = Get(number);
    const std::string data = Decoded(stream);
    const size_t first = stream["First"].Integer(0, int(data.size()));
    Parser index(data);
    for (int count = stream["N"].Integer(0, INT32_MAX); count > 0; --count) {
        const auto place = places_.find(index.Next().Integer(0, INT32_MAX));
        const size_t offset = first + index.Next().Integer(0, int(data.size() - first));
        if (place != places_.end() && place->second.kind == Place::kInStream && place->second.where == number)
            objects_.emplace(place->first, Parser(std::string_view(data).substr(offset), this).Next());
    }
}

Object File::Get(int64_t number) {
    constexpr size_t kDeepest = 50;
    if (const auto known = objects_.find(number); known != objects_.end()) return known->second;
    const auto place = places_.find(number);
    if (place == places_.end() || place->second.kind == Place::kFree) return {};
    if (!reading_.insert(number).second || reading_.size() > kDeepest) Damaged();
    if (place->second.kind == Place::kInStream)
        Unpack(place->second.where);
    else
        objects_.emplace(number, ReadObject(At(double(place->second.where))));
    reading_.erase(number);
    if (!objects_.contains(number)) Damaged();
    return objects_.at(number);
}

}  // namespace workbench::pdf
