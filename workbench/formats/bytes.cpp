/*
 * Takes views and numbers out of a string of bytes, and writes numbers as bytes. All reading
 * passes through Take, which alone checks for the end.
 */
#include "formats/bytes.h"

#include "geometry/error.h"

namespace workbench {

std::string_view ByteReader::Take(uint64_t count) {
    // Compared with what is left, as adding a huge count to the position could overflow.
    if (count > Left()) throw Error("the file is cut short or damaged");
    at_ += count;
    return bytes_.substr(at_ - count, count);
}

ByteReader ByteReader::From(uint64_t offset) const {
    // Starts at the beginning of the bytes, not at the present position.
    ByteReader reader(bytes_, order_);
    reader.Take(offset);
    return reader;
}

uint32_t ByteReader::Number(int size) {
    const std::string_view bytes = Take(size);
    uint32_t number = 0;
    // Little-endian bytes are taken from the back: 34 12 in hexadecimal gives 0x1234.
    for (int i = 0; i < size; ++i)
        number = number << 8 | uint8_t(bytes[order_ == ByteOrder::BigEndian ? i : size - 1 - i]);
    return number;
}

std::string BigEndian(uint64_t number, int size) {
    std::string bytes(size, '\0');
    for (int i = size - 1; i >= 0; --i, number >>= 8) bytes[i] = char(number);
    return bytes;
}

}  // namespace workbench
