/*
 * Writes PDF syntax: the free functions turn numbers, paths and strings into PDF words, and Output
 * puts numbered objects into the file. Output counts the bytes as they go out and remembers where
 * each object starts. Finish comes last, when it writes these offsets as the cross-reference table
 * and then fills in the version in the header. The stream must be seekable, and empty at the
 * start, for the offsets to hold.
 */
#include "formats/pdf/pdf_output.h"

#include <charconv>

#include "formats/bytes.h"
#include "model/text.h"

namespace workbench::pdf {
namespace {

constexpr std::string_view kStart = "%PDF-1.", kHexDigits = "0123456789ABCDEF";

std::string HexDigits(uint8_t byte) { return {kHexDigits[byte / 16], kHexDigits[byte % 16]}; }

}  // namespace

void Append(std::string& text, double number, int decimals) {
    constexpr double kLargest = 1e9;
    int64_t unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    // PDF numbers have no exponent, so the digits come from whole units of the last decimal. The
    // limit keeps even 8 decimals within 64 bits: 1e9 times 1e8 is 1e17.
    const int64_t units = int64_t(std::min(kLargest, std::abs(number)) * double(unit) + 0.5);
    // The minus is kept only if something is left after rounding, so that "-0" is not written;
    // otherwise the digits overwrite it.
    char digits[32] = "-", *end = digits + (number < 0 && units > 0);
    // The fraction stops when its rest is 0, without trailing zeros. For -2.5 with 5 decimals
    // there are 250000 units: 2 whole, rest 50000, one digit 5, giving "-2.5 ".
    end = std::to_chars(end, digits + 16, units / unit).ptr;
    if (int64_t rest = units % unit; rest > 0)
        for (*end++ = '.'; rest > 0; rest %= unit) *end++ = char('0' + rest / (unit /= 10));
    *end++ = ' ';
    text.append(digits, end);
}

void Append(std::string& text, const Matrix& matrix) {
    // The factors get more decimals than the offsets because coordinates are multiplied by them,
    // which magnifies their rounding.
    for (const double factor : {matrix.a, matrix.b, matrix.c, matrix.d}) Append(text, factor, 8);
    for (const double offset : {matrix.e, matrix.f}) Append(text, offset);
}

void Append(std::string& text, const Path& path, const Matrix& matrix, bool closedOnly, int decimals) {
    const auto put = [&](std::initializer_list<Point> points, const char* command) {
        for (const Point point : points)
            Append(text, matrix(point).x, decimals), Append(text, matrix(point).y, decimals);
        text += command;
    };
    for (const Subpath& subpath : path.subpaths) {
        if (subpath.nodes.empty() || (closedOnly && !subpath.closed)) continue;
        put({subpath.nodes[0].at}, "m ");
        for (size_t i = 0; i < subpath.SegmentCount(); ++i) {
            const Segment segment = subpath.SegmentAt(i);
            // With 3 nodes, a straight segment at index 2 is the one back to the start, and it is
            // left to "h", which draws it. A curved one has to be written out.
            if (segment.curved)
                put({segment.control1, segment.control2, segment.end}, "c ");
            else if (i + 1 < subpath.nodes.size())
                put({segment.end}, "l ");
        }
        if (subpath.closed) text += "h ";
    }
}

std::string Array(const std::vector<double>& numbers) {
    std::string text = "[";
    for (const double number : numbers) Append(text, number);
    return text + "]";
}

// A PDF rectangle gives its lower left corner, then its upper right.
std::string Array(const Box& box) { return Array(std::vector{box.left, box.bottom, box.right, box.top}); }

std::string Name(std::string_view name) {
    constexpr std::string_view kSpecial = "#%/()<>[]{}";
    // These have a meaning in PDF syntax. They, blanks and bytes outside printable ASCII are
    // written as # and two hex digits: "A B" becomes "/A#20B".
    std::string text = "/";
    for (const char c : name)
        text +=
            c > ' ' && c <= '~' && kSpecial.find(c) == kSpecial.npos ? std::string(1, c) : "#" + HexDigits(c);
    return text;
}

std::string Text(std::string_view text) {
    // The byte order mark says that UTF-16 follows, high byte first: "A" becomes <FEFF0041>.
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : ToUnits(text)) bytes += BigEndian(unit, 2);
    return Hex(bytes);
}

std::string Hex(std::string_view bytes) {
    std::string text = "<";
    for (const char byte : bytes) text += HexDigits(byte);
    return text + ">";
}

std::string Reference(int object) { return std::to_string(object) + " 0 R"; }

Output::Output(std::ostream& file, int minorVersion) : file_(file), minorVersion_(minorVersion) {
    Put(kStart);
    // The 0 holds the place of the minor version. Finish overwrites that one character, so the
    // version must have a single digit. The bytes above 127 in the comment mark the file as
    // binary.
    Put("0\n%\xE2\xE3\xCF\xD3\n");
}

void Output::Put(std::string_view bytes) {
    file_ << bytes;
    // All output but that final digit passes through here, which keeps size_ equal to the position
    // in the file.
    size_ += bytes.size();
}

int Output::Reserve() {
    // Object numbers start at 1, so object n has its offset at index n - 1. It stays 0 until
    // Write, which must come before Finish.
    offsets_.push_back(0);
    return int(offsets_.size());
}

void Output::Write(int object, std::string_view body) {
    offsets_[object - 1] = size_;
    Put(std::to_string(object) + " 0 obj\n");
    Put(body);
    Put("\nendobj\n");
}

int Output::Add(std::string_view body) {
    const int object = Reserve();
    Write(object, body);
    return object;
}

int Output::AddStream(const std::string& keys, std::string_view data) {
    // Packed first, because Length states the packed size and stands before the data.
    const std::string packed = deflater_.Finish(data);
    return Add("<<" + keys + "/Filter/FlateDecode/Length " + std::to_string(packed.size()) + ">>\nstream\n" +
               packed + "\nendstream");
}

void Output::Finish(int catalogue, int information) {
    // The count includes object 0, the head of the free list. The size is taken before the table
    // is written, so it is the position of "xref".
    const std::string count = std::to_string(offsets_.size() + 1), start = std::to_string(size_);
    Put("xref\n0 " + count + "\n0000000000 65535 f \n");
    // Adding ten thousand million and dropping the leading 1 pads the offset to ten digits: 1234
    // becomes 0000001234. Each entry must be exactly 20 bytes, including the blank before the line
    // break.
    for (const uint64_t offset : offsets_)
        Put(std::to_string(10'000'000'000 + offset).substr(1) + " 00000 n \n");
    Put("trailer\n<</Size " + count + "/Root " + Reference(catalogue) + "/Info " + Reference(information) +
        ">>\nstartxref\n" + start + "\n%%EOF\n");
    // Only now is it known what the artwork needed.
    file_.seekp(kStart.size()) << minorVersion_;
}

}  // namespace workbench::pdf
