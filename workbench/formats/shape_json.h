// Shapes in a document. Written by hand, a shape is placed from the page's lower-left corner. Saved, it has
// its body in its own coordinates and a "matrix" from those to the page's centre, which loses nothing.
#pragma once

#include <unordered_map>

#include "formats/images/picture_file.h"
#include "formats/json_fields.h"

namespace workbench {

// Those read so far, which later bitmaps may share.
struct KnownPictures {
    std::vector<std::shared_ptr<const Pixels>> numbered;
    std::map<std::string, Picture> byFile;
    // Of the pictures given as one colour, which take no room in the file however large they are.
    int64_t flatPixels = 0;
};

// What the shapes read last are made of, which later shapes that are made of the same share.
struct KnownParts {
    // A document's shapes mostly repeat the few styles and texts just before them. Artistic text does not
    // hold its place, so the same words in the same formats anywhere can be one body.
    std::shared_ptr<const Style> Shared(Style style);
    std::shared_ptr<const Body> SharedText(std::shared_ptr<const Body> text);
    // The pages of an imposed job repeat their layout, so a figure of a few nodes is shared with the same one
    // on the page before.
    std::shared_ptr<const Body> SharedFigure(std::shared_ptr<const Body> figure);
    void NextPage();

    std::vector<std::shared_ptr<const Style>> styles;
    std::vector<std::shared_ptr<const Body>> texts;
    std::unordered_multimap<size_t, std::shared_ptr<const Body>> lastPage, thisPage;
};

struct ShapeReading {
    // Where the files that shapes name are looked for.
    std::string folder;
    KnownPictures* pictures;
    Point lowerLeft;
    int depth = 0;
    KnownParts* parts = nullptr;
};

struct ShapeWriting {
    // The numbers of those written so far.
    std::map<const Pixels*, size_t> pictures;
};

// The keys "x" and "y", and with them "width" and "height".
Point ReadCorner(Fields& fields);
Box ReadBox(Fields& fields);
void WriteBox(Json& json, const Box& box);

void ReadShapes(const Field& field, ShapeList& list, ShapeReading reading);
Json WriteShapes(const ShapeList& list, ShapeWriting& writing);
// Refuses a shape that could be written but not read again.
void RequireInRange(const Shape& shape);

}  // namespace workbench
