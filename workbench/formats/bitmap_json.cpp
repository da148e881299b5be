/*
 * Reads and writes the picture, crop path and frame of a bitmap. Its pixels come from a linked
 * file, from samples packed with zlib and base64, from a single colour, or by number from a
 * picture read earlier. The tables of pictures are shared by all shapes of one reading or writing:
 * numbers follow the order of first use, so reading must meet the shapes in the order in which
 * they were written.
 */
#include "formats/bitmap_json.h"

#include <zlib.h>

#include <boost/beast/core/detail/base64.hpp>

#include "formats/files.h"
#include "formats/path_text.h"

namespace workbench {
namespace {

namespace base64 = boost::beast::detail::base64;

// Goes with kModes place by place: a word's index is also its mode's index, in both directions.
// Add to both or to neither.
constexpr std::string_view kModeWords[] = {"blackAndWhite", "grey", "rgb", "cmyk", "duotone"};
constexpr ImageMode kModes[] = {ImageMode::BlackAndWhite, ImageMode::Grey, ImageMode::Rgb, ImageMode::Cmyk,
                                ImageMode::Duotone};

std::string Pack(const std::vector<uint8_t>& bytes) {
    // The largest size the result can have; compress2 then replaces it with the real one, which
    // the base64 step uses.
    uLongf size = compressBound(bytes.size());
    std::vector<uint8_t> deflated(size);
    if (compress2(deflated.data(), &size, bytes.data(), bytes.size(), Z_BEST_SPEED) != Z_OK)
        throw Error("cannot compress a picture");
    std::string text(base64::encoded_size(size), '\0');
    base64::encode(text.data(), deflated.data(), size);
    return text;
}

// Into bytes that already have their size.
void Unpack(const Field& field, std::vector<uint8_t>& bytes) {
    const std::string& text = field.Text();
    // Base64 gives three bytes for four characters, so this is more than enough room.
    std::vector<uint8_t> deflated(text.size() + 3);
    const size_t deflatedSize = base64::decode(deflated.data(), text.data(), text.size()).first;
    uLongf size = bytes.size();
    // The size goes in as the room there is and comes back as the bytes written. Too much data
    // makes uncompress fail, and too little shows in the comparison, so only an exact fit passes.
    if (uncompress(bytes.data(), &size, deflated.data(), deflatedSize) != Z_OK || size != bytes.size())
        field.Refuse("the pixels are damaged");
}

void Paint(Pixels& pixels, const Colour& colour) {
    const std::array channels = (pixels.mode == ImageMode::Cmyk  ? colour.ToCmyk()
                                 : pixels.mode == ImageMode::Rgb ? colour.ToRgb()
                                                                 : colour.ToGrey())
                                    .channels;
    for (size_t i = 0; i < pixels.samples.size(); ++i) {
        // Samples lie pixel by pixel, so the channels repeat: with four of them, sample 5 is
        // channel 1 of the second pixel.
        const int value = channels[i % pixels.Channels()];
        // Ink percentages are stretched to 0 to 255 and rounded: 50 gives (12750 + 50) / 100 =
        // 128. For black and white, whole-number division makes a threshold: 127 / 128 is 0, while
        // 200 / 128 is 1 and gives 255.
        pixels.samples[i] = uint8_t(pixels.mode == ImageMode::Cmyk            ? (value * 255 + 50) / 100
                                    : pixels.mode == ImageMode::BlackAndWhite ? value / 128 * 255
                                                                              : value);
    }
}

Pixels ReadPixels(Fields fields, KnownPictures& known) {
    constexpr int kLongestSide = 100'000;
    constexpr int64_t kMostFlatPixels = 400'000'000;
    const ImageMode mode = kModes[fields["mode"].Word(kModeWords)];
    const int width = fields["width"].Integer(1, kLongestSide),
              height = fields["height"].Integer(1, kLongestSide);
    const auto colour = fields.Optional("colour");
    // A few characters of text can ask for a huge picture here, so the pixels are added up over
    // all pictures of one colour and checked before room is made for them. The product needs 64
    // bits, as two sides of 100,000 give 10,000,000,000.
    if (colour && (known.flatPixels += int64_t(width) * height) > kMostFlatPixels)
        fields.Refuse("the pictures of one colour have too many pixels");
    Pixels pixels = fields.Checked([&] { return Pixels(mode, width, height); });
    if (colour)
        Paint(pixels, colour->Parsed(Colour::Parse));
    else
        Unpack(fields["samples"], pixels.samples);
    if (const auto alpha = fields.Optional("alpha")) {
        // One value per pixel. The size has to be set first, since Unpack checks against it.
        pixels.alpha.resize(pixels.Count());
        Unpack(*alpha, pixels.alpha);
    }
    if (mode == ImageMode::Duotone)
        fields["inks"].ForEach([&](const Field& ink) { pixels.inks.push_back(ink.Parsed(Colour::Parse)); });
    fields.Finish();
    return pixels;
}

Json WritePixels(const Pixels& pixels) {
    // The mode's place in kModes picks its word, so a mode missing there would index beyond the
    // end of the words.
    Json json{{"mode", kModeWords[std::ranges::find(kModes, pixels.mode) - kModes]},
              {"width", pixels.width},
              {"height", pixels.height},
              {"samples", Pack(pixels.samples)}};
    if (!pixels.alpha.empty()) json["alpha"] = Pack(pixels.alpha);
    // Written even when there are no inks, because ReadPixels asks for this key with every
    // duotone.
    if (pixels.mode == ImageMode::Duotone) json["inks"] = Json::array();
    for (const Colour& ink : pixels.inks) json["inks"].push_back(ink.Text());
    return json;
}

const Picture& ReadLinkedPicture(const Field& file, const ShapeReading& reading) {
    // Makes an empty entry on first use; later shapes that name the file in the same words get the
    // same pixels. If parsing fails, the entry stays empty and the next use tries again.
    Picture& picture = reading.pictures->byFile[file.Text()];
    const std::string path = FromPath(ToPath(reading.folder) / ToPath(file.Text()));
    if (!picture.pixels) picture = file.Checked([&] { return ParseFile(path, ParsePicture); });
    return picture;
}

// A file that is given no size has its own.
Box ReadFrame(Fields& fields, const ShapeReading& reading) {
    const auto file = fields.Optional("file");
    // A stated width means that the whole box is stated. Otherwise only the corner is read, and
    // the size comes from the linked picture.
    if (!file || fields.Optional("width")) return ReadBox(fields);
    const Point corner = ReadCorner(fields);
    return Box::Between(corner, corner + ReadLinkedPicture(*file, reading).size);
}

// A picture is written where it is first used; after that its number stands for it.
std::shared_ptr<const Pixels> ReadPicture(Fields& fields, const ShapeReading& reading) {
    if (const auto file = fields.Optional("file")) return ReadLinkedPicture(*file, reading).pixels;
    const Field pixels = fields["pixels"];
    auto& pictures = reading.pictures->numbered;
    // Only pictures read before this one have a number. The size is made an int before 1 is taken
    // off, so that with none yet the upper limit is -1 and not a huge number.
    if (pixels.Value().is_number()) return pictures[pixels.Integer(0, int(pictures.size()) - 1)];
    // The pixels are read before the list grows, so a picture that fails takes up no number.
    return pictures.emplace_back(std::make_shared<Pixels>(ReadPixels(Fields(pixels), *reading.pictures)));
}

}  // namespace

std::shared_ptr<const Body> ReadBitmap(Fields& fields, const ShapeReading& reading) {
    const auto pixels = ReadPicture(fields, reading);
    const Box frame = ReadFrame(fields, reading);
    const auto body = fields.Checked([&] { return std::make_shared<BitmapBody>(pixels, frame); });
    // Without this key, the body keeps the path it was constructed with.
    if (const auto crop = fields.Optional("path")) body->path = crop->Parsed(ParsePath);
    return body;
}

void WriteBitmap(Json& json, const BitmapBody& bitmap, ShapeWriting& writing) {
    // Pictures are told apart by the address of their pixels, so bitmaps that share them write
    // them once. The size is taken before the insertion: the first picture gets 0, the next new
    // one 1. A picture already known keeps its number, and `first` is false.
    const auto [picture, first] = writing.pictures.try_emplace(bitmap.pixels.get(), writing.pictures.size());
    json["pixels"] = first ? WritePixels(*bitmap.pixels) : Json(picture->second);
    json["path"] = PathText(bitmap.path);
    WriteBox(json, bitmap.frame);
}

}  // namespace workbench
