// The window of the image and colour conversion.
#include "colour/conversion.h"
#include "core/frame.h"
#include "core/numbers.h"
#include "core/tool_window.h"
#include "res/colour.h"

namespace brisel {
namespace {

// The chosen text itself is handed on as the filter and compared with these same constants, so an
// entry is both label and value.
constexpr const wchar_t* kSourceModes[] = {kEveryBitmap, kCmykMode, kRgbMode};
constexpr const wchar_t* kTargetModes[] = {kCmykMode, kRgbMode, kGreyMode};

// Nothing for a typed text that names no mode, unless the button does.
std::optional<ImageMode> TargetMode(const std::wstring& text, ConversionKind kind) {
    // Grey is tested first, so the grey button wins over the box: ToGrey with kRgbMode chosen
    // gives Grey.
    if (text == kGreyMode || kind == ConversionKind::ToGrey) return ImageMode::Grey;
    if (text == kCmykMode || kind == ConversionKind::ToCmyk) return ImageMode::Cmyk;
    if (text == kRgbMode) return ImageMode::Rgb;
    return {};
}

class ImageColourConverter : public ToolWindow {
public:
    ImageColourConverter() : ToolWindow({kConverterDialog, L"ConvtCDg"}) {}

    bool KeepsResolution() const { return Ticked(kConverterKeepResolutionBox); }

private:
    void OnCreate() override {
        SetText(kConverterDpiEdit, L"350");
        Tick(kConverterAllPagesBox);
        SetChoices(kConverterSourceCombo, kSourceModes);
        SetChoices(kConverterTargetCombo, kTargetModes);
    }

    void OnClick(int id) override {
        switch (id) {
            // The resolution counts only for pictures made anew, and with the box ticked there are
            // none.
            case kConverterKeepResolutionBox: return Enable({kConverterDpiEdit}, !KeepsResolution());
            // BitmapsOnly forces no mode, so this button alone depends on the target box naming
            // one.
            case kConverterImagesButton: return Convert(L"图像转换", ConversionKind::BitmapsOnly);
            case kConverterCmykButton: return Convert(L"全转CMYK", ConversionKind::ToCmyk);
            case kConverterGreyButton: return Convert(L"全转灰色", ConversionKind::ToGrey);
        }
    }

    void Convert(const wchar_t* name, ConversionKind kind) const {
        // Only pictures made anew take it. A resolution read as another, 1 for "1,200", would ruin them.
        const int dpi = KeepsResolution() ? 0 : ToInt(WholeNumber(kConverterDpiEdit, kResolution, L"分辨率"));
        RunFramed({name, Needs::Document, Batch::On}, [&] {
            const std::optional<ImageMode> mode = TargetMode(Text(kConverterTargetCombo), kind);
            if (!mode) return;
            // A source text that is no known filter takes no bitmap, yet the vector colours are
            // still converted unless the kind is BitmapsOnly.
            RunColourConversion({*mode, dpi, Text(kConverterSourceCombo), kind, KeepsResolution()},
                                Ticked(kConverterAllPagesBox));
        });
    }
} ImageColourConverterWindow;

}  // namespace

void OpenImageColourConverter() { ImageColourConverterWindow.Open(); }

// Goes straight to ConvertShape, without the check of picture sizes that RunColourConversion makes
// first. Whether the resolution is kept comes from this window's box and not from the caller; when
// it is ticked, `dpi` has no effect.
void ConvertShapeColours(const IVGShape& shape, ImageMode targetMode, int dpi, std::wstring_view sourceFilter,
                         ConversionKind kind) {
    ConvertShape(shape, {targetMode, dpi, std::wstring(sourceFilter), kind,
                         ImageColourConverterWindow.KeepsResolution()});
}

}  // namespace brisel
