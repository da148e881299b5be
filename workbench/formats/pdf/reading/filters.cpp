/*
 * Turns a stream's stored bytes back into plain data by running its filters one after another.
 * Decoded walks the filter list in order and hands the output of each step to Undo, with the
 * parameters at the same position. Undo picks the decoder by name, and passes Flate and LZW data
 * on through Unpredicted, which reverses the differencing done before compression. Failures leave
 * as exceptions, so a caller gets no partial data.
 */
#include "formats/bytes.h"
#include "formats/compression.h"
#include "formats/fax.h"
#include "formats/images/codecs.h"
#include "formats/pdf/reading/file.h"
#include "geometry/error.h"

namespace workbench::pdf {
namespace {

constexpr size_t kLargestStream = 1 << 30;
constexpr int kLongestSide = 1'000'000;

// A missing entry gives the fallback; one that is present but out of range throws.
int IntegerOr(const Object& object, int fallback, int least, int most) {
    return object ? object.Integer(least, most) : fallback;
}

std::string DecodeBase85(std::string_view text) {
    std::string bytes;
    uint64_t group = 0;
    int count = 0;
    for (const char c : text.substr(0, text.find('~'))) {
        if (IsBlank(c)) continue;
        if (c != 'z' && (c < '!' || c > 'u')) Damaged();
        if (c != 'z') group = group * 85 + (c - '!');
        if (c == 'z' || ++count == 5) bytes += BigEndian(group, 4), group = count = 0;
    }
    // A last group of n digits holds n - 1 bytes. Filling it up with the highest digit, 84, makes
    // up for the digits that were cut off: "5l" is 20 and 75, fills up to 1090685999, and its
    // first byte is 65, an "A".
    for (int i = count; i < 5; ++i) group = group * 85 + 84;
    return bytes + BigEndian(group, 4).substr(0, std::max(count - 1, 0));
}

std::string Unpredicted(std::string bytes, const Object& parameters) {
    constexpr int kNone = 1, kFromTheLeft = 2;
    const int predictor = IntegerOr(parameters["Predictor"], kNone, 1, 15),
              colours = IntegerOr(parameters["Colors"], 1, 1, 32),
              depth = IntegerOr(parameters["BitsPerComponent"], 8, 1, 16);
    const size_t rowSize =
        PackedSize(size_t(colours) * IntegerOr(parameters["Columns"], 1, 1, kLongestSide), depth);
    if (predictor == kNone) return bytes;
    if (predictor != kFromTheLeft) return UnfilterRows(bytes, rowSize, PackedSize(colours, depth));
    if (depth != 8) Refuse("a rare kind of compression", "save it again");
    // Works in place from left to right, so the byte that is added is already restored. With three
    // colours, the row 10 20 30 1 2 3 becomes 10 20 30 11 22 33.
    for (size_t i = 0; i < bytes.size(); ++i)
        if (i % rowSize >= size_t(colours)) bytes[i] = char(bytes[i] + bytes[i - colours]);
    return bytes;
}

std::string DecodeJpeg(std::string_view bytes) {
    Raster raster = ReadJpeg(bytes);
    // Here it is for the image's own keys to say whether CMYK is stored inverted.
    if (raster.mode == ImageMode::Cmyk)
        for (uint8_t& sample : raster.samples) sample ^= 0xFF;
    return std::string(AsBytes(raster.samples));
}

std::string DecodeFaxImage(std::string_view bytes, const Object& parameters, const Object& image) {
    // A missing K counts as 0 and is refused too; only a negative one, which means Group 4, goes
    // on.
    if (parameters["K"].NumberOr(0) >= 0)
        Refuse("a picture in Group 3 fax compression", "save it with another");
    std::string bits =
        DecodeFax(bytes, IntegerOr(parameters["Columns"], 1728, 1, kLongestSide),
                  image["Height"].Integer(1, kLongestSide), parameters["EncodedByteAlign"].IsTrue());
    if (!parameters["BlackIs1"].IsTrue())
        for (char& byte : bits) byte = char(~byte);
    return bits;
}

std::string Undo(const Object& filter, std::string_view bytes, const Object& parameters,
                 const Object& stream) {
    const auto is = [&](const char* name, const char* abbreviation) {
        return filter.IsName(name) || filter.IsName(abbreviation);
    };
    if (is("FlateDecode", "Fl")) return Unpredicted(Inflate(bytes, kLargestStream), parameters);
    // LZW data with another EarlyChange falls through to the refusal at the end.
    if (is("LZWDecode", "LZW") && parameters["EarlyChange"].NumberOr(1) == 1)
        return Unpredicted(DecodeLzw(bytes, kLargestStream), parameters);
    if (is("RunLengthDecode", "RL")) return UnpackBits(bytes, kLargestStream);
    if (is("ASCIIHexDecode", "AHx")) return DecodeHex(bytes);
    if (is("ASCII85Decode", "A85")) return DecodeBase85(bytes);
    if (is("DCTDecode", "DCT")) return DecodeJpeg(bytes);
    if (is("CCITTFaxDecode", "CCF")) return DecodeFaxImage(bytes, parameters, stream);
    Refuse("data compressed with " + filter.Text(), "save it with ZIP or JPEG compression");
}

}  // namespace

std::string Decoded(const Object& stream) {
    if (!stream.IsStream()) Damaged();
    std::string bytes = stream.Identity()->data;
    const std::vector<Object> filters = stream["Filter"].AsList(),
                              parameters = stream["DecodeParms"].AsList();
    // Where there are fewer parameters than filters, the rest get a null object, whose lookups
    // lead to the fallbacks.
    for (size_t i = 0; i < filters.size() && !bytes.empty(); ++i) {
        bytes = Undo(filters[i], bytes, i < parameters.size() ? parameters[i] : Object(), stream);
        if (bytes.size() >= kLargestStream) throw Error("the PDF is too large");
    }
    return bytes;
}

}  // namespace workbench::pdf
