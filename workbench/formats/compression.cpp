/*
 * Packs and unpacks deflate, LZW and PackBits data, and undoes the row filters applied before
 * compression. Inflate, DecodeLzw and UnpackBits return at most `most` bytes, so a small input
 * cannot fill the memory, and they stop without error when that is reached. Deflater keeps its
 * stream from one Run to the next, so data can be handed over in pieces, in order, with `last` set
 * on the final one.
 */
#include "formats/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <vector>

#include "formats/bytes.h"
#include "geometry/error.h"

namespace workbench {
namespace {

constexpr char kDamaged[] = "the compressed data is cut short or damaged";
constexpr size_t kLongestRun = 128;

// The stream only points to the bytes, so they have to outlive the calls that read them.
void Feed(z_stream& stream, std::string_view bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
}

// Lets `step` write into more room at the end of `out`, and returns its status.
template <class Step>
int Pump(z_stream& stream, std::string& out, size_t room, Step step) {
    out.resize(out.size() + room);
    // Worked out after the resize, which may have moved the string.
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + out.size() - room);
    stream.avail_out = uInt(room);
    const int status = step();
    // Cuts off the room that was not written to.
    out.resize(out.size() - stream.avail_out);
    return status;
}

int Predicted(int filter, int left, int above, int corner) {
    switch (filter) {
        case 0: return 0;
        case 1: return left;
        case 2: return above;
        case 3: return (left + above) / 2;
        case 4: break;
        default: throw Error(kDamaged);
    }
    // The neighbour closest to left + above - corner wins. With left 10, above 20 and corner 12
    // that is 18: the distances are 8, 2 and 6, so above is taken.
    const int byLeft = std::abs(above - corner), byAbove = std::abs(left - corner),
              byCorner = std::abs(left + above - 2 * corner);
    // Ties go to left, then above, then corner. The writer of the data decided in the same order,
    // so changing it would spoil the picture.
    return byLeft <= byAbove && byLeft <= byCorner ? left : byAbove <= byCorner ? above : corner;
}

}  // namespace

// The z_stream is on the heap because zlib's state points back to it: its address must not change
// when a Deflater is moved.
Deflater::Deflater() : stream_(std::make_unique<z_stream>()) {
    // The higher levels take several times as long, for a tenth of the size.
    constexpr int kLevel = 3;
    if (deflateInit(stream_.get(), kLevel) != Z_OK) throw std::bad_alloc();
}

Deflater::~Deflater() { deflateEnd(stream_.get()); }

std::string Deflater::Run(std::string_view bytes, bool last) {
    std::string out;
    Feed(*stream_, bytes);
    // A full output may mean that more is waiting, so it goes on until some room is left over.
    // Without `last`, the result can be empty, as zlib holds data back.
    do {
        Pump(*stream_, out, bytes.size() / 8 + 1024,
             [&] { return deflate(stream_.get(), last ? Z_FINISH : Z_NO_FLUSH); });
    } while (stream_->avail_out == 0);
    // Makes the stream ready for new data without allocating it again.
    if (last) deflateReset(stream_.get());
    return out;
}

std::string Inflate(std::string_view bytes, size_t most) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    // Frees zlib's state on each way out, also when an error is thrown below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
    Feed(stream, bytes);
    std::string out;
    while (out.size() < most) {
        // The room grows with the output, 4096 bytes and then 8192, but never beyond `most`.
        const int status = Pump(stream, out, std::min(most - out.size(), out.size() + 4096),
                                [&] { return inflate(&stream, Z_NO_FLUSH); });
        if (status == Z_STREAM_END) break;
        // Input that ends too early lands here too, since zlib then reports that it can make no
        // progress.
        if (status != Z_OK) throw Error(kDamaged);
    }
    return out;
}

std::string DecodeLzw(std::string_view bytes, size_t most) {
    constexpr size_t kClear = 256, kEnd = 257, kFirstPhrase = 258, kMostCodes = 4096;
    // A phrase is a stretch of what has been written already.
    struct Phrase {
        size_t start, length;
    };
    std::vector<Phrase> phrases;
    std::string out;
    uint32_t buffer = 0;
    for (size_t at = 0, held = 0; out.size() < most;) {
        // The code that the next phrase will get. Each code written adds a phrase at once, so the
        // latest one, next - 1, still lacks its last byte.
        const size_t next = kFirstPhrase + phrases.size();
        // The width grows one code early: with 254 phrases next is 512 and codes take 10 bits,
        // though the highest valid one, 511, would still fit into 9. Writer and reader must switch
        // at the same code, or everything after it is misread.
        const size_t width = next < 512 ? 9 : next < 1024 ? 10 : next < 2048 ? 11 : 12;
        // New bytes come in at the low end, and codes are taken from the highest bits held. Older
        // bits stay above them and are masked off.
        for (; held < width && at < bytes.size(); held += 8) buffer = buffer << 8 | uint8_t(bytes[at++]);
        if (held < width) break;
        const size_t code = buffer >> (held -= width) & ((1u << width) - 1), start = out.size();
        if (code == kEnd) break;
        if (code >= next) throw Error(kDamaged);
        if (code == kClear) {
            phrases.clear();
            continue;
        }
        if (code < kClear) {
            out += char(code);
        } else {
            const Phrase phrase = phrases[code - kFirstPhrase];
            // Byte by byte, since the latest phrase reaches into what is just being written. After
            // "a", code 258 is the phrase from 0 of length 2: it copies the "a", then that copy,
            // and gives "aaa".
            for (size_t i = 0; i < phrase.length; ++i) out += out[phrase.start + i];
        }
        // What was just written plus the first byte of whatever comes next, hence the 1. With 4096
        // codes the table is full and stays as it is until a clear code.
        if (next < kMostCodes) phrases.push_back({start, out.size() - start + 1});
    }
    // The last phrase may have gone beyond the limit.
    out.resize(std::min(out.size(), most));
    return out;
}

std::string PackBits(std::string_view bytes) {
    const auto runAt = [&](size_t at) {
        // Only three equal bytes count as a run. Two would save nothing and would break up the
        // literal stretch around them.
        return at + 2 < bytes.size() && bytes[at] == bytes[at + 1] && bytes[at] == bytes[at + 2];
    };
    std::string out;
    for (size_t start = 0, end = 0; start < bytes.size(); start = end) {
        const size_t limit = std::min(bytes.size(), start + kLongestRun);
        if (runAt(start)) {
            while (end < limit && bytes[end] == bytes[start]) ++end;
            // A run of n is written as 257 - n and the byte: "aaaa" gives 253 and "a". With at
            // most 128 bytes to a run, the code does not go below 129.
            out += {char(257 - (end - start)), bytes[start]};
        } else {
            while (end < limit && !runAt(end)) ++end;
            // A stretch of n different bytes is written as n - 1, so at most 127, and then the
            // bytes themselves.
            out.append(1, char(end - start - 1)).append(bytes.substr(start, end - start));
        }
    }
    return out;
}

std::string UnpackBits(std::string_view bytes, size_t most) {
    std::string out;
    for (ByteReader reader(bytes); reader.Left() > 0 && out.size() < most;) {
        const size_t code = reader.U8();
        // Code 128 fits neither condition and is skipped without taking any more bytes.
        if (code < kLongestRun) out += reader.Take(code + 1);
        if (code > kLongestRun) out.append(257 - code, char(reader.U8()));
    }
    out.resize(std::min(out.size(), most));
    return out;
}

std::string UnfilterRows(std::string_view bytes, size_t rowSize, size_t pixelSize) {
    // Each row has its filter number in front, hence the 1. Bytes at the end that do not make up a
    // whole row are dropped.
    const size_t rows = bytes.size() / (rowSize + 1);
    std::string out(rows * rowSize, '\0');
    for (size_t y = 0; y < rows; ++y) {
        const std::string_view source = bytes.substr(y * (rowSize + 1), rowSize + 1);
        uint8_t* const row = reinterpret_cast<uint8_t*>(out.data()) + y * rowSize;
        const uint8_t* const above = y > 0 ? row - rowSize : nullptr;
        for (size_t x = 0; x < rowSize; ++x) {
            const bool first = x < pixelSize;
            // The neighbours must already be unfiltered, so rows go from top to bottom and bytes
            // from left to right. Those outside the picture count as 0. The sum wraps at 256, as
            // the filter intends: 250 + 10 gives 4.
            row[x] = uint8_t(source[x + 1] + Predicted(source[0], first ? 0 : row[x - pixelSize],
                                                       above ? above[x] : 0,
                                                       above && !first ? above[x - pixelSize] : 0));
        }
    }
    return out;
}

}  // namespace workbench
