// Copies a number that the operator has drawn once onto a run of pages.
#include "colour/colour.h"
#include "core/collector.h"
#include "core/frame.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/tool_window.h"
#include "pages/page_editing.h"
#include "pages/pages.h"
#include "quick/quick.h"
#include "res/pages.h"

namespace brisel {
namespace {

constexpr wchar_t kPageNumberName[] = L"qPage";

enum class Side { Left, Right };

struct Numbering {
    std::wstring prefix, suffix;
    int64_t first, interval, copies;
    bool facing, fixedPlace, startsLeft, twoPerPage;
    // On facing pages, from the outer bottom corner.
    Point leftInset, rightInset;
};

void Refuse(const std::wstring& text) { ShowMessage(text, kHintCaption, Icon::Information); }

int64_t LastPage(const Numbering& options, int start) {
    if (options.copies <= 1) return PageCount();
    return options.interval <= 1 ? start + options.copies : (options.copies + 1) * (options.interval + 1);
}

// False after a message: mirrored from the right half of the page, the number would lie at the fold.
bool TakeInsetsFrom(const IVGShapeRange& model, Numbering& options) {
    const IVGPage page = ActivePage();
    const Point inset{model.get_LeftX() - page.get_Left(), model.get_BottomY() - page.get_Bottom()};
    options.leftInset = options.rightInset = inset;
    const double limit = page.get_Width() / 2 - model.get_Width();
    if (inset.x > limit) Refuse(L"对页自定页码位置不能大于" + IntToString(ToInt(limit)));
    return inset.x <= limit;
}

// Copies of one model are alike, so the first tells where the texts of them all stand and what the numbers'
// names become.
class NumberedCopies {
public:
    NumberedCopies(const IVGShapeRange& model, const Numbering& options) : model_(model), options_(options) {}

    IVGShapeRange Make(int64_t count) {
        const IVGShapeRange copy = model_.Duplicate();
        if (parts_.empty())
            for (const IVGShape& shape : copy)
                parts_.push_back(
                    {shape.get_Type() == ShapeType::Text, WithOwnName(shape.get_Name(), kPageNumberName)});
        const std::wstring text = options_.prefix + std::to_wstring(options_.first + count) + options_.suffix;
        for (int index = 1; const Part& part : parts_) {
            const IVGShape shape = copy.get_Item(index++);
            if (part.text) shape.get_Text().get_Range().put_Text(text);
            // The first copy outlives a quick restore, as the model for the next run.
            if (count > 0) shape.put_Name(part.name);
        }
        return copy;
    }

private:
    struct Part {
        bool text;
        std::wstring name;
    };

    const IVGShapeRange& model_;
    const Numbering& options_;
    std::vector<Part> parts_;
};

// On the active page.
void PutInCorner(const IVGShapeRange& copy, const Numbering& options, Side side, double pageWidth) {
    const Point inset = side == Side::Left ? options.leftInset : options.rightInset;
    const double across =
        side == Side::Left ? inset.x - copy.get_LeftX() : pageWidth - inset.x - copy.get_RightX();
    copy.Move(across, inset.y - copy.get_BottomY());
}

void NumberPages(const IVGShapeRange& model, const Numbering& options, int start, int last) {
    const IVGPages pages = ActiveDocument().get_Pages();
    const IVGPage startPage = pages.get_Item(start);
    const PageSize startSize = SizeOf(startPage);
    const std::wstring layerName = startPage.get_ActiveLayer().get_Name();
    const bool pairs = options.facing && options.twoPerPage;
    NumberedCopies copies(model, options);
    int64_t count = 0;
    for (int64_t number = start; number <= last; number += options.interval + 1, ++count) {
        const IVGPage page = pages.get_Item(int(number));
        const PageSize size = SizeOf(page);
        const IVGLayer layer = LayerNamed(page, layerName);
        // Only a corner is measured from the page; a copy keeps its place by itself.
        if (options.facing) ActivatePage(page, size);
        const auto add = [&](int64_t ordinal, Side side) {
            const IVGShapeRange copy = copies.Make(ordinal);
            MoveOntoPage(copy, startSize, layer, size);
            if (options.facing) PutInCorner(copy, options, side, size.width);
        };
        const bool left = pairs || options.startsLeft == (count % 2 == 0);
        add(options.twoPerPage ? 2 * count : count, left ? Side::Left : Side::Right);
        if (pairs) add(2 * count + 1, Side::Right);
    }
}

void GeneratePageNumbers(Numbering options) {
    const IVGShapeRange model = HostApp.get_SelectionRange();
    if (!model.get_Shapes().FindShape({}, ShapeType::Text, false, {}))
        return Refuse(L"选择的对象没有文字或对象群组（如文字对象群组，请先解散群组）！");
    const StartPage start;
    const int64_t wanted = LastPage(options, start.Index());
    if (wanted > kMostPages) return Refuse(L"页数不能超过 " + IntToString(kMostPages) + L"！");
    const int last = int(wanted);
    if (options.interval < 0 || options.interval > last) return Refuse(L"间隔页数不能大于总页数！");
    if (start.Index() > last) return;
    if (const int count = PageCount(); count < last) ActiveDocument().InsertPages(last - count, false, count);
    ActivatePage(PageAt(start.Index()));
    if (options.facing && !options.fixedPlace && !TakeInsetsFrom(model, options)) return;
    MergeLayers();
    NumberPages(model, options, start.Index(), last);
    model.Delete();
}

constexpr wchar_t kContainers[] = L"!@com.powerclip.IsNull";

// The numbers among these shapes and the members of their groups, and among the contents of their containers,
// which are locked to them on the way as the collector would lock them.
void GatherNumbers(const IVGShapes& shapes, const std::wstring& names, const IVGShapeRange& numbers) {
    numbers.AddRange(shapes.FindShapes(L"", ShapeType::Any, true, names));
    if (!shapes.FindShape(L"", ShapeType::Any, true, kContainers)) return;
    for (const IVGShape& container : shapes.FindShapes(L"", ShapeType::Any, true, kContainers)) {
        const IVGPowerClip contents = container.get_PowerClip();
        contents.put_ContentsLocked(true);
        GatherNumbers(contents.get_Shapes(), names, numbers);
    }
}

// The search takes a number's name with the tags that the colour tools may have added to it.
void RemovePageNumbers() {
    const IVGShapeRange numbers = HostApp.CreateShapeRange();
    const std::wstring names = OwnNameQuery(kPageNumberName);
    const IVGDocumentState state = ActiveDocument().get_State();
    for (const IVGPage& page : ActiveDocument().get_Pages()) {
        // Nothing is measured on the way, so the origin waits for the last page.
        page.Activate();
        if (!state.get_InPowerClipEdit()) {
            GatherNumbers(page.get_Shapes(), names, numbers);
            continue;
        }
        // Where the operator is editing a container, only what it holds.
        CollectShapes(Collect::PageWithGroups);
        for (const IVGShape& shape : WorkShapes)
            if (OwnName(shape) == kPageNumberName) numbers.Add(shape);
    }
    numbers.Delete();
    ActivatePage(PageAt(1));
}

class PageNumbering : public ToolWindow {
public:
    PageNumbering() : ToolWindow({kNumberingDialog, L"PgNDg", OnClose::Hide}) {}

private:
    void OnCreate() override {
        for (const int id : {kNumberPrefixEdit, kNumberSuffixEdit}) SetText(id, L"-");
        SetText(kNumberFirstEdit, L"1");
        for (const int id : {kNumberIntervalEdit, kNumberCopiesEdit}) SetText(id, L"0");
        for (const int id :
             {kNumberLeftEdit, kNumberLeftBottomEdit, kNumberRightEdit, kNumberRightBottomEdit})
            SetText(id, L"12");
    }

    void OnClick(int id) override {
        switch (id) {
            case kNumberGenerateButton: {
                const Numbering numbering = ReadNumbering();
                RunFramed({L"生成页码", Needs::Shape, Batch::On}, [&] { GeneratePageNumbers(numbering); });
            } break;
            case kNumberRestoreButton:
                RunFramed({L"快速还原", Needs::Document, Batch::On}, RemovePageNumbers);
                break;
            case kNumberFacingBox:
            case kNumberFixedBox:
                Enable({kNumberFixedBox, kNumberStartLeftBox, kNumberSamePageBox}, Ticked(kNumberFacingBox));
                Enable({kNumberLeftEdit, kNumberLeftBottomEdit, kNumberRightEdit, kNumberRightBottomEdit},
                       Ticked(kNumberFacingBox) && Ticked(kNumberFixedBox));
                break;
        }
    }

    Numbering ReadNumbering() const {
        return {.prefix = Text(kNumberPrefixEdit),
                .suffix = Text(kNumberSuffixEdit),
                .first = Count(kNumberFirstEdit, kAnyNumber, L"页码"),
                .interval = Count(kNumberIntervalEdit, kAnyNumber, L"间隔"),
                .copies = Count(kNumberCopiesEdit, kAnyNumber, L"复制"),
                .facing = Ticked(kNumberFacingBox),
                .fixedPlace = Ticked(kNumberFixedBox),
                .startsLeft = Ticked(kNumberStartLeftBox),
                // Greyed out without facing pages, whatever its tick.
                .twoPerPage = Ticked(kNumberFacingBox) && Ticked(kNumberSamePageBox),
                .leftInset = {Number(kNumberLeftEdit, kOffset, L"左页码横向位置"),
                              Number(kNumberLeftBottomEdit, kOffset, L"左页码纵向位置")},
                .rightInset = {Number(kNumberRightEdit, kOffset, L"右页码横向位置"),
                               Number(kNumberRightBottomEdit, kOffset, L"右页码纵向位置")}};
    }
} PageNumberingWindow;

}  // namespace

void OpenPageNumbering() { PageNumberingWindow.Open(); }

}  // namespace brisel
