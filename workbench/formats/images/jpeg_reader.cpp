// Baseline and progressive JPEG. The libraries at hand turn CMYK into RGB, and pass over damage.
#include <optional>

#include "formats/images/codecs.h"
#include "formats/images/jpeg_blocks.h"
#include "formats/images/jpeg_scan.h"
#include "geometry/error.h"

namespace workbench {
namespace {

using namespace jpeg;
using namespace std::string_view_literals;

void Require(bool sound) {
    if (!sound) throw Error("the JPEG file is damaged");
}

// Adds a half to round. Clamping comes before the conversion, which is undefined for a float out
// of range.
uint8_t Clamped(float value) { return uint8_t(std::clamp(value + 0.5f, 0.f, 255.f)); }

// Rounds up: 17 pixels in units of 16 take 2.
int Units(int size, int unit) { return (size + unit - 1) / unit; }

void LumaToRgb(uint8_t* pixel) {
    // All three are copied out first, because the lines below overwrite the pixel.
    const float luma = pixel[0], blue = pixel[1] - 128.f, red = pixel[2] - 128.f;
    pixel[0] = Clamped(luma + 1.402f * red);
    pixel[1] = Clamped(luma - 0.344136f * blue - 0.714136f * red);
    pixel[2] = Clamped(luma + 1.772f * blue);
}

// The two samples of a subsampled component that a pixel lies between.
struct Between {
    Between(int pixel, int samples, int perPixels, int count) {
        // Matches the centres of pixels with those of samples. With one sample for two pixels,
        // pixel 1 falls at 1.5 / 2 - 0.5 = 0.25: between samples 0 and 1, with a share of 64. The
        // first pixel would fall below zero, and is held there.
        const double place = std::max(0.0, (pixel + 0.5) * samples / perPixels - 0.5);
        // Past the last sample both ends are that sample, so the padding of the blocks never mixes
        // in.
        first = std::min(int(place), count - 1), second = std::min(first + 1, count - 1);
        share = int((place - int(place)) * 256);
    }
    // Times 256.
    int Mix(int a, int b) const { return a * (256 - share) + b * share; }

    int first, second, share;
};

// Reads the segments in file order. The frame sets up the components, scans add to their
// coefficients, and samples are made after the end marker, since any scan of a progressive file
// may still change a block.
class Reader {
public:
    explicit Reader(std::string_view file) : file_(file), size_(file.size()) {}

    Raster Read() {
        Require(NextMarker() == kStart);
        for (int marker; (marker = NextMarker()) != kEnd;) {
            // The length counts its own two bytes. Part moves file_ past the segment before it is
            // read, so for a scan file_ already stands at the coded data.
            const int length = file_.U16();
            Require(length >= 2);
            ReadSegment(marker, file_.Part(length - 2));
        }
        // There must be a frame, and a scan for each of its components.
        Require(!components_.empty() && std::ranges::all_of(components_, &Component::scanned));
        for (size_t i = 0; i < components_.size(); ++i) Spread(components_[i], i);
        ConvertColours();
        return std::move(raster_);
    }

private:
    int NextMarker() {
        for (int before = file_.U8();;) {
            const int byte = file_.U8();
            const bool restart = byte >= kFirstRestart && byte <= kLastRestart;
            // Passes over fill bytes and stray restart markers: FF FF DA gives DA.
            if (before == 0xFF && byte != 0xFF && !restart) return byte;
            before = byte;
        }
    }

    void ReadSegment(int marker, ByteReader body) {
        switch (marker) {
            case kBaseline:
            case kExtended:
            case kProgressive: return ReadFrame(body);
            case kHuffmanTables:
                // A segment may hold several tables; HuffmanCodes takes the reader by reference
                // and moves it on. The high digit of the id picks levels or runs, and the
                // remainders keep any id inside the array.
                while (body.Left() > 0) {
                    const int id = body.U8();
                    codes_[id / 16 % 2][id % 4] = HuffmanCodes(body);
                }
                return;
            case kQuantisers:
                while (body.Left() > 0) {
                    const int id = body.U8();
                    // An id with a high digit has steps of two bytes. They stay in the order of
                    // the file, as Decode expects.
                    for (float& step : quantisers_[id % 4]) step = float(body.Number(id < 16 ? 1 : 2));
                }
                return;
            case kRestartInterval: restartInterval_ = body.U16(); return;
            case kScan: return ReadScan(body);
        }
        // What is left up to 0xCF includes other kinds of frame, such as lossless. Higher markers
        // that ReadRemarks does not know are ignored.
        if (marker <= kLastFrameKind) throw Error("only baseline and progressive JPEG can be read");
        ReadRemarks(marker, body);
    }

    void ReadRemarks(int marker, ByteReader body) {
        const std::string_view text = body.Rest();
        // The transform follows the name and three numbers of two bytes: 5 + 6 = 11.
        if (marker == kColourTransform && text.starts_with("Adobe")) transform_ = body.From(11).U8();
        if (marker == kJfif && text.starts_with("JFIF\0"sv)) {
            body.Take(7);
            const int unit = body.U8(), x = body.U16(), y = body.U16();
            // Unit 2 counts dots per centimetre, so 118 becomes 299.72 dpi. Other units give no
            // real size.
            const double factor = unit == 1 ? 1 : unit == 2 ? 2.54 : 0;
            raster_.SetResolution(x * factor, y * factor);
        }
        // Cameras often leave 72 dpi in their own notes, where an editor has written the true figure before.
        if (raster_.resolution != RasterFormat().resolution) return;
        try {
            if (marker == kExif && text.starts_with("Exif\0\0"sv))
                ReadTiffResolution(text.substr(6), raster_);
            // Skips the name up to its zero. If there is none, npos + 1 wraps to 0 and the whole
            // text is passed on.
            if (marker == kResources) ReadPsdResolution(text.substr(text.find('\0') + 1), raster_);
        } catch (const Error&) {
            // The picture is whole without its notes.
        }
    }

    void ReadFrame(ByteReader body) {
        Require(components_.empty());
        if (body.U8() != 8) throw Error("only JPEG of 8 bits a sample can be read");
        // Starts from the present raster to keep a resolution that an earlier segment has set.
        RasterFormat format = raster_;
        format.height = body.U16(), format.width = body.U16();
        const int count = body.U8();
        format.mode = count == 4 ? ImageMode::Cmyk : count == 3 ? ImageMode::Rgb : ImageMode::Grey;
        // Refuses counts other than 1, 3 and 4: two components would be taken as grey, which has
        // one channel.
        Require(count == format.Channels());
        raster_ = Raster::Blank(format, size_ / 16);
        for (int i = 0; i < count; ++i) {
            const int id = body.U8(), sampling = body.U8(), across = sampling / 16, down = sampling % 16;
            Require(across >= 1 && across <= 4 && down >= 1 && down <= 4);
            components_.push_back({id, across, down, body.U8() % 4});
            across_ = std::max(across_, across), down_ = std::max(down_, down);
        }
        // A second pass, as the sizes need the largest sampling of all components. For 100 pixels
        // with samplings 2 and 1, the second component is Units(100, 2) = 50 samples wide; the 7
        // units of 16 pixels give 14 and 7 blocks.
        for (Component& c : components_) {
            c.width = Units(format.width * c.across, across_),
            c.height = Units(format.height * c.down, down_);
            c.blocksAcross = Units(format.width, 8 * across_) * c.across;
            c.blocksDown = Units(format.height, 8 * down_) * c.down;
            // Starts at zero, which is what a coefficient that no scan sends must be.
            c.coefficients.resize(size_t(c.blocksAcross) * c.blocksDown * 64);
        }
    }

    void ReadScan(ByteReader body) {
        constexpr int kMostScans = 256;
        Scan scan{.restartInterval = restartInterval_};
        const size_t count = body.U8();
        // One scan can cover thousands of blocks in a few bits, so the limit bounds the work that
        // a small file can ask for. DecodeScan refuses a count of zero.
        Require(++scans_ <= kMostScans && count <= components_.size());
        while (scan.members.size() < count) {
            const auto component = std::ranges::find(components_, body.U8(), &Component::id);
            Require(component != components_.end());
            component->scanned = true;
            const int tables = body.U8();
            // These pointers hold because components_ no longer grows once the frame is read.
            scan.members.push_back({&*component, &codes_[0][tables / 16 % 4], &codes_[1][tables % 4]});
        }
        scan.first = body.U8(), scan.last = body.U8();
        const int bits = body.U8();
        // The high digit is not zero in a scan that refines; the low one is the place of the bit
        // sent. 0x10 refines bit 0.
        scan.refines = bits >= 16, scan.lowBit = bits % 16;
        // Moves on to the marker that ended the data, where NextMarker goes on.
        file_.Take(DecodeScan(std::move(scan), file_.Rest()));
    }

    // Writes a component into its channel.
    void Spread(Component& component, size_t channel) {
        const std::vector<uint8_t> plane = Decode(component);
        const size_t stride = size_t(component.blocksAcross) * 8, channels = raster_.Channels();
        std::vector<Between> columns;
        // The columns mix alike in each row, so they are worked out once.
        for (int x = 0; x < raster_.width; ++x)
            columns.emplace_back(x, component.across, across_, component.width);
        for (int y = 0; y < raster_.height; ++y) {
            const Between rows(y, component.down, down_, component.height);
            const uint8_t *upper = &plane[rows.first * stride], *lower = &plane[rows.second * stride];
            uint8_t* out = raster_.Row(y) + channel;
            for (size_t x = 0; x < columns.size(); ++x) {
                const Between& at = columns[x];
                // Two mixes scale by 65536 in all, hence the rounding and shift below. Samples 100
                // and 200 with a share of 64 give 32000 across, then 8192000 down, and 125 in the
                // end.
                const int mixed = rows.Mix(at.Mix(upper[at.first], upper[at.second]),
                                           at.Mix(lower[at.first], lower[at.second]));
                out[x * channels] = uint8_t((mixed + 0x8000) >> 16);
            }
        }
    }

    std::vector<uint8_t> Decode(Component& component) const {
        const Block& steps = quantisers_[component.quantiser];
        const size_t stride = size_t(component.blocksAcross) * 8;
        std::vector<uint8_t> plane(stride * component.blocksDown * 8);
        for (int down = 0; down < component.blocksDown; ++down) {
            for (int across = 0; across < component.blocksAcross; ++across) {
                const int16_t* coefficients = component.BlockAt(across, down);
                Block block;
                // Steps and coefficients share the order of the file; the zigzag puts their
                // product in its place.
                for (int i = 0; i < 64; ++i) block[kZigzag[i]] = coefficients[i] * steps[i];
                block = ToSamples(block);
                for (int i = 0; i < 64; ++i)
                    plane[(down * 8 + i / 8) * stride + across * 8 + i % 8] = Clamped(block[i] + 128);
            }
        }
        // Gives the memory back, where clear() would keep it. A component can be decoded just
        // once.
        component.coefficients = std::vector<int16_t>();
        return plane;
    }

    void ConvertColours() {
        const size_t channels = raster_.Channels();
        // An Adobe segment decides. Without one, three components are luma unless the first is
        // called 'R', and four are plain ink.
        const bool luma =
            channels >= 3 && transform_.value_or(channels == 3 && components_[0].id != 'R') != 0;
        for (size_t i = 0; i < raster_.samples.size(); i += channels) {
            uint8_t* pixel = &raster_.samples[i];
            if (luma) LumaToRgb(pixel);
            if (channels < 4) continue;
            // Going from luma to RGB has turned the first three over already.
            for (int ink = luma ? 3 : 0; ink < 4; ++ink) pixel[ink] = uint8_t(255 - pixel[ink]);
        }
    }

    ByteReader file_;
    size_t size_;
    Raster raster_;
    std::vector<Component> components_;
    // The tables keep views of the file's bytes, so these must outlive the reader.
    HuffmanCodes codes_[2][4];
    Block quantisers_[4] = {};
    int across_ = 1, down_ = 1, restartInterval_ = 0, scans_ = 0;
    std::optional<int> transform_;
};

}  // namespace

Raster ReadJpeg(std::string_view file) { return Reader(file).Read(); }

}  // namespace workbench
