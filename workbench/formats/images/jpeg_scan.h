// The coded data of a JPEG file: from the bits of a scan to the coefficients of its blocks.
#pragma once

#include <vector>

#include "formats/bytes.h"

namespace workbench::jpeg {

class HuffmanCodes {
public:
    HuffmanCodes() = default;
    explicit HuffmanCodes(ByteReader& definition);

    struct Entry {
        uint8_t symbol, length;
    };
    // The code that starts these 16 bits.
    Entry Find(int bits) const;

private:
    static constexpr int kQuickBits = 8;

    std::string_view counts_, symbols_;
    Entry quick_[1 << kQuickBits] = {};
};

struct Component {
    int16_t* BlockAt(int x, int y) { return &coefficients[(size_t(y) * blocksAcross + x) * 64]; }

    int id, across, down, quantiser;
    // Its samples; and its blocks, filled up to whole units.
    int width, height, blocksAcross, blocksDown;
    // Of each block, in the order of the file.
    std::vector<int16_t> coefficients;
    bool scanned = false;
};

struct Scan {
    struct Member {
        Component* component;
        const HuffmanCodes *levels, *runs;
        int level = 0;
    };

    std::vector<Member> members;
    // A progressive file sends some of the coefficients at a time, and their high bits first.
    int first, last, lowBit;
    bool refines;
    int restartInterval;
};

// Returns how many of the bytes belong to the scan.
size_t DecodeScan(Scan scan, std::string_view bytes);

}  // namespace workbench::jpeg
