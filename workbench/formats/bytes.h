// Reading and writing the numbers of binary files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace workbench {

enum class ByteOrder { BigEndian, LittleEndian };

// Going beyond the end is an error.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, ByteOrder order = ByteOrder::BigEndian)
        : bytes_(bytes), order_(order) {}

    size_t Left() const { return bytes_.size() - at_; }
    std::string_view Rest() const { return bytes_.substr(at_); }
    std::string_view Take(uint64_t count);
    ByteReader Part(uint64_t count) { return ByteReader(Take(count), order_); }
    // A reader of the same bytes, from that offset on.
    ByteReader From(uint64_t offset) const;

    uint32_t Number(int size);
    int U8() { return int(Number(1)); }
    int U16() { return int(Number(2)); }
    uint32_t U32() { return Number(4); }

private:
    std::string_view bytes_;
    ByteOrder order_;
    size_t at_ = 0;
};

// The lowest `size` bytes of a number, big-endian.
std::string BigEndian(uint64_t number, int size);

inline std::string_view AsBytes(std::span<const uint8_t> samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size()};
}

}  // namespace workbench
