/*
 * Reads image objects into pixels, with opacity where there is a mask. Grid works out the layout
 * of the numbers, and Samples adds the decoded data and the meaning of each value. ReadColours
 * picks an image mode and turns samples into bytes through lookup tables, while Flat fills a
 * stencil with one colour; ApplyMask or ApplyColourKey then sets the alpha. ReadInlineImage only
 * rebuilds an inline picture as an ordinary image object, from which ReadImage can take it.
 */
#include "formats/pdf/reading/image.h"

#include "formats/images/raster.h"
#include "formats/pdf/reading/file.h"

namespace workbench::pdf {
namespace {

using Kind = ColourSpace::Kind;

// Rounds to the nearest, so 0.5 gives 128.
uint8_t ToByte(double fraction) { return uint8_t(std::lround(std::clamp(fraction, 0.0, 1.0) * 255)); }

// The layout of an image's numbers.
struct Grid {
    static constexpr int kLongestSide = 1'000'000;

    Grid(const Object& image, const Object& resources)
        : width(Side(image["Width"])),
          height(Side(image["Height"])),
          stencil(image["ImageMask"].IsTrue()),
          depth(stencil ? 1 : image["BitsPerComponent"].Integer(1, 16)),
          space(stencil ? ColourSpace() : ColourSpace::Read(image["ColorSpace"], resources)),
          count(space.Count()),
          rowSize(PackedSize(width * count, depth)) {
        // Leaves the depths 1, 2, 4, 8 and 16, so that no sample straddles two bytes unless it
        // fills both.
        if (16 % depth != 0 || count == 0) Damaged();
    }

    static int Side(const Object& pixels) {
        // Tested first so that a huge side is reported as too large; zero, negative or missing
        // sides count as damage.
        if (pixels.Number() > kLongestSide) TooLarge("a picture");
        return pixels.Integer(1, kLongestSide);
    }

    // Members are set in the order they stand here. The depth and space need the stencil flag, the
    // count needs the space, and the row size needs them all but the height, so keep this order.
    const int width, height;
    const bool stencil;
    const int depth;
    const ColourSpace space;
    const size_t count, rowSize;
};

class Samples : public Grid {
public:
    Samples(const Object& image, const Object& resources) : Grid(image, resources), data_(Decoded(image)) {
        // At relies on every row being there in full. Surplus data is allowed, as inline images
        // may bring a line break along.
        if (data_.size() < rowSize * height) Damaged();
        Numbers usual;
        // An indexed sample stands for itself by default, and others run from 0 to 1.
        for (size_t i = 0; i < count; ++i)
            usual.insert(usual.end(), {0.0, space.kind == Kind::Indexed ? Largest() : 1.0});
        decode_ = image["Decode"].Numbers(usual.size(), usual);
    }

    // Samples of 16 bits are handled as if they had 8, which keeps the tables at 256 entries or
    // fewer. A depth of 4 gives 15.
    int Largest() const { return (1 << std::min(depth, 8)) - 1; }
    int At(size_t x, size_t y, size_t channel = 0) const {
        return SampleAt(std::string_view(data_).substr(y * rowSize, rowSize), x * count + channel, depth);
    }
    // What a sample stands for.
    double Meaning(int sample, size_t channel = 0) const {
        // With a Decode of 1 to 0 at a depth of 4, sample 5 means 1 - 5/15, or about 0.67.
        return decode_[2 * channel] + (decode_[2 * channel + 1] - decode_[2 * channel]) * sample / Largest();
    }
    // The byte for each possible sample, so that Copy needs just a lookup for each pixel.
    std::vector<uint8_t> Bytes(size_t channel = 0) const {
        std::vector<uint8_t> bytes;
        for (int sample = 0; sample <= Largest(); ++sample) bytes.push_back(ToByte(Meaning(sample, channel)));
        return bytes;
    }

    // Fills a channel of a picture, which may be finer, with what the table has for the samples of one of
    // these.
    void Copy(size_t channel, const std::vector<uint8_t>& table, const Pixels& size, uint8_t* out,
              size_t step) const {
        // Takes the sample at the same relative place, without blending: from a width of 100 to
        // one of 200, x = 150 reads column 75. The step skips over the other channels of a pixel
        // in the output.
        for (size_t y = 0, at = 0; y < size_t(size.height); ++y)
            for (size_t x = 0; x < size_t(size.width); ++x, at += step)
                out[at] = table[At(size.width == width ? x : x * width / size.width, y * height / size.height,
                                   channel)];
    }

private:
    std::string data_;
    Numbers decode_;
};

[[noreturn]] void RefuseInks() { Refuse("a picture that mixes spot inks freely", "convert it to CMYK"); }

// For each value of a sample, its colour's numbers.
std::vector<Numbers> PaletteOf(const Samples& samples) {
    // The sample itself is the index. An indexed space gives the numbers of its base; any other
    // gives the single decoded number.
    std::vector<Numbers> palette;
    for (int sample = 0; sample <= samples.Largest(); ++sample)
        palette.push_back(samples.space.base ? samples.space.LookUp(samples.Meaning(sample) + 0.5)
                                             : Numbers{samples.Meaning(sample)});
    return palette;
}

// The grey of each entry, and the inks at the darkest; all must be tints of that one.
std::vector<uint8_t> AsDuotone(const std::vector<Numbers>& palette, const std::vector<Colour>& inks,
                               Pixels& pixels) {
    constexpr double kTolerance = 0.02;
    const auto strength = [](const Numbers& tints) { return std::ranges::max(tints); };
    // The darkest entry is the one with the strongest single tint, and sets the mix for all the
    // others. If it is {1, 0.5}, then {0.5, 0.25} is half as dark and becomes grey 128, but {0.5,
    // 0.5} is off by 0.25 and is refused.
    const Numbers darkest = std::ranges::max(palette, {}, strength);
    for (size_t i = 0; i < inks.size(); ++i)
        if (inks[i] != Colour()) pixels.inks.push_back(Tinted(inks[i], darkest[i]));
    std::vector<uint8_t> greys;
    for (const Numbers& tints : palette) {
        // The epsilon is for a palette without any ink, which becomes white.
        const double darkness = strength(tints) / std::max(strength(darkest), kEpsilon);
        for (size_t i = 0; i < tints.size(); ++i)
            if (std::abs(tints[i] - darkest[i] * darkness) > kTolerance) RefuseInks();
        greys.push_back(ToByte(1 - darkness));
    }
    return greys;
}

// The plate of a process ink, or else 4.
size_t PlateOf(const Colour& ink) {
    return ink.model == ColourModel::Cmyk ? std::ranges::max_element(ink.channels) - ink.channels.begin() : 4;
}

ImageMode ModeOf(const ColourSpace& space) {
    if (space.kind == Kind::Lab) Refuse("a picture in Lab colour", "convert it to RGB or CMYK");
    if (space.kind == Kind::Rgb) return ImageMode::Rgb;
    // Black alone has to be caught before the test of the inks below, which sorts by whether any
    // has a spot name. That test also holds for a space that lists no inks, which makes it CMYK.
    if (space.kind == Kind::Grey || space.inks == std::vector{Colour::Black()}) return ImageMode::Grey;
    return std::ranges::all_of(space.inks, &std::string::empty, &Colour::ink) ? ImageMode::Cmyk
                                                                              : ImageMode::Duotone;
}

Pixels ReadColours(const Samples& samples, int width, int height) {
    const ColourSpace& space = samples.space.base ? *samples.space.base : samples.space;
    Pixels pixels(ModeOf(space), width, height);
    if (pixels.mode == ImageMode::Duotone) {
        // With several samples to a pixel the inks could vary independently, which one grey
        // channel cannot hold.
        if (samples.count > 1) RefuseInks();
        samples.Copy(0, AsDuotone(PaletteOf(samples), space.inks, pixels), pixels, pixels.samples.data(), 1);
        return pixels;
    }
    const bool grey = pixels.mode == ImageMode::Grey, inked = space.kind == Kind::Inks;
    // A single sample may stand for several numbers, as in an indexed space, so its table is made
    // from the palette. With more samples, each channel has a table of its own.
    const auto palette = samples.count == 1 ? PaletteOf(samples) : std::vector<Numbers>();
    for (size_t i = 0; i < space.Count(); ++i) {
        std::vector<uint8_t> table = palette.empty() ? samples.Bytes(i) : std::vector<uint8_t>();
        // A tint of 1 is full ink but a grey of 1 is white, so black ink is turned round.
        for (const Numbers& entry : palette) table.push_back(ToByte(grey && inked ? 1 - entry[i] : entry[i]));
        // Holds when both entries are 0 or 255. The flag for grey was taken before, so changing
        // the mode here does not affect it.
        if (grey && samples.depth == 1 && table[0] % 255 == 0 && table[1] % 255 == 0)
            pixels.mode = ImageMode::BlackAndWhite;
        // Process inks may come in any order, so each goes to its own plate, and one without a
        // plate is skipped. A palette reads sample channel 0 for every output channel.
        if (const size_t channel = inked && !grey ? PlateOf(space.inks[i]) : i; channel < 4)
            samples.Copy(palette.empty() ? i : 0, table, pixels, &pixels.samples[channel], pixels.Channels());
    }
    return pixels;
}

Pixels Flat(const Colour& colour, int width, int height) {
    const bool spot = !colour.ink.empty(), black = colour == Colour::Black() || colour == Colour::Grey(0);
    Pixels pixels(spot                                ? ImageMode::Duotone
                  : black                             ? ImageMode::BlackAndWhite
                  : colour.model == ColourModel::Cmyk ? ImageMode::Cmyk
                  : colour.model == ColourModel::Rgb  ? ImageMode::Rgb
                                                      : ImageMode::Grey,
                  width, height);
    if (spot) pixels.inks = {colour};
    // CMYK channels run to 100 and the others to 255. A spot ink or black is 0 throughout, as 0 is
    // the full strength of a duotone's grey.
    const double full = pixels.mode == ImageMode::Cmyk ? 100 : 255;
    for (size_t i = 0; i < pixels.samples.size(); ++i)
        pixels.samples[i] = spot || black ? 0 : ToByte(colour.channels[i % pixels.Channels()] / full);
    return pixels;
}

void ApplyMask(const Samples& mask, Pixels& pixels) {
    std::vector<uint8_t> table = mask.Bytes();
    // In a stencil a 0 paints by default, so its table of 0 and 255 has to become 255 and 0 to
    // serve as opacity.
    if (mask.stencil) table = {uint8_t(255 - table[0]), uint8_t(255 - table[1])};
    pixels.alpha.resize(pixels.Count());
    mask.Copy(0, table, pixels, pixels.alpha.data(), 1);
}

// Pixels whose samples all lie within their limits are clear.
void ApplyColourKey(const Samples& samples, const Numbers& limits, Pixels& pixels) {
    pixels.alpha.resize(pixels.Count());
    // The limits are given at full depth, but 16-bit samples are read as 8. Limits of 512 and 1023
    // become 2 and 3.99, which samples 2 and 3 meet.
    const int scale = samples.depth == 16 ? 256 : 1;
    for (size_t i = 0; i < pixels.Count(); ++i) {
        // Pixels start out clear, and one sample outside its limits is enough to make a pixel
        // opaque. Positions are used unscaled, so the picture must have the size of the samples.
        for (size_t channel = 0; channel < samples.count; ++channel) {
            const int sample = samples.At(i % pixels.width, i / pixels.width, channel);
            if (sample < std::floor(limits[2 * channel] / scale) || sample > limits[2 * channel + 1] / scale)
                pixels.alpha[i] = 255;
        }
    }
}

// The data has no stated length, so its end is the first closing word that text follows.
size_t EndOfData(std::string_view bytes, size_t from) {
    constexpr size_t kLookAhead = 10;
    // The letters may turn up inside binary data, so they count only when set off on both sides
    // and when the next ten bytes are printable or blank. "EI Q" passes; "EI" before a zero byte
    // does not, and the search goes on.
    for (size_t at = bytes.find("EI", from); at != bytes.npos; at = bytes.find("EI", at + 1)) {
        const std::string_view after = bytes.substr(at + 2, kLookAhead);
        const bool text = std::ranges::all_of(
            after, [](char c) { return (c >= ' ' && c <= '~') || (IsBlank(c) && c != '\0'); });
        if (text && (after.empty() || IsBlank(after[0])) &&
            (at == from || IsBlank(bytes[at - 1]) || bytes[at - 1] == '>'))
            return at;
    }
    Damaged();
}

}  // namespace

Pixels ReadImage(const Object& image, const Object& resources, const Colour& colour) {
    const Samples samples(image, resources);
    // A soft mask takes precedence. Mask may be a stream, or an array of limits for a colour key.
    const Object mask = image["SMask"] ? image["SMask"] : image["Mask"];
    if (mask["Matte"]) Refuse("a picture that is blended with a matte");
    if (mask.IsStream()) {
        const Samples opacity(mask, resources);
        // Takes the larger side in each direction, so that neither loses detail: a 100 by 100
        // picture with a 400 by 50 mask becomes 400 by 100.
        Pixels pixels = ReadColours(samples, std::max(samples.width, opacity.width),
                                    std::max(samples.height, opacity.height));
        ApplyMask(opacity, pixels);
        return pixels;
    }
    Pixels pixels = samples.stencil ? Flat(colour, samples.width, samples.height)
                                    : ReadColours(samples, samples.width, samples.height);
    if (samples.stencil) ApplyMask(samples, pixels);
    if (mask.size() > 0) ApplyColourKey(samples, mask.Numbers(2 * samples.count), pixels);
    return pixels;
}

Object ReadInlineImage(Parser& parser, const Object& resources) {
    constexpr std::pair<const char*, const char*> kAbbreviations[] = {
        {"W", "Width"},  {"H", "Height"},       {"BPC", "BitsPerComponent"}, {"CS", "ColorSpace"},
        {"F", "Filter"}, {"DP", "DecodeParms"}, {"IM", "ImageMask"},         {"D", "Decode"}};
    const Object written = parser.Dictionary("ID");
    // Works on a copy, since the parts of an object are shared. Full keys stay as they are, unless
    // the abbreviation is there too and replaces them.
    Object::Parts parts = *written.Identity();
    for (const auto& [abbreviation, key] : kAbbreviations)
        if (written[abbreviation]) parts.keys[key] = written[abbreviation];
    const Object image(Object::Kind::Dictionary, std::move(parts));

    const Grid grid(image, resources);
    // The 1 is for the blank after the opening word. Unfiltered data has a known size, so the
    // search starts after it and cannot stop inside: 8 by 8 pixels of 8-bit grey are 64 bytes, and
    // it starts at 65. Too little data ends in Damaged.
    const size_t end = EndOfData(parser.rest, 1 + (image["Filter"] ? 0 : grid.rowSize * grid.height));
    const std::string data(parser.rest.substr(1, end - 1));
    parser.rest.remove_prefix(end + 2);
    return image.WithData(data);
}

}  // namespace workbench::pdf
