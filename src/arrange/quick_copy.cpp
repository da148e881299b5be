// Quick copy: repeats the selection on the pages that follow.
#include "arrange/arrange.h"
#include "core/frame.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/arrange.h"

namespace brisel {
namespace {

struct CopyOptions {
    bool group, toBack, asContainer;
    // The pages left out between two copies, when they are counted in place of the copies.
    std::optional<int> interval;
    // Below 1: as far as the document goes.
    int copies;
};

void Refuse(const wchar_t* why) { ShowMessage(why, kHintCaption, Icon::Information); }

// Shown for a bad interval, for a page that lacks the layer, and by Run for whatever else fails.
constexpr wchar_t kIntervalRefusal[] = L"间隔页数不能大于总页数！";

// Applies the options to the active page, on which `object` lies.
void SettleOnPage(const IVGShapeRange& object, const CopyOptions& options) {
    // The rest of the page goes into `object`, so `object` is first taken out of that range: it
    // cannot be put inside itself.
    if (options.asContainer) {
        const IVGShapeRange rest = SelectArtworkOnPage();
        rest.RemoveRange(object);
        rest.AddToPowerClip(object.get_Item(1));
    }
    // This comes before grouping, while `object` is still ordered as a shape of its own and not as
    // part of the page's new group.
    if (options.toBack) object.OrderToBack();
    if (options.group) SelectArtworkOnPage().Group();
}

// `copied` is set with the first copy, so it also holds after a failure.
void QuickCopyRun(const CopyOptions& options, bool& copied) {
    const IVGShapeRange source = HostApp.get_SelectionRange();
    // SettleOnPage uses only the first item as the container, hence one shape that is no group.
    // The count is tested first.
    if (options.asContainer && (source.get_Count() > 1 || source.get_Item(1).get_Type() == ShapeType::Group))
        return Refuse(L"当选择了置入容器时，只能选择单个物件！");
    const IVGPage start = ActivePage();
    const IVGDocument document = ActiveDocument();
    const IVGPages pageList = document.get_Pages();
    const int first = start.get_Index(), pages = pageList.get_Count();
    // A copy count applies only without an interval. From page 2 of 5, 6 copies give `last` = 8,
    // so 3 pages are added below; a count of 0 gives `last` = 5 and adds none.
    const int last = !options.interval && options.copies > 0 ? ToInt(double(first) + options.copies) : pages;
    const int interval = options.interval.value_or(0);
    // The loop steps by interval + 1, so an interval of -1 would never advance.
    if (interval < 0 || interval > last) return Refuse(kIntervalRefusal);

    const std::wstring layerName = start.get_ActiveLayer().get_Name();
    const PageSize startSize = SizeOf(start);
    if (last > pages)
        document.InsertPagesSized(last - pages, false, pages, startSize.width, startSize.height);
    // From page 1 of 10 with an interval of 3, the copies land on pages 5 and 9. Without an
    // interval every following page gets one.
    for (int number = first + interval + 1; number <= last; number += interval + 1) {
        const IVGPage page = pageList.get_Item(number);
        const PageSize size = SizeOf(page);
        ActivatePage(page, size);
        const IVGLayer layer = page.get_Layers().Find(layerName);
        // Looked up before duplicating, so a page without the layer leaves no stray duplicate
        // behind. Copies already made stay.
        if (!layer) return Refuse(kIntervalRefusal);
        const IVGShapeRange copy = source.Duplicate();
        copied = true;
        MoveOntoPage(copy, startSize, layer, size);
        SettleOnPage(copy, options);
    }
    // The source is settled last: grouped or filled as a container any earlier, it would pass that
    // on to the duplicates. Its page must be active again, as SettleOnPage works on the active
    // page.
    ActivatePage(start);
    SettleOnPage(source, options);
}

class QuickCopy : public ToolWindow {
public:
    QuickCopy() : ToolWindow({kCopyDialog, L"FCopyDg", OnClose::Hide}) {}

private:
    void OnCreate() override {
        SetNumber(kCopyIntervalEdit, 3);
        SetNumber(kCopyCountEdit, 0);
        Enable({kCopyIntervalEdit, kCopyRestoreButton}, false);
    }

    void OnClick(int id) override {
        if (id == kCopyButton) Copy();
        if (id == kCopyRestoreButton) Restore();
        // After any click just one of the two fields is open, the one that the next copy goes by.
        Enable({kCopyIntervalEdit}, Ticked(kCopyIntervalBox));
        Enable({kCopyCountEdit}, !Ticked(kCopyIntervalBox));
    }

    template <class Worker>
    static void Run(const Frame& frame, Worker worker) {
        RunFramed(frame, [&] {
            if (!Attempt(worker)) Refuse(kIntervalRefusal);
        });
    }

    void Copy() const {
        const CopyOptions options{
            .group = Ticked(kCopyGroupBox),
            .toBack = Ticked(kCopyToBackBox),
            .asContainer = Ticked(kCopyContainerBox),
            .interval = Ticked(kCopyIntervalBox)
                            ? std::optional(Count(kCopyIntervalEdit, kAnyNumber, L"间隔"))
                            : std::nullopt,
            .copies = Count(kCopyCountEdit, kCount, L"页数")};
        bool copied = false;
        Run({L"快速复制", Needs::Shape, Batch::On}, [&] { QuickCopyRun(options, copied); });
        // A run that failed after its first copy can be taken back too.
        Enable({kCopyRestoreButton}, copied);
    }

    void Restore() const {
        Run({L""}, [] { ActiveDocument().Undo(1); });
        // Closed after one undo, so that a second click cannot take back an earlier step.
        Enable({kCopyRestoreButton}, false);
    }
} QuickCopyWindow;

}  // namespace

void OpenQuickCopy() { QuickCopyWindow.Open(); }

}  // namespace brisel
