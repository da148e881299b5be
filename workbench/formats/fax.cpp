/*
 * Decodes Group 4 fax data into packed rows of bits. A row is held as the places where its colour
 * changes and is coded against the row above, so DecodeFax feeds each result back into
 * Decoder::Row and the rows must be read in order. The decoder keeps its bit position from row to
 * row, and the code lists become lookup maps on first use. Data that fits no code or runs out
 * throws.
 */
#include "formats/fax.h"

#include <algorithm>
#include <map>
#include <vector>

#include "geometry/error.h"

namespace workbench {
namespace {

// The codes of the lengths 0 to 63, and then of 64, 128 and so on.
constexpr std::string_view kWhiteRuns =
    "00110101 000111 0111 1000 1011 1100 1110 1111 10011 10100 00111 01000 001000 000011 110100 110101 "
    "101010 101011 0100111 0001100 0001000 0010111 0000011 0000100 0101000 0101011 0010011 0100100 0011000 "
    "00000010 00000011 00011010 00011011 00010010 00010011 00010100 00010101 00010110 00010111 00101000 "
    "00101001 00101010 00101011 00101100 00101101 00000100 00000101 00001010 00001011 01010010 01010011 "
    "01010100 01010101 00100100 00100101 01011000 01011001 01011010 01011011 01001010 01001011 00110010 "
    "00110011 00110100 11011 10010 010111 0110111 00110110 00110111 01100100 01100101 01101000 01100111 "
    "011001100 011001101 011010010 011010011 011010100 011010101 011010110 011010111 011011000 011011001 "
    "011011010 011011011 010011000 010011001 010011010 011000 010011011 ";
constexpr std::string_view kBlackRuns =
    "0000110111 010 11 10 011 0011 0010 00011 000101 000100 0000100 0000101 0000111 00000100 00000111 "
    "000011000 0000010111 0000011000 0000001000 00001100111 00001101000 00001101100 00000110111 00000101000 "
    "00000010111 00000011000 000011001010 000011001011 000011001100 000011001101 000001101000 000001101001 "
    "000001101010 000001101011 000011010010 000011010011 000011010100 000011010101 000011010110 "
    "000011010111 000001101100 000001101101 000011011010 000011011011 000001010100 000001010101 "
    "000001010110 000001010111 000001100100 000001100101 000001010010 000001010011 000000100100 "
    "000000110111 000000111000 000000100111 000000101000 000001011000 000001011001 000000101011 "
    "000000101100 000001011010 000001100110 000001100111 0000001111 000011001000 000011001001 000001011011 "
    "000000110011 000000110100 000000110101 0000001101100 0000001101101 0000001001010 0000001001011 "
    "0000001001100 0000001001101 0000001110010 0000001110011 0000001110100 0000001110101 0000001110110 "
    "0000001110111 0000001010010 0000001010011 0000001010100 0000001010101 0000001011010 0000001011011 "
    "0000001100100 0000001100101 ";
// Both lists go on alike.
constexpr std::string_view kLongRuns =
    "00000001000 00000001100 00000001101 000000010010 000000010011 000000010100 000000010101 000000010110 "
    "000000010111 000000011100 000000011101 000000011110 000000011111 ";
// A change from 3 to the left of the one above to 3 to its right; passing two above; and two runs.
constexpr std::string_view kModes = "0000010 000010 010 1 011 000011 0000011 0001 001 ";
// Places in kModes. Places 0 to 6 less kStraightDown give the shift: code 010 is at 2, so one
// pixel to the left.
constexpr int kStraightDown = 3, kPass = 7, kTwoRuns = 8;

// From a code's bits, behind a leading 1, to its place in the list.
using Codes = std::map<int, int>;

// The leading 1 keeps apart codes that differ only in leading zeros: 10 becomes 6 and 010 becomes
// 10. A code is stored when its space is met, so each list must end in one.
Codes CodesOf(std::string_view list, std::string_view more = {}) {
    Codes codes;
    int code = 1;
    for (const char c : std::string(list) + std::string(more)) {
        if (c == ' ') codes.emplace(code, int(codes.size()));
        code = c == ' ' ? 1 : code * 2 + (c - '0');
    }
    return codes;
}

[[noreturn]] void Damaged() { throw Error("the fax data is cut short or damaged"); }

class Decoder {
public:
    Decoder(std::string_view bytes, int width) : bytes_(bytes), width_(width) {}

    // Where the colour changes, starting from white.
    std::vector<int> Row(const std::vector<int>& above) {
        static const Codes modes = CodesOf(kModes);
        std::vector<int> changes;
        // Starts before the first pixel so that a change above at 0 still counts as to the right.
        for (int at = -1; at < width_;) {
            size_t next = std::ranges::upper_bound(above, at) - above.begin();
            // The change above must be to the same colour as the next one here, so both indexes
            // must be even or both odd. With {2, 5} above and a first change here at 1, the search
            // gives index 0, which is stepped on to 1, the change at 5.
            next += next % 2 != changes.size() % 2;
            const auto changeAbove = [&](size_t i) { return i < above.size() ? above[i] : width_; };
            const auto change = [&](int place) {
                // Keeps the changes from running backwards or past the row, which DecodeFax relies
                // on when it sets bits.
                if (place < std::max(at, 0) || place > width_) Damaged();
                changes.push_back(at = place);
            };
            if (const int mode = Read(modes); mode == kPass) {
                // Moves on without recording a change, so the colour stays and the next code
                // counts from there.
                at = changeAbove(next + 1);
            } else if (mode == kTwoRuns) {
                for (int i = 0; i < 2; ++i) change(std::max(at, 0) + Run(changes.size() % 2));
            } else {
                change(changeAbove(next) + mode - kStraightDown);
            }
        }
        return changes;
    }

    // Bit 13 goes on to 16, and 16 stays.
    void Align() { bit_ = (bit_ + 7) / 8 * 8; }

private:
    int Read(const Codes& codes) {
        constexpr int kLongest = 13;
        // No code begins another, so the first match is the code. The leading 1 makes `code` reach
        // the limit after 13 bits.
        for (int code = 1; code < 1 << kLongest && bit_ / 8 < bytes_.size();) {
            code = code * 2 + (bytes_[bit_ / 8] >> (7 - bit_ % 8) & 1), ++bit_;
            if (const auto found = codes.find(code); found != codes.end()) return found->second;
        }
        Damaged();
    }

    // Places from 64 on stand for multiples of 64, and codes are added up until one below 64 ends
    // the run: white 11011 and then 1000 give 64 + 3 = 67. The loop gives up once the length
    // passes the width.
    int Run(bool black) {
        static const Codes runs[] = {CodesOf(kWhiteRuns, kLongRuns), CodesOf(kBlackRuns, kLongRuns)};
        for (int length = 0; length <= width_;) {
            const int place = Read(runs[black]);
            if (place < 64) return length + place;
            length += (place - 63) * 64;
        }
        Damaged();
    }

    std::string_view bytes_;
    int width_;
    size_t bit_ = 0;
};

}  // namespace

std::string DecodeFax(std::string_view bytes, int width, int height, bool aligned) {
    constexpr double kMostPixels = 4e8;
    if (double(width) * height > kMostPixels) throw Error("the picture is too large");
    Decoder decoder(bytes, width);
    std::string bits;
    std::vector<int> changes;
    for (int y = 0; y < height; ++y) {
        changes = decoder.Row(changes);
        if (aligned) decoder.Align();
        std::string row((width + 7) / 8, '\0');
        // Even entries turn black and odd ones white again; a last black run without an end goes
        // to the width. At width 10, {3, 5, 10} sets bits 3 and 4, which gives the bytes 0x18 and
        // 0.
        for (size_t i = 0; i < changes.size(); i += 2)
            for (int x = changes[i]; x < (i + 1 < changes.size() ? changes[i + 1] : width); ++x)
                row[x / 8] |= char(0x80 >> x % 8);
        bits += row;
    }
    return bits;
}

}  // namespace workbench
