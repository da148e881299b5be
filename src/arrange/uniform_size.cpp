// Uniform size: gives shapes one width, one height or both, and if asked a page each.
#include "arrange/arrange.h"
#include "core/collector.h"
#include "core/frame.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "quick/quick.h"
#include "res/arrange.h"

namespace brisel {
namespace {

enum class Equalise { Width, Height, Both };

// `ownPages` counts only for a selection or a single page; the run over the whole document does
// not read it.
struct SizeOptions {
    Equalise what;
    Reach reach;
    double width, height;
    bool proportional, ownPages, fitPages;
};

// The side that is not asked for follows in proportion or stays as it is. A 40 by 20 shape set to
// width 100 becomes 100 by 50 in proportion, and 100 by 20 otherwise. For Both, the two entered
// values are taken and no factor is used.
std::pair<double, double> NewSize(const IVGShape& shape, const SizeOptions& options) {
    const double width = shape.get_Width(), height = shape.get_Height();
    // A straight line has no thickness to scale by.
    const auto factor = [&](double to, double from) {
        return options.proportional && from > 0 ? to / from : 1;
    };
    return {options.what == Equalise::Height ? width * factor(options.height, height) : options.width,
            options.what == Equalise::Width ? height * factor(options.width, width) : options.height};
}

void Resize(const IVGShape& shape, const SizeOptions& options) {
    const auto [width, height] = NewSize(shape, options);
    shape.SetSize(width, height);
}

// Scaled in proportion, a thin shape can grow past the largest page: refused before any shape changes.
void CheckSizes(const IVGShapeRange& shapes, const SizeOptions& options) {
    // In the other cases each side is an entered value or the shape's own, so no side is scaled
    // up.
    if (!options.proportional || options.what == Equalise::Both) return;
    for (const IVGShape& shape : shapes) {
        const auto [width, height] = NewSize(shape, options);
        // The label names the side that was entered, not the one that grew from it.
        CheckFitsLargestPage(width, height, options.what == Equalise::Width ? L"改为宽" : L"改为高");
    }
}

void ResizePage(const SizeOptions& options) {
    const IVGShapeRange shapes = ActivePage().get_Shapes().All();
    for (const IVGShape& shape : shapes) Resize(shape, options);
    // An empty page keeps its size.
    if (!options.fitPages || shapes.get_Count() == 0) return;
    shapes.Select();
    FitPage();
}

void ResizeAndPaginate(const SizeOptions& options) {
    const IVGPage start = ActivePage();
    // The range is taken once, before any page is added, and serves the check, the resizing and
    // the spreading over pages alike.
    const IVGShapeRange shapes =
        options.reach == Reach::Selection ? HostApp.get_SelectionRange() : start.get_Shapes().All();
    // The whole range is checked before the first Resize, so a refusal cannot leave half of the
    // shapes changed.
    CheckSizes(shapes, options);
    for (const IVGShape& shape : shapes) Resize(shape, options);
    if (!options.ownPages || shapes.get_Count() == 0) return;

    const IVGDocument document = ActiveDocument();
    const IVGPages pages = document.get_Pages();
    // Read before the insertion, this is the number of the last old page. With 4 pages and 3
    // shapes, pages 5, 6 and 7 are added, and the increment in the loop starts at 5.
    int number = pages.get_Count();
    document.InsertPages(shapes.get_Count(), false, number);
    for (const IVGShape& shape : shapes) {
        const IVGPage page = pages.get_Item(++number);
        // Sizing comes before centring, because a new page size moves the page's centre.
        if (options.fitPages) SizePageTo(page, shape);
        CentreOnPage(page, shape);
    }
    ActivatePage(start);
    // Only with Reach::Page were all the page's shapes given pages of their own; after a
    // selection, others may remain here. Deleting must wait until the loop is done, since it
    // shifts the numbers of the pages behind. An empty page has returned above and is kept.
    if (options.reach == Reach::Page) start.Delete();
}

void UniformSizeRun(const SizeOptions& options) {
    if (options.reach == Reach::Document) {
        // Two passes over the document: checking and resizing in one would leave the earlier pages
        // changed when a later page is refused.
        ForEachPage([&] { CheckSizes(ActivePage().get_Shapes().All(), options); });
        ForEachPage([&] { ResizePage(options); });
    } else {
        ResizeAndPaginate(options);
    }
    if (options.fitPages) ActiveView().ZoomToPage();
}

constexpr wchar_t kFailureTag[] = L"*Size";

class UniformSize : public ToolWindow {
public:
    UniformSize() : ToolWindow({kSizeDialog, L"SizeDg", OnClose::Hide}) {}

private:
    void OnCreate() override {
        // Zero is refused by Refusal, so a size must be typed or taken from a shape before the
        // first run.
        for (const int edit : {kSizeWidthEdit, kSizeHeightEdit, kSizeTargetWidthEdit, kSizeTargetHeightEdit})
            SetNumber(edit, 0);
        Tick(kSizeProportionalBox);
        Tick(kSizeSelectionRadio);
        EnableOptions();
    }

    void OnClick(int id) override {
        switch (id) {
            case kSizeWidthButton: return Run(L"等宽", Equalise::Width);
            case kSizeHeightButton: return Run(L"等高", Equalise::Height);
            case kSizeBothButton: return Run(L"相同", Equalise::Both);
            case kSizeTakeButton: return TakeSize(kSizeWidthEdit, kSizeHeightEdit);
            case kSizeTakeTargetButton: return TakeSize(kSizeTargetWidthEdit, kSizeTargetHeightEdit);
            // Any other control may have changed what applies, so the boxes are brought up to
            // date; the buttons above leave them alone.
            default: EnableOptions();
        }
    }

    void EnableOptions() const {
        const bool allPages = Ticked(kSizeAllPagesRadio);
        // Unticked as well as disabled, because Run reads the tick whether or not the box is
        // enabled. It is cleared before the last line reads it.
        if (allPages) Tick(kSizeOwnPagesBox, false);
        Enable({kSizeOwnPagesBox}, !allPages);
        Enable({kSizeFitPagesBox}, allPages || Ticked(kSizeOwnPagesBox));
    }

    void TakeSize(int widthEdit, int heightEdit) const {
        RunFramed({L"", Needs::Shape, Batch::Off, kFailureTag}, [&] {
            const IVGShapeRange selection = HostApp.get_SelectionRange();
            // The size is that of the selection as a whole, not of its first shape. It is rounded
            // to three decimals: 12.34567 is entered as 12.346.
            SetNumber(widthEdit, RoundTo(selection.get_Width(), 3));
            SetNumber(heightEdit, RoundTo(selection.get_Height(), 3));
        });
    }

    // Gives the first reason that applies, or null when the run may go on. Width and height must
    // both be above 0, whichever button was pressed.
    const wchar_t* Refusal(const SizeOptions& options) const {
        if (options.reach == Reach::Selection && SelectionCount() == 0) return L"请选择对象！";
        if (Number(kSizeTargetWidthEdit) < 0 || Number(kSizeTargetHeightEdit) < 0)
            return L"目标宽度或高度不能少于0！";
        return options.width <= 0 || options.height <= 0 ? L"改为宽度或高度不能为0！" : nullptr;
    }

    void Run(const wchar_t* name, Equalise what) const {
        // The fields are read once, before the frame starts, so the check and every page work with
        // the same values. When neither page radio is ticked, the reach is the selection.
        const SizeOptions options{.what = what,
                                  .reach = Ticked(kSizeAllPagesRadio) ? Reach::Document
                                           : Ticked(kSizePageRadio)   ? Reach::Page
                                                                      : Reach::Selection,
                                  .width = Number(kSizeWidthEdit, kOffset, L"改为宽"),
                                  .height = Number(kSizeHeightEdit, kOffset, L"改为高"),
                                  .proportional = Ticked(kSizeProportionalBox),
                                  .ownPages = Ticked(kSizeOwnPagesBox),
                                  .fitPages = Ticked(kSizeFitPagesBox)};
        RunFramed({name, Needs::Document, Batch::Off, kFailureTag}, [&] {
            if (const wchar_t* refusal = Refusal(options))
                return ShowMessage(refusal, kHintCaption, Icon::Information);
            UniformSizeRun(options);
        });
    }
} UniformSizeWindow;

}  // namespace

void OpenUniformSize() { UniformSizeWindow.Open(); }

}  // namespace brisel
