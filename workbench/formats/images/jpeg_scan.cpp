/*
 * Decodes the bits of one JPEG scan into the coefficients of its components. DecodeScan checks the
 * range of the scan, then a ScanDecoder walks its units and reads block after block through a
 * BitReader. Blocks outlast the scan, so later scans of a progressive file refine what earlier
 * ones left. Levels and the count of empty blocks carry over from block to block, until a restart
 * clears them.
 */
#include "formats/images/jpeg_scan.h"

#include <algorithm>

#include "formats/images/jpeg_blocks.h"
#include "geometry/error.h"

namespace workbench::jpeg {
namespace {

[[noreturn]] void Damaged() { throw Error("the JPEG data is cut short or damaged"); }

class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

    int Bits(int count) {
        const int bits = Peek() >> (16 - count);
        Drop(count);
        return bits;
    }
    int Symbol(const HuffmanCodes& codes) {
        const HuffmanCodes::Entry entry = codes.Find(Peek());
        Drop(entry.length);
        return entry.symbol;
    }
    int Signed(int size) {
        // A cleared top bit marks a negative value: at size 3, 101 is 5, and 010 is 2 - 8 + 1 =
        // -5.
        if (size > 15) Damaged();
        const int bits = Bits(size);
        return size > 0 && bits < 1 << (size - 1) ? bits - (1 << size) + 1 : bits;
    }
    // Drops what is left before the next marker, and returns where that is.
    size_t ToMarker() {
        while (!AtMarker()) ++at_;
        // Peek never takes bytes from beyond a marker, so the bits held all come from before it.
        held_ = 0;
        return at_;
    }
    void Restart() {
        for (ToMarker(); Byte(at_ + 1) == 0xFF;) ++at_;
        if (Byte(at_ + 1) < kFirstRestart || Byte(at_ + 1) > kLastRestart) Damaged();
        at_ += 2;
    }

private:
    // -1 past the end equals no byte, so the comparisons need no check of their own.
    int Byte(size_t at) const { return at < bytes_.size() ? uint8_t(bytes_[at]) : -1; }
    // FF 00 stands for a data byte FF; with anything else after it, FF starts a marker.
    bool AtMarker() const { return at_ >= bytes_.size() || (Byte(at_) == 0xFF && Byte(at_ + 1) != 0); }
    int Peek() {
        for (; held_ < 16 && !AtMarker(); held_ += 8) {
            buffer_ = buffer_ << 8 | Byte(at_);
            at_ += Byte(at_) == 0xFF ? 2 : 1;
        }
        // Puts the bits held at the top of 16, with zeros below once the data runs out. A short
        // code at the very end can thus still be found; Drop fails if more bits are used than were
        // there.
        return int(buffer_ << 16 >> held_ & 0xFFFF);
    }
    void Drop(int count) {
        if ((held_ -= count) < 0) Damaged();
    }

    std::string_view bytes_;
    size_t at_ = 0;
    uint64_t buffer_ = 0;
    int held_ = 0;
};

class ScanDecoder {
public:
    ScanDecoder(Scan scan, std::string_view bytes) : scan_(std::move(scan)), bits_(bytes) {}

    size_t Run() {
        // A component that is scanned alone comes block by block, without those that fill up a unit.
        const Component& first = *scan_.members[0].component;
        const bool alone = scan_.members.size() == 1;
        // 50 samples take 7 blocks when alone, even if whole units would take 8.
        const int across = alone ? (first.width + 7) / 8 : first.blocksAcross / first.across,
                  down = alone ? (first.height + 7) / 8 : first.blocksDown / first.down;
        for (int unit = 0; unit < across * down; ++unit) {
            if (unit > 0 && scan_.restartInterval > 0 && unit % scan_.restartInterval == 0) Restart();
            for (Scan::Member& member : scan_.members) {
                Component& component = *member.component;
                const int wide = alone ? 1 : component.across, high = alone ? 1 : component.down;
                for (int i = 0; i < wide * high; ++i)
                    ReadBlock(member, component.BlockAt(unit % across * wide + i % wide,
                                                        unit / across * high + i / wide));
            }
        }
        return bits_.ToMarker();
    }

private:
    void Restart() {
        bits_.Restart();
        emptyBlocks_ = 0;
        for (Scan::Member& member : scan_.members) member.level = 0;
    }

    void ReadBlock(Scan::Member& member, int16_t* block) {
        if (scan_.first == 0 && scan_.refines) {
            // A refining scan sends one bare bit for the level. Setting it suits negative levels
            // too, in two's complement.
            block[0] |= int16_t(bits_.Bits(1) * Step());
        } else if (scan_.first == 0) {
            // Levels are coded as the difference from the component's previous block. The cast
            // wraps a damaged sum, which keeps it from growing.
            member.level = int16_t(member.level + bits_.Signed(bits_.Symbol(*member.levels)));
            block[0] = int16_t(member.level * Step());
        }
        if (scan_.last == 0) return;
        for (int at = std::max(scan_.first, 1); at <= scan_.last;) at = ReadRun(*member.runs, block, at);
        // Counts off this block, which the run of empty blocks includes.
        emptyBlocks_ -= emptyBlocks_ > 0;
    }

    // Returns the place after it.
    int ReadRun(const HuffmanCodes& codes, int16_t* block, int at) {
        constexpr int kLongest = 15, kAll = 64;
        // 64 is more than a block has left, so this ends the block, still reading the bits that
        // refine it.
        if (emptyBlocks_ > 0) return PassZeros(block, at, kAll);
        const int symbol = bits_.Symbol(codes), zeros = symbol / 16, size = symbol % 16;
        if (size == 0 && zeros < kLongest) {
            // The run counts this block: 0x20 followed by bits 11 gives 4 + 3 = 7. The place stays
            // as it is, and the next call passes over the block.
            emptyBlocks_ = (1 << zeros) + bits_.Bits(zeros);
            return at;
        }
        // The new value must be read before PassZeros, since its bits come before those that
        // refine the coefficients on the way.
        const int value = bits_.Signed(size) * Step();
        at = PassZeros(block, at, zeros);
        // Sixteen zeros may overrun the band, which ends the block; a value there has no place.
        if (size > 0 && at > scan_.last) Damaged();
        if (size > 0) block[at] = int16_t(value);
        return at + 1;
    }

    // When refining, each coefficient on the way that is not zero gets another bit.
    int PassZeros(int16_t* block, int at, int zeros) {
        if (!scan_.refines) return at + zeros;
        // Coefficients that are not zero do not count towards the run. It stops at the zero after
        // the run, where a new value goes.
        for (; at <= scan_.last && (block[at] != 0 || zeros-- > 0); ++at)
            if (block[at] != 0 && bits_.Bits(1))
                block[at] = int16_t(block[at] + (block[at] > 0 ? Step() : -Step()));
        return at;
    }

    // At most 1 << 13, as DecodeScan checks, so it fits a coefficient.
    int Step() const { return 1 << scan_.lowBit; }

    Scan scan_;
    BitReader bits_;
    int emptyBlocks_ = 0;
};

}  // namespace

HuffmanCodes::HuffmanCodes(ByteReader& definition) : counts_(definition.Take(16)) {
    size_t total = 0;
    for (const uint8_t count : counts_) total += count;
    symbols_ = definition.Take(total);
    for (int length = 1, at = 0, next = 0; length <= kQuickBits; ++length) {
        for (int i = 0; i < uint8_t(counts_[length - 1]); ++i, ++next) {
            // Every byte that starts with the code gets its entry: a code of 3 bits fills 32.
            // Longer codes leave a length of 0, which sends Find to its loop.
            const int span = 1 << (kQuickBits - length);
            if (at + span > 1 << kQuickBits) Damaged();
            std::fill_n(quick_ + at, span, Entry{uint8_t(symbols_[next]), uint8_t(length)});
            at += span;
        }
    }
}

HuffmanCodes::Entry HuffmanCodes::Find(int bits) const {
    if (const Entry entry = quick_[bits >> (16 - kQuickBits)]; entry.length > 0) return entry;
    // Codes of one length are consecutive, and the next length starts at twice the code after the
    // last. With counts 0, 1, 5 the 3-bit codes start at 010, so 011 is the second of them. The
    // place is never negative, as a smaller prefix would have matched a shorter length.
    for (int length = 1, firstCode = 0, next = 0; length <= int(counts_.size()); ++length) {
        const int count = uint8_t(counts_[length - 1]), place = (bits >> (16 - length)) - firstCode;
        if (place < count) return {uint8_t(symbols_[next + place]), uint8_t(length)};
        firstCode = (firstCode + count) * 2, next += count;
    }
    Damaged();
}

size_t DecodeScan(Scan scan, std::string_view bytes) {
    constexpr int kHighestBit = 13;
    if (scan.members.empty() || scan.first > scan.last || scan.last > 63 || scan.lowBit > kHighestBit)
        Damaged();
    return ScanDecoder(std::move(scan), bytes).Run();
}

}  // namespace workbench::jpeg
