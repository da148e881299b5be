// Artwork as pixels: in a picture file, or as a bitmap in its place.
#pragma once

#include "formats/images/picture_file.h"
#include "model/document.h"

namespace workbench {

struct Rasterising {
    ImageMode mode = ImageMode::Rgb;
    Point resolution;
    bool antiAliased = true, transparent = false;
    // Pure black of at least this many percent overprints.
    std::optional<int> overprintBlack;
};

// The selection, or else the active page. Without an area it takes the extent of the artwork, or of an empty
// page.
void ExportPicture(const Document& document, const std::string& path, PictureKind kind, ExportRange range,
                   const Rasterising& how, std::optional<Box> area);

// A PDF of every page, or a picture of the active one. JPEG and PNG are RGB, TIFF and PSD CMYK, unless the
// mode says otherwise.
void ExportByExtension(const Document& document, const std::string& path, std::optional<double> dpi = {},
                       std::optional<ImageMode> mode = {});

// The bitmap takes the place of the frontmost shape, and is selected. That of a single shape keeps its name,
// overprint and merge mode.
ShapePtr ConvertToBitmap(const Shapes& shapes, const Rasterising& how);

}  // namespace workbench
