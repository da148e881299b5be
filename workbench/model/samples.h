// Colour arithmetic in 8 bits, by the same formulas as a Colour's.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace workbench {

inline uint8_t Product(unsigned a, unsigned b) { return uint8_t((a * b + 127) / 255); }
// The cover of two tints, one printed on the other.
inline uint8_t Overprinted(int a, int b) { return uint8_t(a + b - Product(a, b)); }

inline std::array<uint8_t, 4> InksOf(std::array<uint8_t, 3> light) {
    const int brightest = std::max(std::max(light[0], light[1]), light[2]);
    const auto ink = [&](int i) {
        return uint8_t(brightest ? (255 * (brightest - light[i]) + brightest / 2) / brightest : 0);
    };
    return {ink(0), ink(1), ink(2), uint8_t(255 - brightest)};
}

inline std::array<uint8_t, 3> LightOf(std::array<uint8_t, 4> inks) {
    const auto light = [&](int i) { return Product(255 - inks[i], 255 - inks[3]); };
    return {light(0), light(1), light(2)};
}

inline uint8_t Brightness(std::array<uint8_t, 3> light) {
    return uint8_t((299 * light[0] + 587 * light[1] + 114 * light[2] + 500) / 1000);
}

}  // namespace workbench
