// Turns what a page paints into shapes.
#pragma once

#include "formats/pdf/reading/image.h"
#include "formats/pdf/reading/shading.h"

namespace workbench::pdf {

// What fills, or what strokes.
struct Paint {
    std::shared_ptr<const ColourSpace> space = std::make_shared<ColourSpace>();
    Colour colour = Colour::Grey(0);
    // In place of the colour, or to be painted in it; with its coordinates on the page.
    Object pattern;
    Matrix patternToPage;
    double opacity = 1;
    bool overprint = false;
};

struct GraphicsState {
    Matrix toPage;
    Clip::Ptr clip;
    Paint fill, stroke;
    // Its width is in the current coordinates.
    Outline pen{.width = 1, .mitreLimit = Degrees(2 * std::asin(0.1))};
    Numbers dashes;
    double dashPhase = 0;
    bool multiply = false;
    // Whether overprinting CMYK leaves alone the plates on which it has nothing.
    bool overprintSkipsZeros = false;
    // Inside a pattern that takes its colour from outside.
    bool colourFixed = false;
    // That of the groups around it.
    double groupOpacity = 1;
    bool groupMultiply = false;
};

struct Program;

// What the pages of a file share, by the identity of its object.
struct Known {
    // Forms that call each other can make a small file endless.
    void Spend(size_t work);

    int64_t workLeft;
    std::map<const void*, std::string> contents;
    std::map<const void*, std::shared_ptr<const Program>> programs;
    std::map<const void*, std::shared_ptr<const ColourSpace>> spaces;
    std::map<std::pair<const void*, std::string>, std::shared_ptr<const Pixels>> images;
};

// The process plates that an overprinting paint leaves without ink, each 100 or 0.
struct Blanked {
    std::array<int, 4> plates = {};
    // Whether it replaces all four.
    bool allProcess = false;
};

class Painter {
public:
    explicit Painter(Known& known, int depth = 0) : known(known), depth_(depth) {}

    // Paths are in the page's coordinates. A `shared` image is not an inline one.
    void Fill(Path path, const GraphicsState& state) { Fill(std::move(path), state.fill, state); }
    void Stroke(const Path& path, const GraphicsState& state);
    void Shade(const Object& shading, const Object& resources, const GraphicsState& state);
    void Image(const Object& image, bool shared, const Object& resources, const GraphicsState& state);
    void Form(const Object& form, const Object& resources, GraphicsState state);
    // The state's clip with a soft mask in it.
    Clip::Ptr Masked(const Object& mask, const Object& resources, const GraphicsState& state);

    Known& known;
    Collage collage;

private:
    void Fill(Path path, const Paint& paint, const GraphicsState& state);
    void Tile(const Path& area, const Paint& paint, GraphicsState state);
    void Run(const Object& stream, const Object& resources, GraphicsState state);
    void Add(const ShapePtr& shape, const Paint& paint, const Blanked& blanked, const GraphicsState& state,
             const Clip::Ptr& clip);

    int depth_;
    bool spotsPainted_ = false;
    // Inside a group that is blended as a whole: what it has painted so far.
    std::vector<Box>* blended_ = nullptr;
};

// Carries out the operators of a page, a form or a pattern; those of a stream with an identity are kept.
void RunContents(std::string_view contents, const Object& resources, GraphicsState state, Painter& painter,
                 const void* identity = nullptr);

}  // namespace workbench::pdf
