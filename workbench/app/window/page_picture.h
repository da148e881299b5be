// The active page as the window shows it.
#pragma once

#include "app/window/window.h"
#include "model/document.h"

namespace workbench {

// The part of the page's plane that fills a window.
struct Viewport {
    Viewport(const Document& document, SIZE size);

    Point ToPage(POINT pixel) const {
        return {area.left + (pixel.x + 0.5) * pixelSize, area.top - (pixel.y + 0.5) * pixelSize};
    }
    POINT ToPixel(Point point) const;
    RECT ToPixels(const Box& box) const;

    SIZE size;
    // In millimetres.
    double pixelSize;
    Box area;
};

// The artwork on its paper, the guides and the selection.
void DrawPage(HDC context, const Document& document, const Viewport& viewport);
void DrawFrame(HDC context, const RECT& box);

inline constexpr COLORREF kDeskColour = RGB(214, 217, 222);

}  // namespace workbench
