/*
 * Reads TIFF of either byte order and writes it with the high byte first. Reading goes through
 * Directory, which maps tags to undecoded entries; ReadFormat checks them, Pieces decodes strips
 * or tiles into the raster, and ReadTiff then applies palette, opacity and polarity. Writing sends
 * each strip out as soon as it is compressed and notes its offset and size, so the directory comes
 * last and its own offset is patched into the header, for which the stream must be seekable.
 */
#include <map>

#include "formats/compression.h"
#include "formats/fax.h"
#include "formats/images/codecs.h"
#include "geometry/error.h"

namespace workbench {
namespace {

enum Tag {
    kWidth = 256,
    kHeight = 257,
    kDepth = 258,
    kCompression = 259,
    kPhotometric = 262,
    kFillOrder = 266,
    kStripOffsets = 273,
    kSamples = 277,
    kRowsPerStrip = 278,
    kStripSizes = 279,
    kResolutionX = 282,
    kResolutionY = 283,
    kPlanar = 284,
    kResolutionUnit = 296,
    kPredictor = 317,
    kColourMap = 320,
    kTileWidth = 322,
    kTileHeight = 323,
    kTileOffsets = 324,
    kTileSizes = 325,
    kExtraSamples = 338,
    kSampleFormat = 339,
    kResources = 34377,
};
enum Type { kByte = 1, kShort = 3, kLong = 4, kFraction = 5, kUndefined = 7 };
enum Compression { kPlain = 1, kFax = 4, kLzw = 5, kDeflate = 8, kPackBits = 32773, kOldDeflate = 32946 };
enum Photometric { kWhiteIsZero = 0, kBlackIsZero = 1, kRgb = 2, kIndexed = 3, kInks = 5 };
enum Extra { kPremultipliedAlpha = 1, kAlpha = 2 };
enum Unit { kPerInch = 2, kPerCentimetre = 3 };

using Numbers = std::vector<uint32_t>;

// Of one number; a fraction is two.
int SizeOf(int type) { return type == kByte || type == kUndefined ? 1 : type == kShort ? 2 : 4; }

// An entry is its type, its count and 4 bytes that hold the values or their offset. These are
// decoded only when a tag is asked for, so the file's bytes must outlive the object.
class Directory {
public:
    explicit Directory(std::string_view bytes)
        : littleEndian(bytes.starts_with("II")),
          file(bytes, littleEndian ? ByteOrder::LittleEndian : ByteOrder::BigEndian) {
        ByteReader entries = file.From(file.From(4).U32());
        for (int count = entries.U16(); count > 0; --count) {
            const int tag = entries.U16();
            entries_.emplace(tag, entries.Part(10));
        }
    }

    bool Has(Tag tag) const { return entries_.contains(tag); }
    Numbers All(Tag tag) const {
        if (!Has(tag)) return {};
        ByteReader entry = entries_.at(tag);
        const int type = entry.U16();
        // In 64 bits, since a count near 2^32 times 8 would wrap to a small size.
        const uint64_t size = uint64_t(entry.U32()) * (type == kFraction ? 2 : 1) * SizeOf(type);
        // Up to 4 bytes stand in the entry itself: one short does, while three shorts take 6 bytes
        // and lie at the offset.
        ByteReader values = (size > 4 ? file.From(entry.U32()) : entry).Part(size);
        Numbers numbers;
        while (values.Left() > 0) numbers.push_back(values.Number(SizeOf(type)));
        return numbers;
    }
    int One(Tag tag, int fallback = 0) const {
        const Numbers numbers = All(tag);
        return numbers.empty() ? fallback : int(std::min<uint32_t>(numbers[0], INT32_MAX));
    }
    double Fraction(Tag tag) const {
        const Numbers parts = All(tag);
        // 0 stands for a missing fraction or one over zero; SetResolution then ignores it.
        return parts.size() == 2 && parts[1] > 0 ? double(parts[0]) / parts[1] : 0;
    }

    // Must be declared before `file`, whose initialiser uses it.
    const bool littleEndian;
    const ByteReader file;

private:
    std::map<int, ByteReader> entries_;
};

RasterFormat ReadFormat(const Directory& tags) {
    const int photometric = tags.One(kPhotometric), depth = tags.One(kDepth, 1),
              extra = tags.One(kExtraSamples);
    if (photometric > kIndexed && photometric != kInks)
        throw Error("only grey, indexed, RGB and CMYK TIFF can be read; convert the picture to one of those");
    if (depth == 0 || 16 % depth != 0 || tags.One(kSampleFormat, 1) != 1 || tags.One(kFillOrder, 1) != 1)
        throw Error("only TIFF of up to 16 bits a sample, in the usual order, can be read");
    const RasterFormat format{photometric == kInks  ? ImageMode::Cmyk
                              : photometric == kRgb ? ImageMode::Rgb
                              : depth > 1           ? ImageMode::Grey
                                                    : ImageMode::BlackAndWhite,
                              extra == kAlpha || extra == kPremultipliedAlpha, tags.One(kWidth),
                              tags.One(kHeight)};
    constexpr int kMostSamples = 64;
    // Extra samples are allowed and left out by ReadPiece. With at least as many as the raster has
    // channels, one round of Read covers all channels of whole pixels.
    if (const int samples = tags.One(kSamples, 1); samples < format.Channels() || samples > kMostSamples)
        throw Error("the TIFF file is damaged");
    return format;
}

// `size` is what the rows of the piece take when unpacked. Fax data does not come here: ReadPiece
// decodes it itself, as that needs the width and height.
std::string Decompress(std::string_view bytes, int compression, size_t size) {
    switch (compression) {
        case kPlain: return std::string(bytes.substr(0, size));
        case kLzw: return DecodeLzw(bytes, size);
        case kDeflate:
        case kOldDeflate: return Inflate(bytes, size);
        case kPackBits: return UnpackBits(bytes, size);
        default: {
            // Those that other programs write; any other number is no compression at all.
            constexpr int kKnown[] = {2,     3,     6,     7,     9,     10,    32766, 32767, 32769,
                                      32770, 32771, 32809, 32867, 32895, 32896, 32897, 32898, 32908,
                                      32909, 32946, 33003, 33005, 34661, 34676, 34677, 34692, 34712,
                                      34713, 34715, 34718, 34719, 34720, 34887, 34888, 34889, 34925,
                                      34926, 34927, 34933, 34934, 50000, 50001, 50002, 50003};
            if (!std::ranges::count(kKnown, compression)) throw Error("the TIFF file is damaged");
            throw Error(
                "this kind of TIFF compression cannot be read; save the picture with LZW, ZIP or none");
        }
    }
}

// The picture comes in strips or tiles, which hold whole pixels or one channel each.
class Pieces {
public:
    // Strips are treated as tiles as wide as the picture, and a missing strip height means one
    // strip for all rows. samples_ counts the samples of a pixel within one piece: 1 when each
    // channel has pieces of its own, otherwise all of them.
    Pieces(const Directory& tags, Raster& raster)
        : tags_(tags),
          raster_(raster),
          tiled_(tags.Has(kTileWidth)),
          width_(tiled_ ? tags.One(kTileWidth) : raster.width),
          height_(tags.One(tiled_ ? kTileHeight : kRowsPerStrip, raster.height)),
          depth_(tags.One(kDepth, 1)),
          samples_(tags.One(kPlanar) == 2 ? 1 : tags.One(kSamples, 1)),
          compression_(tags.One(kCompression, kPlain)),
          predicted_(tags.One(kPredictor) == 2),
          indexed_(tags.One(kPhotometric) == kIndexed) {}

    void Read() const {
        constexpr int64_t kWidestMargin = 4096;
        // A side of 0 would keep the loops below from ending. Tiles may reach beyond the picture,
        // but their width sets how much is decoded, so it is bounded.
        if (width_ == 0 || height_ == 0 || width_ > raster_.width + kWidestMargin)
            throw Error("the TIFF file is damaged");
        const Numbers offsets = tags_.All(tiled_ ? kTileOffsets : kStripOffsets),
                      sizes = tags_.All(tiled_ ? kTileSizes : kStripSizes);
        size_t next = 0;
        // Pieces are numbered left to right, then top to bottom, then by channel. Whole pixels
        // take one round; separate channels take one each, and those beyond the raster's are not
        // visited.
        for (int channel = 0; channel < raster_.Channels(); channel += samples_) {
            for (int64_t top = 0; top < raster_.height; top += height_) {
                for (int64_t left = 0; left < raster_.width; left += width_, ++next) {
                    if (next >= std::min(offsets.size(), sizes.size()))
                        throw Error("the TIFF file is damaged");
                    ReadPiece(tags_.file.From(offsets[next]).Take(sizes[next]), int(left), int(top), channel);
                }
            }
        }
    }

private:
    void ReadPiece(std::string_view bytes, int left, int top, int firstChannel) const {
        // At the right and bottom edges only part of a piece counts: of a 300-pixel row in tiles
        // of 256, the second gives 44.
        const int across = std::min(width_, raster_.width - left),
                  down = std::min(height_, raster_.height - top), channels = raster_.Channels(),
                  wanted = std::min(samples_, channels - firstChannel);
        // By the piece's full width, as the stored rows run on beyond the picture's edge.
        const size_t rowSize = PackedSize(size_t(width_) * samples_, depth_);
        const std::string data = compression_ == kFax ? DecodeFax(bytes, width_, down, false)
                                                      : Decompress(bytes, compression_, rowSize * down);
        ByteReader rows(data, tags_.littleEndian ? ByteOrder::LittleEndian : ByteOrder::BigEndian);
        for (int y = 0; y < down; ++y) {
            const std::vector<uint16_t> row = ReadRow(rows.Part(rowSize), size_t(across) * samples_);
            uint8_t* out = raster_.Row(top + y) + size_t(left) * channels + firstChannel;
            for (size_t x = 0; x < size_t(across); ++x)
                for (int i = 0; i < wanted; ++i) out[x * channels + i] = ToByte(row[x * samples_ + i]);
        }
    }

    std::vector<uint16_t> ReadRow(ByteReader bytes, size_t count) const {
        std::vector<uint16_t> row(count);
        const std::string_view packed = bytes.Rest();
        for (size_t i = 0; i < count; ++i) {
            // 16-bit samples go through the reader, which knows the file's byte order, and keep
            // all their bits for the sum below; SampleAt takes the first byte as the upper one.
            row[i] = uint16_t(depth_ == 16 ? bytes.U16() : SampleAt(packed, i, depth_));
            // The predictor stores the difference from the same channel one pixel to the left, so
            // the sum wraps at the depth: 250 + 10 in 8 bits is 4. The row's first pixel is stored
            // as it is.
            if (predicted_ && i >= size_t(samples_))
                row[i] = (row[i] + row[i - samples_]) & ((1 << depth_) - 1);
        }
        return row;
    }

    uint8_t ToByte(int sample) const {
        return uint8_t(depth_ == 16 ? sample >> 8 : indexed_ ? sample : FullScale(sample, depth_));
    }

    const Directory& tags_;
    Raster& raster_;
    const bool tiled_;
    const int width_, height_, depth_, samples_, compression_;
    const bool predicted_, indexed_;
};

Palette ReadPalette(const Numbers& map) {
    Palette palette(map.size() / 3);
    // The map has all reds, then greens, then blues, in 16 bits each: with 16 colours, number 20
    // is the green of entry 4.
    for (size_t i = 0; i < palette.size() * 3; ++i)
        palette[i % palette.size()][i / palette.size()] = uint8_t(map[i] >> 8);
    return palette;
}

// Divides by the opacity: 64 at 128 becomes 127. Needs a raster with opacity, which ReadFormat
// ensures for this kind of extra sample. Fully clear pixels stay as they are, and the minimum
// catches a colour above its opacity.
void Unmultiply(Raster& raster) {
    const int colours = raster.ColourChannels();
    for (size_t at = 0; at < raster.samples.size(); at += colours + 1)
        if (const int alpha = raster.samples[at + colours]; alpha > 0)
            for (uint8_t& sample : std::span(raster.samples).subspan(at, colours))
                sample = uint8_t(std::min(255, sample * 255 / alpha));
}

struct Entry {
    Tag tag;
    Type type;
    Numbers numbers;
};

// With the values that do not fit into their entries after it.
std::string DirectoryBytes(const std::vector<Entry>& entries, size_t offset) {
    std::string directory = BigEndian(entries.size(), 2), values;
    // Past the count, 12 bytes an entry and the 4 bytes that say no directory follows: 12 entries
    // at offset 1000 put the values at 1150.
    const size_t valuesAt = offset + 2 + entries.size() * 12 + 4;
    for (const auto& [tag, type, numbers] : entries) {
        std::string bytes;
        for (const uint32_t number : numbers) bytes += BigEndian(number, SizeOf(type));
        directory += BigEndian(tag, 2) + BigEndian(type, 2) +
                     BigEndian(numbers.size() / (type == kFraction ? 2 : 1), 4);
        // Shorter values fill the field from the left. The offset must be taken before the values
        // are appended.
        directory += bytes.size() > 4 ? BigEndian(valuesAt + values.size(), 4)
                                      : bytes + std::string(4 - bytes.size(), '\0');
        if (bytes.size() > 4) values += bytes;
    }
    return directory + BigEndian(0, 4) + values;
}

std::vector<Entry> Describe(const RasterFormat& format, bool bits, Numbers offsets, Numbers sizes) {
    const auto density = [](double dpi) { return Numbers{uint32_t(std::lround(dpi * 100)), 100}; };
    const uint32_t channels = format.Channels();
    const Photometric photometric =
        channels >= 3 ? (format.mode == ImageMode::Cmyk ? kInks : kRgb) : kBlackIsZero;
    // TIFF wants entries in ascending order of tag; kExtraSamples, added last, has the highest
    // one.
    std::vector<Entry> entries = {{kWidth, kLong, {uint32_t(format.width)}},
                                  {kHeight, kLong, {uint32_t(format.height)}},
                                  {kDepth, kShort, Numbers(channels, bits ? 1 : 8)},
                                  {kCompression, kShort, {kDeflate}},
                                  {kPhotometric, kShort, {photometric}},
                                  {kStripOffsets, kLong, std::move(offsets)},
                                  {kSamples, kShort, {channels}},
                                  {kRowsPerStrip, kLong, {RasterStream::kRowsAtOnce}},
                                  {kStripSizes, kLong, std::move(sizes)},
                                  {kResolutionX, kFraction, density(format.resolution.x)},
                                  {kResolutionY, kFraction, density(format.resolution.y)},
                                  {kResolutionUnit, kShort, {kPerInch}}};
    if (format.alpha) entries.push_back({kExtraSamples, kShort, {kAlpha}});
    return entries;
}

}  // namespace

void ReadTiffResolution(std::string_view file, Raster& raster) {
    const Directory tags(file);
    const int unit = tags.One(kResolutionUnit, kPerInch);
    // Any other unit gives 0, which SetResolution ignores. 118.11 dots a centimetre are 299.9994
    // dpi, tidied to 300.
    const double factor = unit == kPerInch ? 1 : unit == kPerCentimetre ? 2.54 : 0;
    raster.SetResolution(tags.Fraction(kResolutionX) * factor, tags.Fraction(kResolutionY) * factor);
}

Raster ReadTiff(std::string_view file) {
    const Directory tags(file);
    const Numbers resources = tags.All(kResources);
    RefuseSpotChannels(std::string(resources.begin(), resources.end()));
    Raster raster = Raster::Blank(ReadFormat(tags), file.size());
    Pieces(tags, raster).Read();
    if (tags.One(kPhotometric) == kIndexed) ApplyPalette(raster, ReadPalette(tags.All(kColourMap)));
    if (tags.One(kExtraSamples) == kPremultipliedAlpha) Unmultiply(raster);
    // Only the first sample of a pixel is inverted: this kind has a single colour, and any opacity
    // after it must stay.
    if (tags.One(kPhotometric) == kWhiteIsZero)
        for (size_t i = 0; i < raster.samples.size(); i += raster.Channels()) raster.samples[i] ^= 0xFF;
    ReadTiffResolution(file, raster);
    return raster;
}

void WriteTiff(std::ostream& out, const RasterStream& picture) {
    constexpr uint64_t kLargestFile = 4'000'000'000;
    const bool bits = picture.mode == ImageMode::BlackAndWhite && !picture.alpha;
    // The zeros hold the place of the directory's offset, unknown until all strips are out.
    out << "MM" << BigEndian(42, 2) << BigEndian(0, 4);
    Deflater deflater;
    Numbers offsets, sizes;
    uint64_t offset = 8;
    picture.forEachBand([&](const Raster& band) {
        // Relies on bands of a multiple of 8 rows: strips then never straddle two bands, and only
        // the picture's last one may be shorter, as kRowsPerStrip demands.
        for (int top = 0; top < band.height; top += RasterStream::kRowsAtOnce) {
            std::string strip;
            for (int y = top; y < std::min(band.height, top + RasterStream::kRowsAtOnce); ++y) {
                const std::string_view row = AsBytes({band.Row(y), band.RowSize()});
                strip += bits ? deflater.Add(PackedBits(row)) : deflater.Add(row);
            }
            out << (strip += deflater.Finish());
            offsets.push_back(uint32_t(offset));
            sizes.push_back(uint32_t(strip.size()));
            // Offsets are 32-bit numbers; the limit leaves room below 4294967295 for the
            // directory.
            if ((offset += strip.size()) > kLargestFile)
                throw Error("the picture is too large for a TIFF file");
        }
    });
    // The directory starts on an even offset.
    out << std::string(offset % 2, '\0');
    offset += offset % 2;
    out << DirectoryBytes(Describe(picture, bits, std::move(offsets), std::move(sizes)), offset);
    out.seekp(4) << BigEndian(offset, 4);
}

}  // namespace workbench
