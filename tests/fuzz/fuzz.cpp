// libFuzzer's entry points. FUZZ_TARGET names the reader; the current folder takes what is written.
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "formats/bytes.h"
#include "geometry/error.h"
#include "support/readers.h"

// libFuzzer's own mutation: changes the data in place and returns the new size, which is at most
// room.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t room);

namespace workbench {
namespace {

struct Target {
    std::string_view name;
    void (*run)(std::string_view input);
    bool textual = false;
};

void TryHere(std::string_view input) { TryDocument(input, "."); }

// Most changes to a whole PDF only spoil its table, so "pdf-objects" gets a new one for each input.
constexpr Target kTargets[] = {
    {"document", TryHere, true},
    {"pdf", TryHere},
    {"pdf-objects", [](std::string_view input) { TryHere(PdfOf(input)); }, true},
    {"job", TryJobLine},
    {"query", TryQuery, true},
    {"bmp", TryPicture},
    {"jpg", TryPicture},
    {"png", TryPicture},
    {"psd", TryPicture},
    {"tif", TryPicture},
};

const Target& Chosen() {
    // The environment is read once. Without FUZZ_TARGET the search is for an empty name, which no
    // target has, so it throws as for an unknown one.
    static const Target* const chosen = [] {
        const char* name = std::getenv("FUZZ_TARGET");
        const Target* found = std::ranges::find(kTargets, name ? name : "", &Target::name);
        if (found == std::end(kTargets)) throw std::invalid_argument("FUZZ_TARGET names no target");
        return found;
    }();
    return *chosen;
}

// Changing single bytes seldom turns a written number into one at the edge of a range.
void ReplaceNumber(std::string& text, std::minstd_rand& random) {
    constexpr std::string_view kDigits = "-.0123456789";
    constexpr const char* kEdges[] = {"0",
                                      "1",
                                      "-1",
                                      "2",
                                      "3",
                                      "16",
                                      "255",
                                      "256",
                                      "65536",
                                      "1000000",
                                      "999999999",
                                      "-999999999",
                                      "2147483647",
                                      "-2147483648",
                                      "4294967296",
                                      "0.000001",
                                      "1e-9",
                                      "1e-160",
                                      "1e-320",
                                      "1e300",
                                      "0.00000000000000000001",
                                      "99999999999999999999"};
    // One is added to the size so that empty text does not divide by zero, and the search may
    // begin inside a number.
    const size_t digit = text.find_first_of(kDigits, random() % (text.size() + 1));
    if (digit == text.npos) return;
    // Widens the hit to the whole number: from the 2 in a12.5b, start goes back to the 1 and all
    // of 12.5 is replaced. At the start of the text npos + 1 wraps to 0, and at its end the count
    // overshoots and replace cuts it short.
    const size_t start = text.find_last_not_of(kDigits, digit) + 1;
    text.replace(start, text.find_first_not_of(kDigits, digit) - start, kEdges[random() % std::size(kEdges)]);
}

// A PNG with a wrong checksum is refused before anything in it is looked at.
void MendChecksums(char* file, size_t size) {
    constexpr size_t kSignature = 8, kField = 4;
    for (size_t at = kSignature; at + 3 * kField <= size;) {
        // The checksum covers type and data but not the length. A first chunk with 13 bytes of
        // data has 17 checked, from 12 to 29, its checksum at 29, and the next chunk at 33.
        const size_t checked = kField + ByteReader({file + at, kField}).U32(), end = at + kField + checked;
        // A length that a mutation made too great points past the file; the rest is then left as
        // it is.
        if (end + kField > size) return;
        const uLong checksum = crc32(0, reinterpret_cast<Bytef*>(file + at + kField), checked);
        at = end + BigEndian(checksum, kField).copy(file + end, kField);
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    if (Chosen().textual && random() % 2) {
        std::string text(data, size);
        ReplaceNumber(text, random);
        return text.copy(data, room);
    }
    size = LLVMFuzzerMutate(data, size, room);
    // Must follow the mutation, which would spoil the checksums again.
    if (Chosen().name == "png") MendChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    try {
        // An Error is the expected refusal of bad input; another kind of exception gets through
        // the catch, and libFuzzer reports it as a crash.
        Chosen().run({data, size});
    } catch (const Error&) {
    }
    return 0;
}

}  // namespace workbench
