#include "app/window/page_picture.h"

#include "formats/render/renderer.h"
#include "model/editing.h"
#include "model/samples.h"

namespace workbench {
namespace {

constexpr COLORREF kSelectionColour = RGB(0, 110, 230), kGuideColour = RGB(0, 170, 200),
                   kEdgeColour = RGB(130, 134, 140);

// Beside the paper the artwork lies on the desk, which tints it.
void DrawArtwork(HDC context, const Page& page, const Viewport& viewport) {
    const Scene scene = Scene::Shown(page);
    const RECT paper = viewport.ToPixels(page.Bounds());
    const auto [width, height] = viewport.size;
    std::vector<RGBQUAD> pixels;
    pixels.reserve(size_t(width) * height);
    LONG y = 0;
    Render(scene, viewport.area, {ImageMode::Rgb, false, width, height}).forEachBand([&](const Raster& band) {
        const uint8_t* rgb = band.Row(0);
        for (const LONG end = y + band.height; y < end; ++y) {
            for (LONG x = 0; x < width; ++x, rgb += 3) {
                const bool onPaper = x >= paper.left && x < paper.right && y >= paper.top && y < paper.bottom;
                const auto shown = [&](int i) {
                    return onPaper ? rgb[i] : Product(rgb[i], kDeskColour >> 8 * i & 0xFF);
                };
                pixels.push_back({shown(2), shown(1), shown(0)});
            }
        }
    });
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    SetDIBitsToDevice(context, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    SetDCPenColor(context, kEdgeColour);
    DrawFrame(context, paper);
}

void DrawGuides(HDC context, const Layer& guides, const Viewport& viewport) {
    SetDCPenColor(context, kGuideColour);
    for (const ShapePtr& guide : guides.shapes) {
        const Point through = guide->Bounds().Centre(), along = Direction(guide->State().matrix.Angle());
        const Point nearest = through + along * Dot(viewport.area.Centre() - through, along),
                    reach = along * (viewport.area.Width() + viewport.area.Height());
        const POINT ends[] = {viewport.ToPixel(nearest - reach), viewport.ToPixel(nearest + reach)};
        Polyline(context, ends, 2);
    }
}

void DrawSelection(HDC context, const Document& document, const Viewport& viewport) {
    constexpr int kHandle = 3;
    SetDCPenColor(context, kSelectionColour);
    Box all;
    for (const ShapePtr& shape : document.Selection()) {
        const Page* page = shape->List()->OnLayer()->OnPage();
        if (page != &document.ActivePage() && page != &document.MasterPage()) continue;
        all.Add(shape->Bounds());
        if (viewport.area.Overlaps(shape->Bounds())) DrawFrame(context, viewport.ToPixels(shape->Bounds()));
    }
    for (int i = 0; i < 9 && !all.Empty(); ++i) {
        const auto [x, y] = viewport.ToPixel(all.At({i % 3 / 2.0, i / 3 / 2.0}));
        if (i != 4) FillWith(context, {x - kHandle, y - kHandle, x + kHandle, y + kHandle}, kSelectionColour);
    }
}

}  // namespace

Viewport::Viewport(const Document& document, SIZE window)
    : size{std::max(window.cx, 1L), std::max(window.cy, 1L)} {
    constexpr double kMargin = 1.08, kFinest = 1e-4;
    const bool whole = document.view.area.Empty();
    const Box wanted = whole ? document.ActivePage().Bounds() : document.view.area;
    pixelSize =
        std::max({wanted.Width() / size.cx, wanted.Height() / size.cy, kFinest}) * (whole ? kMargin : 1);
    const Point half = Point{double(size.cx), double(size.cy)} * (pixelSize / 2);
    area = Box::Between(wanted.Centre() - half, wanted.Centre() + half);
}

POINT Viewport::ToPixel(Point point) const {
    const auto count = [&](double length) {
        return LONG(std::clamp(std::round(length / pixelSize), -30000.0, 30000.0));
    };
    return {count(point.x - area.left), count(area.top - point.y)};
}

RECT Viewport::ToPixels(const Box& box) const {
    const POINT from = ToPixel(box.At({0, 1})), to = ToPixel(box.At({1, 0}));
    return {from.x, from.y, to.x, to.y};
}

void DrawFrame(HDC context, const RECT& box) {
    SelectObject(context, GetStockObject(DC_PEN));
    SelectObject(context, GetStockObject(NULL_BRUSH));
    Rectangle(context, box.left - 1, box.top - 1, box.right + 1, box.bottom + 1);
}

void DrawPage(HDC context, const Document& document, const Viewport& viewport) {
    SelectObject(context, GetStockObject(DC_PEN));
    DrawArtwork(context, document.ActivePage(), viewport);
    if (const Layer& guides = document.SpecialLayer(LayerKind::Guides); guides.State().visible)
        DrawGuides(context, guides, viewport);
    DrawSelection(context, document, viewport);
}

}  // namespace workbench
