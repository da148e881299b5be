// Baseline JPEG with no subsampling, which would blur small coloured type.
#include <bit>
#include <cstring>
#include <utility>

#include "formats/images/codecs.h"
#include "formats/images/jpeg_blocks.h"
#include "geometry/error.h"

namespace workbench {
namespace {

using namespace jpeg;

// The second is a run of 15 and a value of size zero, which makes sixteen zeros.
constexpr int kEndOfBlock = 0x00, kSixteenZeros = 0xF0;

// By the place in a block: coarser for the finer detail.
constexpr int Quantiser(int place) { return 2 + (place / 8 + place % 8) * 5 / 4; }

// Keeps a table both as the file defines it and as codes looked up by symbol. A symbol that is not
// listed has length 0 and would be written as no bits at all.
struct HuffmanTable {
    HuffmanTable(std::array<uint8_t, 16> counts, std::vector<uint8_t> symbols)
        : definition(std::string(AsBytes(counts)).append(AsBytes(symbols))) {
        // Numbers the codes as the reader does: counts 0, 1, 5 give 00, then 010 to 110.
        for (int length = 1, code = 0, next = 0; length <= 16; ++length, code *= 2)
            for (int i = 0; i < counts[length - 1]; ++i) codes[symbols[next++]] = {code++, length};
    }

    std::string definition;
    struct {
        int bits, length;
    } codes[256] = {};
};

// A run of zeros and the size of the value after it, in a digit each; the common ones first.
std::vector<uint8_t> RunSymbols() {
    std::vector<uint8_t> symbols = {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31,
                                    0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32,
                                    0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52,
                                    0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72, 0x82};
    // Adds the rest: 16 runs by 10 sizes, and with the two symbols that carry no value, 162 in
    // all.
    for (int symbol = 0; symbol < 256; ++symbol)
        if (symbol % 16 >= 1 && symbol % 16 <= 10 && !std::ranges::count(symbols, symbol))
            symbols.push_back(uint8_t(symbol));
    return symbols;
}

const HuffmanTable kLevels({0, 1, 5, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
// The counts must add up to the number of symbols, here 162, as the constructor indexes one list
// by the other.
const HuffmanTable kRuns({0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125}, RunSymbols());

std::string Segment(Marker marker, const std::string& body) {
    // The length counts its own two bytes, but not the marker.
    return BigEndian(0xFF00 | marker, 2) + BigEndian(body.size() + 2, 2) + body;
}

std::string Header(const RasterFormat& format) {
    using namespace std::string_literals;
    const int channels = format.Channels();
    const auto density = [](double dpi) { return BigEndian(std::lround(std::clamp(dpi, 1.0, 65535.0)), 2); };
    // The zero byte says table 0, with steps of one byte.
    std::string quantisers(1, '\0'), scan = BigEndian(channels, 1);
    for (const int place : kZigzag) quantisers += char(Quantiser(place));
    // This must come before the loop, while scan still holds nothing but the number of components.
    std::string frame = "\x08" + BigEndian(format.height, 2) + BigEndian(format.width, 2) + scan;
    // 0x11 is one sample across and down for each pixel; the zeros choose the first tables.
    for (char id = 1; id <= channels; ++id) frame += {id, 0x11, 0}, scan += {id, 0};

    // The scan comes last because its coded data follows at once; it covers coefficients 0 to 63
    // whole. For four channels, the last Adobe byte is 0: ink that has not been turned into luma.
    return BigEndian(0xFF00 | kStart, 2) +
           Segment(kJfif,
                   "JFIF\0\1\2\1"s + density(format.resolution.x) + density(format.resolution.y) + "\0\0"s) +
           (channels == 4 ? Segment(kColourTransform, "Adobe\0\x64\0\0\0\0\0"s) : "") +
           Segment(kQuantisers, quantisers) + Segment(kBaseline, frame) +
           Segment(kHuffmanTables, '\x00' + kLevels.definition + '\x10' + kRuns.definition) +
           Segment(kScan, scan + "\0\x3F\0"s);
}

// Conversion to int cuts towards zero, so the half takes the sign of the value: -2.6 gives -3.
int Rounded(float value) { return int(value + (value < 0 ? -0.5f : 0.5f)); }

// A pixel as the file counts it, about zero.
template <int channels>
float Component(const uint8_t* pixel, int index) {
    // 127 - pixel is the inverted ink, 255 - pixel, less 128.
    if (channels != 3) return channels == 4 ? 127.f - pixel[index] : pixel[index] - 128.f;
    const float luma = 0.299f * pixel[0] + 0.587f * pixel[1] + 0.114f * pixel[2];
    // The reverse of the reader's LumaToRgb. The colour differences lie about zero already, so
    // they need no 128.
    return index == 0 ? luma - 128 : index == 1 ? (pixel[2] - luma) / 1.772f : (pixel[0] - luma) / 1.402f;
}

// Compares eight pixels at a time, as whole 64-bit words, with the first pixel repeated. It reads
// all eight columns, so the caller must make sure that they exist.
template <int channels>
bool IsFlat(const uint8_t* const* rows, size_t start) {
    uint8_t plain[8 * channels];
    for (int x = 0; x < 8; ++x) std::memcpy(plain + x * channels, rows[0] + start, channels);
    uint64_t differences = 0, expected[channels], found[channels];
    std::memcpy(expected, plain, sizeof expected);
    for (int y = 0; y < 8; ++y) {
        std::memcpy(found, rows[y] + start, sizeof found);
        for (int i = 0; i < channels; ++i) differences |= found[i] ^ expected[i];
    }
    return differences == 0;
}

// Turns bands into coded bytes. Unfinished bits and the last levels carry over from band to band,
// so one encoder must see the whole picture from the top, and Finish must come last.
class Encoder {
public:
    template <int channels>
    void AddBand(const Raster& band) {
        // Bands before the last must be a multiple of 8 rows high, as missing rows are filled by
        // repeating the last one.
        for (int top = 0; top < band.height; top += 8) {
            const uint8_t* rows[8];
            for (int y = 0; y < 8; ++y) rows[y] = band.Row(std::min(top + y, band.height - 1));
            for (int left = 0; left < band.width; left += 8) AddSquare<channels>(rows, left, band.width);
        }
    }
    void Finish() {
        // Ones fill up the last byte: 3 bits held become 10, which writes one byte and leaves 2
        // that are dropped. With none held, nothing is written.
        Put(0x7F, 7);
        // Goes round Put, which would add a zero after the FF and spoil the marker.
        bytes += BigEndian(0xFF00 | kEnd, 2);
    }

    std::string bytes;

private:
    template <int channels>
    void AddSquare(const uint8_t* const* rows, int left, int width) {
        // Most of a plate is paper or flat colour.
        const bool flat = left + 8 <= width && IsFlat<channels>(rows, left * channels);
        for (int index = 0; index < channels; ++index) {
            if (flat) {
                // In a flat square the transform leaves just the level, 8 times the sample, so it
                // can be skipped.
                PutLevel(index, Component<channels>(rows[0] + left * channels, index) * 8);
                PutValue(kRuns, kEndOfBlock, 0);
                continue;
            }
            Block block;
            for (int i = 0; i < 64; ++i)
                block[i] =
                    Component<channels>(rows[i / 8] + std::min(left + i % 8, width - 1) * channels, index);
            PutBlock(index, ToFrequencies(block));
        }
    }

    void PutBlock(int index, const Block& block) {
        static constexpr Block kSteps = [] {
            Block steps{};
            for (int place = 0; place < 64; ++place) steps[place] = 1.f / Quantiser(place);
            return steps;
        }();
        PutLevel(index, block[0]);
        int zeros = 0;
        for (int i = 1; i < 64; ++i) {
            const float value = block[kZigzag[i]] * kSteps[kZigzag[i]];
            // The same limit as in Rounded, so a value coded below is never zero.
            if (std::abs(value) < 0.5f) {
                ++zeros;
                continue;
            }
            // A symbol has room for a run of 15. After 18 zeros, -3 is written as sixteen zeros,
            // then 0x22: a run of 2 and a size of 2. Zeros at the end of the block never get here.
            for (; zeros >= 16; zeros -= 16) PutValue(kRuns, kSixteenZeros, 0);
            PutValue(kRuns, std::exchange(zeros, 0) * 16, Rounded(value));
        }
        // When the last coefficient has a value the block is full, and a reader expects no end
        // mark.
        if (zeros > 0) PutValue(kRuns, kEndOfBlock, 0);
    }

    void PutLevel(int index, float coefficient) {
        // The difference is taken between rounded levels, the ones a reader adds up, so rounding
        // errors do not build up.
        const int level = Rounded(coefficient / Quantiser(0));
        PutValue(kLevels, 0, level - std::exchange(levels_[index], level));
    }

    void PutValue(const HuffmanTable& table, int run, int value) {
        const int size = std::bit_width(unsigned(std::abs(value)));
        const auto& code = table.codes[run + size];
        // Negative values are sent less one, cut to their size: -3 becomes 00 where 3 is 11, which
        // the reader's Signed undoes. Zero has size 0 and sends its code alone.
        Put(code.bits << size | ((value - (value < 0)) & ((1 << size) - 1)), code.length + size);
    }

    void Put(int bits, int count) {
        // Fewer than 8 bits are held on entry; older ones drift up and are cut off by the cast to
        // char.
        buffer_ = buffer_ << count | bits;
        for (held_ += count; held_ >= 8;) {
            bytes += char(buffer_ >> (held_ -= 8));
            // A zero after FF tells data from a marker.
            if (bytes.back() == '\xFF') bytes += '\0';
        }
    }

    uint64_t buffer_ = 0;
    int held_ = 0, levels_[4] = {};
};

}  // namespace

void WriteJpeg(std::ostream& out, const RasterStream& picture) {
    constexpr int kLongestSide = 65500;
    if (std::max(picture.width, picture.height) > kLongestSide)
        throw Error("a JPEG picture cannot be more than 65500 pixels across");
    out << Header(picture);
    Encoder encoder;
    picture.forEachBand([&](const Raster& band) {
        if (band.Channels() == 1) encoder.AddBand<1>(band);
        if (band.Channels() == 3) encoder.AddBand<3>(band);
        if (band.Channels() == 4) encoder.AddBand<4>(band);
        // Hands over the finished bytes and empties the buffer, so memory holds one band's output;
        // bits short of a byte stay in the encoder.
        out << std::exchange(encoder.bytes, {});
    });
    encoder.Finish();
    out << encoder.bytes;
}

}  // namespace workbench
