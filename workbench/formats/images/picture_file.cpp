/*
 * Recognises a picture by its leading bytes, hands it to the matching codec and turns the raster
 * that comes back into a bitmap's pixels with a size in millimetres. One table serves recognition,
 * naming and reading, so these cannot disagree. Writing runs the other way: the kind picks a
 * codec, which draws the bands from the stream. ToPixels takes such a stream too, so a raster that
 * was read goes through it as a single band.
 */
#include "formats/images/picture_file.h"

#include "formats/files.h"
#include "formats/images/codecs.h"

namespace workbench {
namespace {

using namespace std::string_view_literals;

struct Reader {
    std::string_view signature;
    Raster (*read)(std::string_view file);
    std::string_view format;
};

constexpr Reader kReaders[] = {
    {"\xFF\xD8\xFF", ReadJpeg, "JPEG"}, {"\x89PNG", ReadPng, "PNG"},   {"BM", ReadBmp, "BMP"},
    {"8BPS", ReadPsd, "PSD"},           {"II*\0"sv, ReadTiff, "TIFF"}, {"MM\0*"sv, ReadTiff, "TIFF"}};

const Reader* ReaderFor(std::string_view file) {
    for (const Reader& reader : kReaders)
        if (file.starts_with(reader.signature)) return &reader;
    return nullptr;
}

}  // namespace

bool IsPicture(std::string_view file) { return ReaderFor(file); }

std::string_view PictureFormat(std::string_view file) {
    const Reader* reader = ReaderFor(file);
    return reader ? reader->format : "";
}

Picture ParsePicture(std::string_view file) {
    const Reader* reader = ReaderFor(file);
    if (!reader) throw Error("this is no JPEG, BMP, PNG, TIFF or PSD picture");
    const Raster raster = reader->read(file);
    // The whole raster is passed as one band. Dots over dots per inch give inches: 600 dots at 300
    // dpi are 2 inches, so 50.8 mm.
    return {std::make_shared<Pixels>(ToPixels({raster, [&](const auto& take) { take(raster); }})),
            {raster.width * kInch / raster.resolution.x, raster.height * kInch / raster.resolution.y}};
}

void WritePicture(const std::string& path, PictureKind kind, const RasterStream& picture) {
    // In the order of PictureKind, whose value is the index.
    constexpr void (*kWriters[])(std::ostream&, const RasterStream&) = {WriteJpeg, WritePng, WritePsd,
                                                                        WriteTiff};
    WriteWholeFile(path, [&](std::ostream& file) { kWriters[int(kind)](file, picture); });
}

Pixels ToPixels(const RasterStream& picture) {
    Pixels pixels(picture.mode, picture.width, picture.height);
    pixels.alpha.resize(picture.alpha ? pixels.Count() : 0);
    // Both pointers run on from band to band, so the bands must come top to bottom and add up to
    // the picture's height.
    uint8_t *colour = pixels.samples.data(), *alpha = pixels.alpha.data();
    const size_t colours = pixels.Channels();
    picture.forEachBand([&](const Raster& band) {
        const uint8_t *in = band.Row(0), *end = band.Row(band.height);
        if (!band.alpha) colour = std::copy(in, end, colour);
        while (band.alpha && in != end) {
            for (size_t i = 0; i < colours; ++i) *colour++ = *in++;
            *alpha++ = *in++;
        }
    });
    if (std::ranges::count(pixels.alpha, 255) == std::ssize(pixels.alpha))
        pixels.alpha = std::vector<uint8_t>();
    return pixels;
}

}  // namespace workbench
