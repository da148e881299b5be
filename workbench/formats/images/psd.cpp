// PSD counts light in every mode but black-and-white, and lays its merged image on white.
#include "formats/compression.h"
#include "formats/images/codecs.h"
#include "geometry/error.h"

namespace workbench {
namespace {

using namespace std::string_literals;

enum Mode { kBitmap = 0, kGrey = 1, kIndexed = 2, kRgb = 3, kCmyk = 4 };
enum Compression { kPlain = 0, kPackBits = 1 };
constexpr int kResolutionResource = 1005, kChannelKindsResource = 1077;
constexpr double kFixedOne = 65536;

// These are also the modes whose samples are inverted on the way in and out: CMYK because the
// raster counts ink where PSD counts light, black-and-white the other way round.
bool CountsInk(ImageMode mode) { return mode == ImageMode::Cmyk || mode == ImageMode::BlackAndWhite; }

// Empty when there is none.
std::string_view FindResource(std::string_view resources, int wanted) {
    for (ByteReader reader(resources); reader.Rest().starts_with("8BIM");) {
        reader.Take(4);
        const int id = reader.U16();
        // The name and its length byte fill an even number of bytes: after a length of 0 one byte
        // follows, after 4 five.
        reader.Take(reader.U8() | 1);
        const std::string_view body = reader.Take(reader.U32());
        if (id == wanted) return body;
        reader.Take(std::min(body.size() % 2, reader.Left()));
    }
    return {};
}

ImageMode ModeOf(int mode, int depth) {
    if (mode > kCmyk) throw Error("only bitmap, grey, indexed, RGB and CMYK PSD can be read");
    if (mode == kBitmap ? depth != 1 : depth != 8 && depth != 16)
        throw Error("only PSD of 8 or 16 bits a channel can be read");
    constexpr ImageMode kModes[] = {ImageMode::BlackAndWhite, ImageMode::Grey, ImageMode::Grey,
                                    ImageMode::Rgb, ImageMode::Cmyk};
    return kModes[mode];
}

// A count of layers below zero says that the first extra channel is opacity, and no saved selection.
bool HasOpacity(ByteReader layers) {
    // The reads must run in this order: the length of the layer part, then the count of layers,
    // which is looked for only when that length is not zero.
    return layers.Left() >= 6 && layers.U32() > 0 && int16_t(layers.U16()) < 0;
}

void ReadChannels(ByteReader data, int channels, int depth, Raster& raster) {
    const int compression = data.U16(), wanted = raster.Channels();
    // The other two are ZIP, with and without prediction.
    constexpr int kLastKnown = 3;
    if (compression > kLastKnown) throw Error("the PSD file is damaged");
    if (compression > kPackBits) throw Error("this kind of PSD compression cannot be read");
    // The sizes of all rows of all channels stand ahead of the first row, so the table is cut off
    // whole, including the channels that are not wanted; otherwise the rows would be read from the
    // wrong place.
    ByteReader sizes = data.Part(compression == kPackBits ? uint64_t(channels) * raster.height * 2 : 0);
    const size_t rowSize = PackedSize(raster.width, depth);
    for (int channel = 0; channel < wanted; ++channel) {
        for (int y = 0; y < raster.height; ++y) {
            const std::string bytes = compression == kPackBits ? UnpackBits(data.Take(sizes.U16()), rowSize)
                                                               : std::string(data.Take(rowSize));
            const std::string_view row = ByteReader(bytes).Take(rowSize);
            uint8_t* out = raster.Row(y) + channel;
            for (size_t x = 0; x < size_t(raster.width); ++x)
                out[x * wanted] = uint8_t(FullScale(SampleAt(row, x, depth), depth));
        }
    }
}

void LiftOffWhite(Raster& raster) {
    const int colours = raster.ColourChannels(), flip = CountsInk(raster.mode) ? 255 : 0;
    for (size_t at = 0; at < raster.samples.size(); at += raster.Channels()) {
        const int alpha = raster.alpha ? raster.samples[at + colours] : 255;
        for (uint8_t& sample : std::span(raster.samples).subspan(at, colours)) {
            // Undoes the blend of ChannelRow: 177 at opacity 128 gives 255 - 78 * 255 / 128 = 100.
            // At opacity 0 the colour is lost and the division impossible, so the sample stays.
            // The minimum catches colours darker than their opacity allows.
            if (alpha > 0 && alpha < 255) sample = uint8_t(255 - std::min(255, (255 - sample) * 255 / alpha));
            // Only now, since white was mixed in by the file's own count.
            sample ^= flip;
        }
    }
}

Palette ReadPalette(std::string_view planes) {
    Palette palette(256);
    ByteReader reader(planes);
    // All 256 reds come first, then the greens and the blues: byte 300 is the green of entry 44.
    for (int i = 0; i < 3 * 256; ++i) palette[i % 256][i / 256] = uint8_t(reader.U8());
    return palette;
}

// One channel's packed rows, and the size of each.
struct Channel {
    void Add(std::string_view row) {
        const std::string packed = PackBits(row);
        sizes += BigEndian(packed.size(), 2);
        rows += packed;
    }
    std::string sizes, rows;
};

std::string ChannelRow(const Raster& band, int y, int channel, bool onWhite) {
    const size_t channels = band.Channels();
    const bool colour = channel < band.ColourChannels();
    const int flip = colour && CountsInk(band.mode) ? 255 : 0;
    std::string row(band.width, '\0');
    const uint8_t* pixel = band.Row(y);
    for (char& sample : row) {
        const int value = pixel[channel] ^ flip;
        // 100 at opacity 128 becomes 255 - (155 * 128 + 127) / 255 = 177; the 127 rounds to the
        // nearest. The last channel is read as opacity, so onWhite needs a band that has it.
        sample = char(colour && onWhite ? 255 - ((255 - value) * pixel[channels - 1] + 127) / 255 : value);
        pixel += channels;
    }
    return row;
}

std::string Sized(const std::string& body) { return BigEndian(body.size(), 4) + body; }

// Only a layer can be transparent in an editor.
std::string LayerSection(const RasterFormat& format, const std::vector<Channel>& channels) {
    // One layer, counted as -1 so that HasOpacity finds the sign, then its top and left at 0, its
    // bottom and right, and its number of channels.
    std::string record = BigEndian(-1, 2) + BigEndian(0, 8) + BigEndian(format.height, 4) +
                         BigEndian(format.width, 4) + BigEndian(channels.size(), 2),
                data;
    for (int i = 0; i < int(channels.size()); ++i) {
        const std::string bytes = BigEndian(kPackBits, 2) + channels[i].sizes + channels[i].rows;
        // Each channel is listed with its number, -1 for opacity, and the size of its bytes, which
        // follow after the whole record in the same order.
        record += BigEndian(i < format.ColourChannels() ? i : -1, 2) + BigEndian(bytes.size(), 4);
        data += bytes;
    }
    // The suffix keeps the zero bytes in the literal. The name's length byte and 7 characters make
    // 8 bytes, which need no padding to a multiple of 4.
    record += "8BIMnorm\xFF\0\0\0"s + Sized(BigEndian(0, 8) + "\7Layer 1") + data;
    record.append(record.size() % 2, '\0');
    return Sized(record) + BigEndian(0, 4);
}

std::string Header(const RasterFormat& format) {
    const bool bits = format.mode == ImageMode::BlackAndWhite;
    const Mode mode = format.mode == ImageMode::Cmyk  ? kCmyk
                      : format.mode == ImageMode::Rgb ? kRgb
                      : bits                          ? kBitmap
                                                      : kGrey;
    const auto density = [](double dpi) { return BigEndian(std::llround(dpi * kFixedOne), 4) + "\0\1\0\2"s; };
    return "8BPS\0\1"s + BigEndian(0, 6) + BigEndian(format.Channels(), 2) + BigEndian(format.height, 4) +
           BigEndian(format.width, 4) + BigEndian(bits ? 1 : 8, 2) + BigEndian(mode, 2) + Sized("") +
           Sized("8BIM" + BigEndian(kResolutionResource, 2) + BigEndian(0, 2) +
                 Sized(density(format.resolution.x) + density(format.resolution.y)));
}

}  // namespace

void RefuseSpotChannels(std::string_view resources) {
    constexpr size_t kFirstKind = 16, kEntrySize = 13;
    constexpr char kSpot = 2;
    const std::string_view kinds = FindResource(resources, kChannelKindsResource);
    // Looks at bytes 16, 29, 42 and so on; without the resource the view is empty and nothing is
    // refused.
    for (size_t at = kFirstKind; at < kinds.size(); at += kEntrySize)
        if (kinds[at] == kSpot)
            throw Error("the picture has a spot channel, which would be lost; merge it first");
}

void ReadPsdResolution(std::string_view resources, Raster& raster) {
    const ByteReader density(FindResource(resources, kResolutionResource));
    // Each axis takes 8 bytes, with the value in the first 4. Without the resource the raster
    // keeps the 72 dpi of its format.
    if (density.Left() > 0)
        raster.SetResolution(density.From(0).U32() / kFixedOne, density.From(8).U32() / kFixedOne);
}

Raster ReadPsd(std::string_view bytes) {
    ByteReader file = ByteReader(bytes).From(4);
    if (file.U16() != 1) throw Error("the large-document form of PSD cannot be read");
    file.Take(6);
    const int channels = file.U16(), height = int(file.U32()), width = int(file.U32()), depth = file.U16(),
              mode = file.U16();
    const std::string_view palette = file.Take(file.U32()), resources = file.Take(file.U32());
    RefuseSpotChannels(resources);
    RasterFormat format{ModeOf(mode, depth), false, width, height};
    // HasOpacity must stay on the left: its argument moves the reader past the layer section,
    // which has to happen even when there are no extra channels.
    format.alpha = HasOpacity(file.Part(file.U32())) && channels > format.ColourChannels();
    if (channels < format.Channels()) throw Error("the PSD file is damaged");

    Raster raster = Raster::Blank(format, bytes.size());
    ReadChannels(file, channels, depth, raster);
    if (mode == kIndexed) ApplyPalette(raster, ReadPalette(palette));
    // Indices are no amounts of light, so an indexed picture is neither unblended nor inverted.
    if (mode != kIndexed) LiftOffWhite(raster);
    ReadPsdResolution(resources, raster);
    return raster;
}

void WritePsd(std::ostream& out, const RasterStream& picture) {
    constexpr int kLongestSide = 30000;
    if (std::max(picture.width, picture.height) > kLongestSide)
        throw Error("a PSD picture cannot be more than 30000 pixels across");
    const bool bits = picture.mode == ImageMode::BlackAndWhite;
    // Everything is packed in memory first, because the sizes of all rows go out before the first
    // row. The merged image lies on white; the layer keeps the colours unblended.
    std::vector<Channel> merged(picture.Channels()), layer(picture.alpha ? picture.Channels() : 0);
    picture.forEachBand([&](const Raster& band) {
        for (int y = 0; y < band.height; ++y) {
            for (int i = 0; i < band.Channels(); ++i) {
                const std::string row = ChannelRow(band, y, i, band.alpha);
                merged[i].Add(bits ? PackedBits(row) : row);
                if (band.alpha) layer[i].Add(ChannelRow(band, y, i, false));
            }
        }
    });
    out << Header(picture) << Sized(picture.alpha ? LayerSection(picture, layer) : "")
        << BigEndian(kPackBits, 2);
    for (const Channel& channel : merged) out << channel.sizes;
    for (const Channel& channel : merged) out << channel.rows;
}

}  // namespace workbench
