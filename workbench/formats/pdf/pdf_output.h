// The syntax of a PDF file as it is written.
#pragma once

#include <ostream>
#include <vector>

#include "formats/compression.h"
#include "geometry/path.h"

namespace workbench::pdf {

inline constexpr double kPointsInAMillimetre = 72 / 25.4;

// These append their words, each with a blank after it.
void Append(std::string& text, double number, int decimals = 5);
void Append(std::string& text, const Matrix& matrix);
void Append(std::string& text, const Path& path, const Matrix& matrix, bool closedOnly, int decimals = 4);

std::string Array(const std::vector<double>& numbers);
std::string Array(const Box& box);
std::string Name(std::string_view name);
std::string Text(std::string_view text);
std::string Hex(std::string_view bytes);
std::string Reference(int object);

// Objects go straight to the file, so its size takes no memory.
class Output {
public:
    Output(std::ostream& file, int minorVersion);

    // For an object that is written later.
    int Reserve();
    void Write(int object, std::string_view body);
    int Add(std::string_view body);
    int AddStream(const std::string& keys, std::string_view data);
    void Require(int minorVersion) { minorVersion_ = std::max(minorVersion_, minorVersion); }
    void Finish(int catalogue, int information);

private:
    void Put(std::string_view bytes);

    std::ostream& file_;
    int minorVersion_;
    uint64_t size_ = 0;
    std::vector<uint64_t> offsets_;
    Deflater deflater_;
};

}  // namespace workbench::pdf
