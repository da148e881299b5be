// Artwork as the few kinds of mark that a page description or a renderer has to know.
#pragma once

#include <deque>

#include "model/bitmap.h"
#include "model/page.h"

namespace workbench {

// Empty when they do not meet.
Box Common(const Box& a, const Box& b);

// How a mark meets what lies beneath it.
struct Mixing {
    bool operator==(const Mixing&) const = default;

    double opacity = 1;
    MergeMode merge = MergeMode::Normal;
    bool overprint = false;
};

struct Mark {
    // A Clip, and a Mask with its fountain, hold for the marks up to their End.
    enum class Kind { Area, Line, Shade, Picture, Clip, Mask, End };

    bool Opens() const { return kind == Kind::Clip || kind == Kind::Mask; }
    // All that it paints with, apart from a picture's process inks.
    std::vector<Colour> Colours() const;

    Kind kind;
    // Only closed subpaths enclose anything. A line's width is measured on the page.
    const Path* path = nullptr;
    Matrix matrix;
    // On the page; a line may not reach that far.
    Box bounds;
    Mixing mixing;
    const Colour* colour = nullptr;
    const Outline* outline = nullptr;
    const Fountain* fountain = nullptr;
    const Pixels* pixels = nullptr;
    // What the fountain or the picture spans, in the path's coordinates.
    Box frame;
    // Whether the path outlives the scene, so that its address can stand for it.
    bool lasting = true;
    // The place of the End that belongs to it.
    size_t end = 0;
};

// It points into the shapes, so it is good only until they change.
struct Scene {
    // The layers that print, of a page and its master.
    static Scene Printed(const Page& page);
    // Those that show, and the desktop.
    static Scene Shown(const Page& page);
    // Back to front.
    static Scene Of(const Shapes& shapes);

    Scene() = default;
    Scene(Scene&&) = default;
    Scene& operator=(Scene&&) = default;

    // Of the ink, outlines included.
    Box Extent() const;
    // Makes all pure black of at least that many percent overprint.
    void OverprintBlack(int least);

    std::vector<Mark> marks;
    // Those that no shape has.
    std::deque<Path> paths;
};

}  // namespace workbench
