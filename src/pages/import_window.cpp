#include "core/frame.h"
#include "core/list_view.h"
#include "core/module.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "core/strings.h"
#include "core/tool_window.h"
#include "pages/import_files.h"
#include "pages/pages.h"
#include "res/pages.h"

namespace brisel {
namespace {

struct FileType {
    // A listed name contains the pattern's extension.
    const wchar_t* pattern;
    Filter filter;
    int icon;
};

constexpr FileType kTypes[] = {
    {L"*.jpg", Filter::Jpeg, kJpegIcon}, {L"*.bmp", Filter::Bmp, kBmpIcon},
    {L"*.png", Filter::Png, kPngIcon},   {L"*.psd", Filter::Psd, kPsdIcon},
    {L"*.tif", Filter::Tiff, kTiffIcon}, {L"*.cdr", Filter::Native, kDrawingIcon},
    {L"*.pdf", Filter::Pdf, kPdfIcon},
};

constexpr wchar_t kNameTitle[] = L"文档名";
constexpr int kColumnWidth = 220, kWidthBesideScrollBar = 203;
constexpr size_t kRowsInView = 12;

// Files and sub-folders; none when the folder cannot be searched.
std::vector<std::wstring> EntriesOf(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\*.*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    const Finally close([search] { FindClose(search); });
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") names.emplace_back(name);
    } while (FindNextFileW(search, &entry));
    return names;
}

HIMAGELIST TypeIcons() {
    constexpr int kSide = 16;
    const HIMAGELIST icons = ImageList_Create(kSide, kSide, ILC_COLOR32 | ILC_MASK, std::size(kTypes), 0);
    for (const FileType& type : kTypes) {
        const HANDLE icon =
            LoadImageW(ModuleInstance, MAKEINTRESOURCEW(type.icon), IMAGE_ICON, kSide, kSide, 0);
        ImageList_AddIcon(icons, HICON(icon));
        DestroyIcon(HICON(icon));
    }
    return icons;
}

class ImportFiles : public ToolWindow {
public:
    ImportFiles() : ToolWindow({kImportDialog, L"ImptDg", OnClose::Hide}) {}

private:
    ListView List() const { return ListView(Control(kImportList)); }
    int ChosenType() const { return std::max(Choice(kImportTypeCombo), 0); }

    void OnCreate() override {
        Tick(kImportPagePerFileBox);
        std::vector<const wchar_t*> patterns;
        for (const FileType& type : kTypes) patterns.push_back(type.pattern);
        SetChoices(kImportTypeCombo, patterns);
        // The list view frees its icons itself.
        ListView_SetImageList(List().Handle(), TypeIcons(), LVSIL_SMALL);
        List().SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        List().AddColumn(kNameTitle, kColumnWidth);
    }

    void OnClick(int id) override {
        const bool on = Ticked(id);
        switch (id) {
            case kImportFolderButton: RunFramed({L""}, [&] { ListFolder(); }); break;
            case kImportButton:
                RunFramed({L"导入文件", Needs::Document, Batch::On, L"导入文件"},
                          [&] { ImportFilesWorker(ReadImport()); });
                break;
            case kImportFitPageBox: Enable({kImportFitObjectBox}, !on); break;
            case kImportFitObjectBox: Enable({kImportFitPageBox}, !on); break;
            case kImportAllBox:
                for (int row = List().RowCount(); row-- > 0;) List().Tick(row, on);
                break;
            case kImportMultiPageBox:
                Enable({kImportFitPageBox, kImportFitObjectBox, kImportAllBox, kImportInterleaveBox}, !on);
                Offer(kImportPagePerFileBox, !on);
                break;
            case kImportInterleaveBox: Offer(kImportPagePerFileBox, !on); break;
            case kImportAfterBox:
                Enable({kImportAfterEdit}, on);
                Offer(kImportInterleaveBox, !on);
                SetFocus(Control(kImportAfterEdit));
                break;
        }
    }

    void OnNotification(int id, int code) override {
        if (id == kImportTypeCombo && code == CBN_SELCHANGE && !names_.empty()) FillImportFileList();
    }

    void Offer(int box, bool on) const {
        Enable({box}, on);
        Tick(box, on);
    }

    void ListFolder() {
        names_.clear();
        const std::optional<std::wstring> folder = ChooseFolder();
        if (!folder) return;
        ImportFolder = folder_ = *folder;
        names_ = EntriesOf(folder_);
        FillImportFileList();
    }

    void FillImportFileList() const {
        const ListView list = List();
        const int type = ChosenType();
        const bool ticked = Ticked(kImportAllBox);
        const PausedRedraw paused(list.Handle());
        list.Clear();
        for (const std::wstring& name : names_) {
            if (!Contains(LowerCase(name), kTypes[type].pattern + 1)) continue;
            LVITEMW item{.mask = LVIF_IMAGE, .iItem = list.AddRow({name}), .iImage = type};
            ListView_SetItem(list.Handle(), &item);
            list.Tick(item.iItem, ticked);
        }
        const int rows = list.RowCount();
        std::wstring title = kNameTitle + (rows > 0 ? L" / 共" + IntToString(rows) + L"个" : L"");
        LVCOLUMNW column{.mask = LVCF_WIDTH | LVCF_TEXT,
                         .cx = names_.size() > kRowsInView ? kWidthBesideScrollBar : kColumnWidth,
                         .pszText = title.data()};
        ListView_SetColumn(list.Handle(), 0, &column);
        if (!names_.empty()) Enable({kImportButton}, rows > 0);
    }

    FileImport ReadImport() const {
        FileImport job{.filter = kTypes[ChosenType()].filter,
                       .fitPage = Ticked(kImportFitPageBox),
                       .fitObject = Ticked(kImportFitObjectBox),
                       .interleave = Ticked(kImportInterleaveBox),
                       .multiPage = Ticked(kImportMultiPageBox),
                       .pagePerFile = Ticked(kImportPagePerFileBox)};
        // Only files on pages of their own go after page N, and the page must be there. A file that takes
        // a placeholder's place goes on no new page.
        if (Ticked(kImportAfterBox) && job.pagePerFile && !job.fitObject)
            job.afterPage = Count(kImportAfterEdit, {1, double(PageCount())}, L"页码");
        const ListView list = List();
        for (int row = 0, rows = list.RowCount(); row < rows; ++row)
            if (list.Ticked(row)) job.paths.push_back(folder_ + L"\\" + list.Cell(row, 0));
        return job;
    }

    // The listed folder: loading a data file moves ImportFolder elsewhere.
    std::wstring folder_;
    std::vector<std::wstring> names_;
} ImportFilesWindow;

}  // namespace

void OpenImportFiles() { ImportFilesWindow.Open(); }

}  // namespace brisel
