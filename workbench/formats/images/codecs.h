// The image formats. A reader takes a whole file, and trusts nothing in it.
#pragma once

#include <ostream>

#include "formats/bytes.h"
#include "formats/images/raster.h"

namespace workbench {

Raster ReadBmp(std::string_view file);
// CMYK comes as ink, from a file that follows the custom of storing it inverted.
Raster ReadJpeg(std::string_view file);
Raster ReadPng(std::string_view file);
// The merged image.
Raster ReadPsd(std::string_view file);
// The first image.
Raster ReadTiff(std::string_view file);

// Takes no opacity.
void WriteJpeg(std::ostream& out, const RasterStream& picture);
// Takes no CMYK.
void WritePng(std::ostream& out, const RasterStream& picture);
void WritePsd(std::ostream& out, const RasterStream& picture);
void WriteTiff(std::ostream& out, const RasterStream& picture);

// JPEG files also keep their resolution in a TIFF directory, or among PSD's resources.
void ReadTiffResolution(std::string_view file, Raster& raster);
void ReadPsdResolution(std::string_view resources, Raster& raster);
// TIFF files name their spot channels among PSD's resources too.
void RefuseSpotChannels(std::string_view resources);

}  // namespace workbench
