/*
 * Reads and writes PNG on top of zlib. Reading gathers the chunks by type, takes the layout from
 * the header, inflates the joined data and spreads each pass over the raster; a palette is applied
 * after that, because until then the raster holds indices. Writing emits the header and
 * resolution, then compresses the bands as they come, with the row above carried from one band to
 * the next.
 */
#include <zlib.h>

#include <map>

#include "formats/compression.h"
#include "formats/images/codecs.h"
#include "geometry/error.h"

namespace workbench {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr double kInchesInAMetre = 1 / 0.0254;
// The bits of the colour type.
constexpr int kIndexed = 1, kColoured = 2, kWithAlpha = 4;

// The pixels that one pass of an interlaced picture brings.
struct Pass {
    // Rounds up, and gives 0 where the pass starts beyond the edge: with left 4 and step 8, a
    // width of 4 gives 7 / 8 = 0 and a width of 5 gives 8 / 8 = 1.
    int Across(int width) const { return (width - left + stepX - 1) / stepX; }
    int Down(int height) const { return (height - top + stepY - 1) / stepY; }
    int left, top, stepX, stepY;
};
constexpr Pass kWhole[] = {{0, 0, 1, 1}};
constexpr Pass kInterlaced[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

uint32_t Checksum(std::string_view bytes) {
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

std::string Chunk(std::string_view type, std::string_view body) {
    const std::string checked = std::string(type).append(body);
    return BigEndian(body.size(), 4) + checked + BigEndian(Checksum(checked), 4);
}

// The bodies of each type, joined.
std::map<std::string_view, std::string> ReadChunks(ByteReader file) {
    // The keys are views into the file's bytes, which must outlive the map.
    std::map<std::string_view, std::string> chunks;
    for (file.Take(kSignature.size()); !chunks.contains("IEND");) {
        // The length leaves out the type's 4 bytes, which the checksum covers; 64 bits keep the
        // sum from wrapping.
        const std::string_view checked = file.Take(uint64_t(file.U32()) + 4);
        if (file.U32() != Checksum(checked)) throw Error("the PNG file is damaged");
        chunks[checked.substr(0, 4)] += checked.substr(4);
    }
    return chunks;
}

struct Layout {
    bool Indexed() const { return type & kIndexed; }
    // Type 2 gives 3, type 6 gives 4 and type 4 gives 2; type 3 has the colour bit too, but its
    // one sample is an index.
    int Channels() const { return (type & kColoured && !Indexed() ? 3 : 1) + bool(type & kWithAlpha); }
    size_t RowSize(int pixels) const { return PackedSize(size_t(pixels) * Channels(), depth); }

    // Without an alpha channel, opacity comes from the palette, or one colour stands for none.
    uint8_t Opacity(std::string_view row, size_t x) const {
        const size_t channels = Channels(), first = SampleAt(row, x * channels, depth);
        if (Indexed()) return first < clear.size() ? clear[first] : 255;
        // SampleAt would give only the upper byte, so colours that differ in the lower one would
        // vanish as well; here all bytes are compared.
        if (depth == 16) return row.substr(x * channels * 2, channels * 2) == clear ? 0 : 255;
        for (size_t i = 0; i < channels; ++i)
            if (2 * i + 1 >= clear.size() ||
                SampleAt(row, x * channels + i, depth) != uint8_t(clear[2 * i + 1]))
                return 255;
        return 0;
    }

    int depth, type;
    std::string clear;
};

void ReadPass(ByteReader& data, const Layout& layout, const Pass& pass, Raster& raster) {
    const int across = pass.Across(raster.width), down = pass.Down(raster.height),
              channels = layout.Channels();
    // An empty pass has no rows in the data, not even their filter bytes.
    if (across == 0) return;
    const size_t rowSize = layout.RowSize(across);
    // A byte ahead of each row names its filter, hence the + 1. Filters look back one whole pixel,
    // and at least one byte: RowSize(1) is 3 for 8-bit RGB and 1 for 1-bit grey.
    const std::string rows = UnfilterRows(data.Take((rowSize + 1) * down), rowSize, layout.RowSize(1));
    for (int y = 0; y < down; ++y) {
        const std::string_view row = std::string_view(rows).substr(y * rowSize, rowSize);
        for (size_t x = 0; x < size_t(across); ++x) {
            uint8_t* pixel =
                raster.Row(pass.top + y * pass.stepY) + (pass.left + x * pass.stepX) * raster.Channels();
            for (int i = 0; i < channels; ++i) {
                const int sample = SampleAt(row, x * channels + i, layout.depth);
                // An index must stay as it is: stretched from 4 bits, entry 1 would become 17.
                pixel[i] = uint8_t(layout.Indexed() ? sample : FullScale(sample, layout.depth));
            }
            if (channels < raster.Channels()) pixel[channels] = layout.Opacity(row, x);
        }
    }
}

Palette ReadPalette(ByteReader entries) {
    Palette palette(entries.Left() / 3);
    for (auto& entry : palette)
        for (uint8_t& sample : entry) sample = uint8_t(entries.U8());
    return palette;
}

}  // namespace

Raster ReadPng(std::string_view file) {
    auto chunks = ReadChunks(ByteReader(file));
    ByteReader header(chunks["IHDR"]);
    RasterFormat format{.width = int(header.U32()), .height = int(header.U32())};
    const Layout layout{header.U8(), header.U8(), chunks["tRNS"]};
    // Lets through depths 1, 2, 4, 8 and 16, and refuses types 1 and 5, which have the index bit
    // without being 3.
    if (layout.depth == 0 || 16 % layout.depth != 0 || layout.type > 6 ||
        (layout.Indexed() && layout.type != 3))
        throw Error("the PNG file is damaged");
    format.mode = layout.Channels() >= 3 ? ImageMode::Rgb
                  : layout.depth > 1     ? ImageMode::Grey
                                         : ImageMode::BlackAndWhite;
    format.alpha = layout.type & kWithAlpha || !layout.clear.empty();
    Raster raster = Raster::Blank(format, file.size());

    const std::span<const Pass> passes = header.From(12).U8() ? std::span<const Pass>(kInterlaced) : kWhole;
    size_t size = 0;
    for (const Pass& pass : passes)
        size += (layout.RowSize(pass.Across(format.width)) + 1) * pass.Down(format.height);
    const std::string filtered = Inflate(chunks["IDAT"], size);
    ByteReader data(filtered);
    for (const Pass& pass : passes) ReadPass(data, layout, pass, raster);

    if (layout.Indexed()) ApplyPalette(raster, ReadPalette(ByteReader(chunks["PLTE"])));
    if (ByteReader density(chunks["pHYs"]); density.Left() > 0) {
        const double x = density.U32(), y = density.U32();
        // Unit 1 is the metre; with any other the raster keeps its default resolution. 2835 dots a
        // metre are 72.009 dpi, which SetResolution tidies to 72.
        if (density.U8() == 1) raster.SetResolution(x / kInchesInAMetre, y / kInchesInAMetre);
    }
    return raster;
}

void WritePng(std::ostream& out, const RasterStream& picture) {
    if (picture.mode == ImageMode::Cmyk) throw Error("a PNG picture cannot be CMYK");
    const bool bits = picture.mode == ImageMode::BlackAndWhite && !picture.alpha;
    const int type = (picture.mode == ImageMode::Rgb ? kColoured : 0) | (picture.alpha ? kWithAlpha : 0);
    const auto density = [](double dpi) { return BigEndian(std::lround(dpi * kInchesInAMetre), 4); };
    out << kSignature
        << Chunk("IHDR", BigEndian(picture.width, 4) + BigEndian(picture.height, 4) + char(bits ? 1 : 8) +
                             char(type) + BigEndian(0, 3))
        << Chunk("pHYs", density(picture.resolution.x) + density(picture.resolution.y) + '\1');

    constexpr char kAgainstRowAbove = 2;
    Deflater deflater;
    std::string above(picture.RowSize(), '\0');
    picture.forEachBand([&](const Raster& band) {
        std::string rows;
        for (int y = 0; y < band.height; ++y) {
            std::string row(AsBytes({band.Row(y), band.RowSize()}));
            if (bits) row = PackedBits(row);
            // `above` briefly holds the differences, modulo 256: 5 below 10 is stored as 251. It
            // then takes the plain row, as the next one is compared with that and not with the
            // differences.
            for (size_t i = 0; i < row.size(); ++i) above[i] = char(row[i] - above[i]);
            rows.append(1, kAgainstRowAbove).append(above, 0, row.size());
            above = std::move(row);
        }
        if (const std::string data = deflater.Add(rows); !data.empty()) out << Chunk("IDAT", data);
    });
    out << Chunk("IDAT", deflater.Finish()) << Chunk("IEND", "");
}

}  // namespace workbench
