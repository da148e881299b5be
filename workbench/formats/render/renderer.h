// The one renderer, for picture files, conversion to a bitmap and the window. It composes in inks, so that
// overprint shows as it would print.
#pragma once

#include "formats/images/raster.h"
#include "formats/render/scene.h"

namespace workbench {

// Makes the area of the page fill the picture. The scene has to outlive the stream.
RasterStream Render(const Scene& scene, const Box& area, const RasterFormat& format, bool antiAliased = true);

}  // namespace workbench
