// The lossless compressions that the image formats and PDF share. Each decoder stops after `most` bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace workbench {

// Makes one zlib stream of what it is given piece by piece. Each call returns what is ready of that.
class Deflater {
public:
    Deflater();
    Deflater(const Deflater&) = delete;
    ~Deflater();

    std::string Add(std::string_view bytes) { return Run(bytes, false); }
    // Ends the stream; what is added afterwards starts another.
    std::string Finish(std::string_view bytes = {}) { return Run(bytes, true); }

private:
    std::string Run(std::string_view bytes, bool last);

    std::unique_ptr<z_stream_s> stream_;
};

std::string Inflate(std::string_view bytes, size_t most);
std::string DecodeLzw(std::string_view bytes, size_t most);
std::string PackBits(std::string_view bytes);
std::string UnpackBits(std::string_view bytes, size_t most);
// Undoes PNG's prediction in rows that each start with the number of their filter, and drops those numbers.
std::string UnfilterRows(std::string_view bytes, size_t rowSize, size_t pixelSize);

}  // namespace workbench
