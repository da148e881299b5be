#include "pages/import_files.h"

#include "core/limits.h"
#include "core/messages.h"
#include "pages/page_editing.h"

namespace brisel {
namespace {

// None when the job can run.
const wchar_t* Objection(const FileImport& job) {
    const int files = int(job.paths.size());
    const bool wholeFile = job.interleave && job.multiPage;
    if (wholeFile && files > 1) return L"如果多页的文件选择了“隔页”，就不能选择多个文件！";
    if (SelectionCount() > 1) return L"不能选择多个对象！";
    if (files == 0) return L"请选择导入文件！";
    if (wholeFile) return nullptr;
    if (job.interleave && files > PageCount()) return L"导入文件数不能大于文件隔页数！";
    if (job.fitObject && SelectionCount() == 0) return L"请选择对象！";
    if (job.fitObject && files > 1) return L"如果选择了“适合对象”，就不能选择多个文件！";
    return nullptr;
}

// Imports files, stretched to the page that each lands on or to the selected placeholder.
class Importer {
public:
    explicit Importer(const FileImport& job) : filter_(job.filter), fitPage_(job.fitPage) {
        if (job.fitObject) placeholder_ = HostApp.get_ActiveShape();
    }

    void Import(const std::wstring& path) const {
        const std::optional<Bounds> box = placeholder_ ? placeholder_.GetBoundingBox()
                                          : fitPage_   ? std::optional(BoundsOf(ActivePage()))
                                                       : std::nullopt;
        ImportFile(path, filter_);
        const IVGShapeRange imported = HostApp.get_SelectionRange();
        if (!box || imported.get_Count() == 0) return;
        imported.SetSize(box->width, box->height);
        imported.SetPosition(box->left, box->Top());
        if (!placeholder_) return;
        imported.OrderFrontOf(placeholder_);
        placeholder_.Delete();
    }

private:
    Filter filter_;
    bool fitPage_;
    IVGShape placeholder_;
};

// A new page for what `import` brings; a file that cannot be read takes the page away again while it is
// empty.
template <class Import>
void OnNewPage(int after, Import import) {
    const IVGPage page = AddPageAfter(after);
    try {
        import();
    } catch (const Refused&) {
        Insist([&] {
            if (page.get_Shapes().get_Count() == 0) ActiveDocument().DeletePages(page.get_Index(), 1);
        });
        throw;
    }
}

// Pages of the file beyond the document's own count stay at the end.
void InterleaveFilePages(const FileImport& job) {
    const int own = PageCount();
    OnNewPage(own, [&] { ImportFile(job.paths.back(), job.filter); });
    ActiveDocument().get_MasterPage().UnlockAllShapes();
    const IVGPages pages = ActiveDocument().get_Pages();
    std::vector<IVGShape> groups;
    for (int number = own + 1, count = pages.get_Count(); number <= count; ++number)
        groups.push_back(pages.get_Item(number).get_Shapes().All().Group());

    const int moved = std::min(own, int(groups.size()));
    for (int i = 0; i < moved; ++i) {
        const IVGPage page = AddPageAfter(2 * i + 1);
        if (groups[i]) groups[i].MoveToLayer(page.get_ActiveLayer());
    }
    DeleteEmptyPages(own + moved + 1, own + 2 * moved);
}

void InterleaveFiles(const FileImport& job) {
    const Importer importer(job);
    const IVGPages pages = ActiveDocument().get_Pages();
    int ownPage = 1, count = pages.get_Count();
    for (const std::wstring& path : job.paths) {
        OnNewPage(ownPage, [&] { importer.Import(path); });
        const int before = count;
        count = pages.get_Count();
        ownPage += count - before + 1;
    }
}

// The file takes the placeholder's place, on its page: no page is added.
void ReplacePlaceholder(const FileImport& job) { Importer(job).Import(job.paths.front()); }

void AppendFiles(const FileImport& job) {
    const Importer importer(job);
    const int active = ActivePage().get_Index();
    const IVGPages pages = ActiveDocument().get_Pages();
    const auto importAll = [&] {
        const int base = job.afterPage.value_or(active), before = pages.get_Count();
        for (const std::wstring& path : job.paths) {
            if (job.pagePerFile)
                OnNewPage(base + (pages.get_Count() - before), [&] { importer.Import(path); });
            else
                importer.Import(path);
        }
    };
    if (job.pagePerFile)
        importAll();
    else
        OnNewPage(active, importAll);
    ActivatePage(PageAt(1));
}

}  // namespace

void ImportFile(const std::wstring& path, Filter filter) {
    const IVGImportOptions options = HostApp.CreateImportOptions();
    options.Method22(false);
    options.Method10(true);
    options.Method8(false);
    options.Method16(true);
    try {
        ActiveLayer().ImportEx(path, filter, options).Finish();
    } catch (const HostError&) {
        // The customer's file, not the plug-in: say which one, so that it can be mended or left out.
        const std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
        throw Refused(L"文件“" + name + L"”无法导入：它已损坏，或不是所选的类型！");
    }
}

void ImportFilesWorker(const FileImport& job) {
    if (const wchar_t* objection = Objection(job))
        ShowMessage(objection, kHintCaption, Icon::Information);
    else if (job.interleave && job.multiPage)
        InterleaveFilePages(job);
    else if (job.fitObject)
        ReplacePlaceholder(job);
    else if (!job.interleave)
        AppendFiles(job);
    else
        InterleaveFiles(job);
}

}  // namespace brisel
