#include "colour/conversion.h"

#include <cmath>

#include "colour/shape_colours.h"
#include "core/limits.h"
#include "core/shell.h"

namespace brisel {
namespace {

// What a bitmap hands on to the one that replaces it.
class Legacy {
public:
    explicit Legacy(const IVGShape& bitmap)
        : place_(bitmap.GetBoundingBox()),
          name_(bitmap.get_Name()),
          overprints_(bitmap.get_OverprintFill()),
          locked_(bitmap.get_Locked()) {
        if (const IVGTransparency lens = bitmap.get_Transparency(); lens.get_Type() != TransparencyType::None)
            mergeMode_ = lens.get_MergeMode();
    }

    bool Transparent() const { return mergeMode_.has_value(); }

    void PassTo(const IVGShape& bitmap) const {
        Fit(bitmap);
        bitmap.put_Name(name_);
        bitmap.put_OverprintFill(overprints_);
        if (locked_) bitmap.put_Locked(true);
        if (!mergeMode_) return;
        // How transparent it was is in the new pixels; how it merges with the artwork beneath is not.
        const IVGTransparency lens = bitmap.get_Transparency();
        lens.ApplyUniform(0);
        lens.put_AppliedTo(AppliedTo::FillAndOutline);
        lens.put_MergeMode(*mergeMode_);
    }

private:
    // Whole pixels miss the old size by a little. A larger difference is real, and is not squeezed away.
    void Fit(const IVGShape& bitmap) const {
        constexpr double kRounding = 0.5;
        if (std::abs(bitmap.get_Width() - place_.width) < kRounding) bitmap.put_Width(place_.width);
        if (std::abs(bitmap.get_Height() - place_.height) < kRounding) bitmap.put_Height(place_.height);
        const Bounds box = bitmap.GetBoundingBox();
        bitmap.Move(place_.left - box.left + (place_.width - box.width) / 2,
                    place_.bottom - box.bottom + (place_.height - box.height) / 2);
    }

    Bounds place_;
    std::wstring name_;
    bool overprints_, locked_;
    std::optional<MergeMode> mergeMode_;
};

void ExportPsd(const IVGShape& bitmap, const std::wstring& path, const Conversion& how) {
    const IVGExportExtras extras = HostApp.CreateExportExtras();
    extras.put_ExportOption(1);
    bitmap.Select();
    const BitmapExport what{Filter::Psd, ExportRange::Selection, how.targetMode, how.dpi, how.dpi, false,
                            true};
    ActiveDocument().ExportBitmap(path, what, extras).Finish();
}

IVGShape Resample(const IVGShape& bitmap, const Conversion& how) {
    const Legacy legacy(bitmap);
    const IVGShape resampled = bitmap.ConvertToBitmap(how.targetMode, how.dpi);
    legacy.PassTo(resampled);
    return resampled;
}

// The host separates an RGB picture through its colour profile when it exports it. The source goes only once
// its replacement stands in its place.
IVGShape ConvertRgbBitmapViaPsd(const IVGShape& source, const Conversion& how) {
    const Legacy legacy(source);
    const std::wstring path = TemporaryPath(L"CD_CMYK.psd");
    ExportPsd(source, path, how);

    const IVGImportOptions options = HostApp.CreateImportOptions();
    options.put_ImportOption(false);
    ActiveDocument().ClearSelection();
    ActiveLayer().ImportEx(path, Filter::Psd, options).Finish();
    IVGShape imported;
    try {
        imported = HostApp.get_ActiveShape();
        imported.OrderFrontOf(source);
        legacy.PassTo(imported);
        source.Delete();
    } catch (const HostError&) {
        HostApp.get_SelectionRange().Delete();
        throw;
    }
    return legacy.Transparent() ? Resample(imported, how) : imported;
}

bool PassesFilter(ImageMode mode, const std::wstring& filter) {
    return filter == kEveryBitmap || (filter == kRgbMode && mode == ImageMode::Rgb) ||
           (filter == kCmykMode && mode == ImageMode::Cmyk);
}

// Made anew at the resolution asked for. Line art and grey pictures print on the black plate as they are.
bool Resampled(ImageMode mode, const Conversion& how) {
    return PassesFilter(mode, how.sourceFilter) && !how.keepResolution && mode != ImageMode::BlackAndWhite &&
           mode != ImageMode::Grey;
}

void ConvertBitmap(const IVGShape& shape, const Conversion& how) {
    const IVGBitmap bitmap = shape.get_Bitmap();
    const ImageMode mode = bitmap.get_Mode();
    if (how.keepResolution && PassesFilter(mode, how.sourceFilter)) return bitmap.ConvertTo(how.targetMode);
    if (!Resampled(mode, how)) return;
    ClippedContents contents(shape);
    contents.PassTo(mode == ImageMode::Rgb ? ConvertRgbBitmapViaPsd(shape, how) : Resample(shape, how));
}

// Every picture to be made anew, members and contents too, is one the host can hold; else nothing changes.
void CheckResolution(const IVGShapes& shapes, const Conversion& how) {
    for (const IVGShape& shape : shapes) {
        const ShapeType type = shape.get_Type();
        if (HasPrintingParts(type)) CheckResolution(shape.get_Shapes(), how);
        if (const IVGPowerClip container = shape.get_PowerClip(); container && !HidesObjects(shape))
            CheckResolution(container.get_Shapes(), how);
        if (type != ShapeType::Bitmap) continue;
        const ImageMode mode = shape.get_Bitmap().get_Mode();
        if (!Resampled(mode, how)) continue;
        const Bounds box = BoundsOf(shape);
        CheckPictureFits(box.width, box.height, how.dpi,
                         mode == ImageMode::Rgb ? kLongestPsdSide : kLongestPictureSide, L"分辨率");
    }
}

void ConvertVectorColours(const IVGShape& shape, ConversionKind kind) {
    if (kind == ConversionKind::BitmapsOnly) return;
    if (kind == ConversionKind::ToCmyk)
        return ChangeColours(
            shape, {}, [](const IVGColor& colour) { return !colour.get_IsCMYK(); },
            [](const IVGColor& colour) { colour.ConvertToCMYK(); });
    if (kind == ConversionKind::ToGrey)
        ChangeColours(
            shape, {}, [](const IVGColor& colour) { return !colour.get_IsGray(); },
            [](const IVGColor& colour) { colour.ConvertToGray(); });
}

// From a snapshot, as bitmaps are replaced on the way.
void ConvertEach(const IVGShapes& shapes, const Conversion& how) {
    for (const IVGShape& shape : shapes.All()) ConvertShape(shape, how);
}

void ConvertContents(const IVGPowerClip& container, const Conversion& how) {
    container.put_ContentsLocked(true);
    if (container.get_Shapes().get_Count() == 0) return;
    const ContainerEditing editing(container);
    ConvertEach(container.get_Shapes(), how);
}

}  // namespace

void ConvertShape(const IVGShape& shape, const Conversion& how) {
    Attempt([&] {
        const ShapeType type = shape.get_Type();
        // Any shape can clip, a group or a picture too.
        if (const IVGPowerClip container = shape.get_PowerClip(); container && !HidesObjects(shape))
            ConvertContents(container, how);
        if (type == ShapeType::Bitmap) return ConvertBitmap(shape, how);
        if (HasPrintingParts(type)) ConvertEach(shape.get_Shapes(), how);
        if (type != ShapeType::Group && HasOwnColours(type)) ConvertVectorColours(shape, how.kind);
    });
}

namespace {

// Hidden layers and those that do not print are left as they are.
template <class Work>
void OnPrintingLayers(bool allPages, Work work) {
    const auto onPage = [&](const IVGPage& page) {
        for (const IVGLayer& layer : page.get_Layers())
            if (Prints(layer)) work(layer.get_Shapes());
    };
    OnPages(allPages, [&] { onPage(ActivePage()); });
    onPage(ActiveDocument().get_MasterPage());
}

}  // namespace

void RunColourConversion(const Conversion& how, bool allPages) {
    LeaveContainers();
    OnPrintingLayers(allPages, [&](const IVGShapes& shapes) { CheckResolution(shapes, how); });
    OnPrintingLayers(allPages, [&](const IVGShapes& shapes) { ConvertEach(shapes, how); });
}

}  // namespace brisel
