// What writing and reading JPEG share: its markers, and its blocks of 8 x 8 samples.
#pragma once

#include <array>
#include <cstdint>

namespace workbench::jpeg {

enum Marker {
    kBaseline = 0xC0,
    kExtended = 0xC1,
    kProgressive = 0xC2,
    kHuffmanTables = 0xC4,
    kLastFrameKind = 0xCF,
    kFirstRestart = 0xD0,
    kLastRestart = 0xD7,
    kStart = 0xD8,
    kEnd = 0xD9,
    kScan = 0xDA,
    kQuantisers = 0xDB,
    kRestartInterval = 0xDD,
    kJfif = 0xE0,
    kExif = 0xE1,
    kResources = 0xED,
    kColourTransform = 0xEE,
};

// Row by row.
using Block = std::array<float, 64>;

// For each coefficient in the order of the file, its place in a block.
extern const std::array<uint8_t, 64> kZigzag;

Block ToFrequencies(const Block& samples);
Block ToSamples(const Block& frequencies);

}  // namespace workbench::jpeg
