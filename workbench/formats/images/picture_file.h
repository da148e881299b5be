// Between picture files and a bitmap's pixels.
#pragma once

#include "formats/images/raster.h"

namespace workbench {

enum class PictureKind { Jpeg, Png, Psd, Tiff };

struct Picture {
    std::shared_ptr<const Pixels> pixels;
    // In millimetres, by the file's resolution.
    Point size;
};

// These two go by the file's first bytes, whatever it is called.
bool IsPicture(std::string_view file);
// "JPEG", "PNG", "BMP", "PSD" or "TIFF"; empty for what is no picture.
std::string_view PictureFormat(std::string_view file);
Picture ParsePicture(std::string_view file);
void WritePicture(const std::string& path, PictureKind kind, const RasterStream& picture);

// Without opacity when all of it is opaque.
Pixels ToPixels(const RasterStream& picture);

}  // namespace workbench
