#pragma once

#include <set>

#include "formats/pdf/reading/object.h"

namespace workbench::pdf {

// The numbered objects of a PDF, each read when it is first asked for. They are good while this lasts.
class File {
public:
    explicit File(std::string_view bytes);
    File(const File&) = delete;

    Object Catalogue() const { return trailer_["Root"]; }
    Object Get(int64_t number);

private:
    // An offset in the file, or the number of the stream that holds it.
    struct Place {
        enum { kFree, kInFile, kInStream } kind;
        int64_t where;
    };

    Parser At(double offset);
    Object ReadSection(double offset);
    void ReadTable(Parser& parser);
    void ReadTableStream(const Object& stream);
    Object ReadObject(Parser parser);
    void Unpack(int64_t number);

    std::string_view bytes_;
    Object trailer_;
    std::map<int64_t, Place> places_;
    std::map<int64_t, Object> objects_;
    // Those being read, among which none may need itself.
    std::set<int64_t> reading_;
};

// A stream's data, with its filters undone.
std::string Decoded(const Object& stream);

}  // namespace workbench::pdf
