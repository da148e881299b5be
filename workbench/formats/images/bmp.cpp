/*
 * Decodes a BMP file held in memory into a Raster. The header is parsed first and decides the
 * rest: depths and compressions that cannot be decoded are refused, then either packed rows or
 * byte runs fill a blank raster. Up to 8 bits a pixel, the raster first holds palette indices in
 * its grey channel, and the palette is applied after the last pixel.
 */
#include <bit>

#include "formats/images/codecs.h"
#include "geometry/error.h"

namespace workbench {
namespace {

constexpr uint32_t kFileHeaderSize = 14, kOldHeaderSize = 12, kHeaderSizeWithAlpha = 56;
constexpr uint32_t kPlain = 0, kRunsOfBytes = 1, kMasked = 3;

struct Header {
    explicit Header(ByteReader file) {
        pixelsAt = file.From(10).U32();
        ByteReader fields = file.From(kFileHeaderSize);
        size = fields.U32();
        const bool old = size == kOldHeaderSize;
        width = int(fields.Number(old ? 2 : 4));
        // A negative count means that the rows run from the top down: -100 gives a height of 100
        // and topFirst. With 64 bits, std::abs is defined for -2147483648 too.
        const int64_t rows = int(fields.Number(old ? 2 : 4));
        height = int(std::abs(rows)), topFirst = rows < 0;
        fields.U16();
        depth = fields.U16();
        // The old header ends here, so the defaults below stand: no compression, no colour count,
        // masks of 8 bits.
        if (old) return;
        compression = fields.U32();
        fields.U32();
        dotsPerMetre = {double(fields.U32()), double(fields.U32())};
        colours = fields.U32();
        fields.U32();
        // 5 bits a colour, unless the masks read next replace them.
        if (depth == 16) masks = {0x7C00, 0x03E0, 0x001F};
        // The fields so far fill 40 bytes, so the masks come next, whether a longer header holds
        // them or they follow a short one. A braced list is evaluated left to right, which keeps
        // these reads in order.
        if (compression == kMasked)
            masks = {fields.U32(), fields.U32(), fields.U32(),
                     size >= kHeaderSizeWithAlpha ? fields.U32() : 0};
    }

    uint32_t pixelsAt, size, compression = kPlain, colours = 0;
    int width, height, depth;
    bool topFirst;
    Point dotsPerMetre;
    // Red, green, blue and opacity.
    std::array<uint32_t, 4> masks = {0xFF0000, 0x00FF00, 0x0000FF};
};

Palette ReadPalette(ByteReader entries, const Header& header) {
    const uint32_t most = 1 << header.depth;
    // A count of zero means a full palette, such as 16 entries at 4 bits.
    Palette palette(header.colours ? std::min(header.colours, most) : most);
    for (auto& entry : palette) {
        const uint32_t colour = entries.Number(header.size == kOldHeaderSize ? 3 : 4);
        entry = {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)};
    }
    return palette;
}

void ReadRows(ByteReader data, const Header& header, Raster& raster) {
    const int channels = raster.Channels();
    for (int y = 0; y < raster.height; ++y) {
        // Rows are padded to 4 bytes: three pixels of 24 bits fill 9 bytes and take 12.
        ByteReader row = data.Part((PackedSize(raster.width, header.depth) + 3) / 4 * 4);
        uint8_t* out = raster.Row(header.topFirst ? y : raster.height - 1 - y);
        for (int x = 0; x < raster.width; ++x) {
            if (header.depth <= 8) {
                *out++ = uint8_t(SampleAt(row.Rest(), x, header.depth));
                continue;
            }
            // 64 bits leave room for the product with 255 under the highest mask. Dividing by the
            // mask also undoes its shift: 16 under 0x001F gives (16 * 255 + 15) / 31 = 132.
            const uint64_t pixel = row.Number(header.depth / 8);
            for (const uint32_t mask : std::span(header.masks).first(channels))
                *out++ = uint8_t(mask ? ((pixel & mask) * 255 + mask / 2) / mask : 0);
        }
    }
}

void ReadRuns(ByteReader data, Raster& raster) {
    constexpr int kEndOfRow = 0, kEndOfPicture = 1, kSkip = 2;
    int64_t x = 0, y = raster.height - 1;
    const auto put = [&](uint8_t index) {
        // Pixels past the right edge are dropped, so an overlong run cannot spill into another
        // row.
        if (x < raster.width) raster.Row(int(y))[x++] = index;
    };
    while (y >= 0) {
        const int count = data.U8(), code = data.U8();
        for (int i = 0; i < count; ++i) put(uint8_t(code));
        if (count > 0) continue;
        switch (code) {
            case kEndOfRow: x = 0, --y; break;
            case kEndOfPicture: return;
            case kSkip: x += data.U8(), y -= data.U8(); break;
            // Literal indices are padded to an even number of bytes: a code of 3 takes 4 and uses
            // 3.
            default: std::ranges::for_each(data.Take(code + code % 2).substr(0, code), put);
        }
    }
}

}  // namespace

Raster ReadBmp(std::string_view bytes) {
    const ByteReader file(bytes, ByteOrder::LittleEndian);
    const Header header(file);
    const bool indexed = header.depth <= 8, runs = header.compression == kRunsOfBytes && header.depth == 8;
    // Lets through 1, 2, 4, 8, 16, 24 and 32; zero has no single bit and fails as well.
    if (header.depth > 32 || (header.depth != 24 && !std::has_single_bit(unsigned(header.depth))))
        throw Error("the BMP file is damaged");
    // Beyond these numbers no program writes a BMP.
    constexpr uint32_t kLastKnown = 6, kFirstCmyk = 11, kLastCmyk = 13;
    if (header.compression > kLastKnown &&
        (header.compression < kFirstCmyk || header.compression > kLastCmyk))
        throw Error("the BMP file is damaged");
    if (header.compression != kPlain && header.compression != kMasked && !runs)
        throw Error("this kind of BMP compression cannot be read; save the picture without it");

    Raster raster = Raster::Blank({indexed ? ImageMode::Grey : ImageMode::Rgb,
                                   !indexed && header.masks[3] != 0, header.width, header.height},
                                  bytes.size());
    if (runs)
        ReadRuns(file.From(header.pixelsAt), raster);
    else
        ReadRows(file.From(header.pixelsAt), header, raster);
    // The sum is made in 64 bits, as a huge header size would wrap round in 32.
    if (indexed)
        ApplyPalette(raster, ReadPalette(file.From(uint64_t(header.size) + kFileHeaderSize), header));
    raster.SetResolution(header.dotsPerMetre.x * 0.0254, header.dotsPerMetre.y * 0.0254);
    return raster;
}

}  // namespace workbench
