/*
 * Renders artwork to pixels and puts them in a picture file or back into the document. Shapes
 * become a Scene, FormatFor turns area and resolution into a checked pixel size, and Rasterise
 * renders; ExportPicture writes the result, and ConvertToBitmap puts a bitmap in place of the
 * originals. ExportByExtension picks the format by file name and sends PDFs to PublishPdf instead.
 * Rasterising may change the scene, so each caller builds its own.
 */
#include "formats/exporting.h"

#include "formats/files.h"
#include "formats/pdf/pdf_writer.h"
#include "formats/render/renderer.h"
#include "model/editing.h"

namespace workbench {
namespace {

RasterFormat FormatFor(const Box& area, const Rasterising& how) {
    constexpr double kFinest = 10'000, kLongestSide = 1e6, kMostPixels = 4e9;
    const Point dpi = how.resolution;
    // Put as a negated test so that a NaN is refused too.
    if (!(dpi.x >= 1 && dpi.y >= 1 && dpi.x <= kFinest && dpi.y <= kFinest))
        throw Error("a resolution must be from 1 to 10000 dpi");
    if (area.Width() < kEpsilon || area.Height() < kEpsilon)
        throw Error("there is nothing to make a picture of");
    // Two inches at 200 dpi make 400 pixels; a sliver that rounds to 0 still gets 1.
    const double width = std::max(1.0, std::round(area.Width() / kInch * dpi.x)),
                 height = std::max(1.0, std::round(area.Height() / kInch * dpi.y));
    // The product is taken in doubles and checked before the casts to int. A picture of 100,000 by
    // 50,000 pixels passes on its sides but comes to 5e9 and is refused.
    if (std::max(width, height) > kLongestSide || width * height > kMostPixels)
        throw Error("the picture would be too large at that resolution");
    constexpr ImageMode kModes[] = {ImageMode::BlackAndWhite, ImageMode::Grey, ImageMode::Rgb,
                                    ImageMode::Cmyk};
    // Duotone is not in the list: callers must put another mode in its place first, as
    // ExportPicture and RasteriseDuotone do.
    if (!std::ranges::count(kModes, how.mode))
        throw Error("there is no image mode " + std::to_string(int(how.mode)));
    return {how.mode, how.transparent, int(width), int(height), dpi};
}

RasterStream Rasterise(Scene& scene, const Box& area, const Rasterising& how) {
    if (how.overprintBlack) scene.OverprintBlack(*how.overprintBlack);
    return Render(scene, area, FormatFor(area, how), how.antiAliased);
}

// The duotones of the scene are drawn as the greys that they are, and the result gets their inks.
Pixels RasteriseDuotone(Scene& scene, const Box& area, Rasterising how) {
    // Keyed by the original pixels, so marks that share a picture share one grey copy. A map's
    // entries do not move as it grows, so the pointers put in the marks stay good, but only until
    // this function returns: the scene must not be rendered afterwards.
    std::map<const Pixels*, Pixels> greys;
    for (Mark& mark : scene.marks) {
        if (!mark.pixels || mark.pixels->mode != ImageMode::Duotone) continue;
        Pixels& grey = greys.try_emplace(mark.pixels, *mark.pixels).first->second;
        grey.mode = ImageMode::Grey;
        mark.pixels = &grey;
    }
    if (greys.empty()) throw Error("only a duotone can become a duotone");
    how.mode = ImageMode::Grey;
    Pixels pixels = ToPixels(Rasterise(scene, area, how));
    pixels.mode = ImageMode::Duotone, pixels.inks = greys.begin()->second.inks;
    return pixels;
}

}  // namespace

void ExportPicture(const Document& document, const std::string& path, PictureKind kind, ExportRange range,
                   const Rasterising& asked, std::optional<Box> area) {
    const bool selection = range == ExportRange::Selection;
    if (selection && document.Selection().empty()) throw Error("nothing is selected");
    Scene scene = selection ? Scene::Of(InStackingOrder(document.Selection().Items()))
                            : Scene::Printed(document.ActivePage());
    if (!area) area = scene.Extent();
    // A page without artwork is exported at its full size; a selection gets no such replacement
    // area.
    if (area->Empty() && !selection) area = document.ActivePage().Bounds();

    Rasterising how = asked;
    // FormatFor takes no duotone, so one becomes CMYK. JPEG cannot hold transparency, so it is
    // switched off below.
    if (how.mode == ImageMode::Duotone) how.mode = ImageMode::Cmyk;
    if (kind == PictureKind::Jpeg || how.mode == ImageMode::BlackAndWhite) how.transparent = false;
    WritePicture(path, kind, Rasterise(scene, *area, how));
}

void ExportByExtension(const Document& document, const std::string& path, std::optional<double> dpi,
                       std::optional<ImageMode> mode) {
    constexpr double kUsualDpi = 200;
    constexpr std::pair<std::string_view, PictureKind> kKinds[] = {
        {".jpg", PictureKind::Jpeg}, {".jpeg", PictureKind::Jpeg}, {".png", PictureKind::Png},
        {".psd", PictureKind::Psd},  {".tif", PictureKind::Tiff},  {".tiff", PictureKind::Tiff}};
    std::string extension = FromPath(ToPath(path).extension());
    // tolower is undefined for negative values, hence the cast for bytes outside ASCII.
    for (char& c : extension) c = char(std::tolower(uint8_t(c)));
    if (extension == ".pdf") {
        const PdfColours colours = !mode                     ? PdfColours::AsTheyAre
                                   : mode == ImageMode::Rgb  ? PdfColours::Rgb
                                   : mode == ImageMode::Cmyk ? PdfColours::Cmyk
                                                             : PdfColours::Grey;
        return PublishPdf(document, path, {.colours = colours});
    }
    for (const auto& [known, kind] : kKinds) {
        if (known != extension) continue;
        const bool forPrint = kind == PictureKind::Tiff || kind == PictureKind::Psd;
        const Rasterising how{mode.value_or(forPrint ? ImageMode::Cmyk : ImageMode::Rgb),
                              Point{1, 1} * dpi.value_or(kUsualDpi)};
        // Passing the page's bounds makes the picture the size of the page, whatever the extent of
        // the artwork.
        return ExportPicture(document, path, kind, ExportRange::Page, how, document.ActivePage().Bounds());
    }
    throw Error("cannot export " + path + ": the name must end in .pdf, .png, .jpg, .tif or .psd");
}

ShapePtr ConvertToBitmap(const Shapes& shapes, const Rasterising& how) {
    const Shapes originals = InStackingOrder(shapes);
    // Rendering comes before any change to the document, so a refusal there leaves it as it was.
    Scene scene = Scene::Of(originals);
    const Box area = scene.Extent();
    const auto pixels =
        std::make_shared<Pixels>(how.mode == ImageMode::Duotone ? RasteriseDuotone(scene, area, how)
                                                                : ToPixels(Rasterise(scene, area, how)));
    const ShapePtr bitmap = Shape::Make(std::make_shared<BitmapBody>(pixels, area));
    const Shape& frontmost = *originals.back();
    if (originals.size() == 1) {
        bitmap->Set(&ShapeState::name, frontmost.State().name);
        bitmap->Set(&ShapeState::overprintFill, frontmost.State().overprintFill);
        if (const MergeMode merge = frontmost.Look().transparency.mergeMode; merge != MergeMode::Normal)
            bitmap->EditStyle().transparency = {.type = TransparencyType::Uniform, .mergeMode = merge};
    }
    // Must come before Delete, while the frontmost shape is still in its list to give the place.
    // If that is index 4, the bitmap goes in at 5 and moves down as the originals go.
    bitmap->Place(frontmost.List(), frontmost.List()->IndexOf(frontmost) + 1);
    Delete(originals);
    bitmap->InDocument()->Select({bitmap});
    return bitmap;
}

}  // namespace workbench
