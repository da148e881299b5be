#include <filesystem>
#include <fstream>

#include "colour/colour.h"
#include "core/frame.h"
#include "core/list_view.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "core/strings.h"
#include "core/tool_window.h"
#include "pages/import_files.h"
#include "pages/pages.h"
#include "pages/variable_data.h"
#include "res/pages.h"

namespace brisel {
namespace {

constexpr wchar_t kLoadCaption[] = L"载入数据", kClearCaption[] = L"清除数据";

// The window's width in pixels, without and with its table.
constexpr int kNarrow = 247, kWide = 606;

constexpr std::pair<int, const wchar_t*> kDefaults[] = {
    {kDataAcrossEdit, L"4"}, {kDataColumnGapEdit, L"3"}, {kDataDownEdit, L"5"},   {kDataRowGapEdit, L"3"},
    {kDataStartEdit, L"1"},  {kDataEndEdit, L"10"},      {kDataMarginEdit, L"5"},
};

std::vector<std::wstring> ReadLines(const std::wstring& path) {
    std::ifstream file{std::filesystem::path(path), std::ios::binary};
    if (!file) ShowMessage(L"未成功打开文件");
    std::vector<std::wstring> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // Some editors put a UTF-8 mark before the text. Read as GBK it would swallow the first tab, and the
        // first two titles would become one.
        if (constexpr std::string_view kMark = "\xEF\xBB\xBF"; lines.empty() && line.starts_with(kMark))
            line.erase(0, kMark.size());
        lines.push_back(WideFromNarrow(line));
    }
    return lines;
}

// The first line holds the titles, and fields are separated by tabs.
DataTable TableOf(const std::vector<std::wstring>& lines) {
    DataTable table;
    if (lines.size() < 2) return table;
    table.titles = SplitString(lines[0], L"\t");
    for (size_t i = 1; i < lines.size(); ++i)
        table.records.emplace_back(SplitString(lines[i], L"\t")).resize(table.titles.size());
    return table;
}

// Shows from its first step to the end of the scope.
class [[nodiscard]] ProgressBar : Scope {
public:
    ProgressBar(HWND bar, int total) : bar_(bar), total_(total) {}
    ~ProgressBar() { ShowWindow(bar_, SW_HIDE); }

    // Repainting costs more than a copy does, so it moves by whole percents.
    void Advance(int done) {
        const int percent = int(int64_t(done) * 100 / total_);
        if (std::exchange(shown_, percent) == percent) return;
        SendMessageW(bar_, PBM_SETPOS, percent, 0);
        ShowWindow(bar_, SW_SHOW);
        UpdateWindow(bar_);
    }

private:
    HWND bar_;
    int total_, shown_ = -1;
};

void TagActiveShape(Needs needs, const std::wstring& tag) {
    RunFramed({L"", needs}, [&] { SetOwnName(HostApp.get_ActiveShape(), tag); });
}

class VariableData : public ToolWindow {
public:
    VariableData() : ToolWindow({kVariableDataDialog, L"NoDg", OnClose::Hide}) {}

private:
    ListView List() const { return ListView(Control(kDataList)); }

    void OnCreate() override {
        for (const auto& [id, text] : kDefaults) SetText(id, text);
        Tick(kDataPadBox);
        data_ = {.titles = {L"文档名"}};
        List().AddColumn(data_.titles[0], 220);
        Resize(kNarrow);
    }

    void OnClick(int id) override {
        switch (id) {
            case kDataTagSerialButton: TagActiveShape(Needs::Text, kSerialTag); break;
            case kDataTagContainerButton: TagActiveShape(Needs::Shape, kContainerTag); break;
            case kDataContainerBox: Enable({kDataTagContainerButton}, Ticked(id)); break;
            case kDataGenerateButton: {
                const DataRun run = ReadRun();
                RunFramed({L"生成流水码", Needs::Shape, Batch::On, L"可变数据"}, [&] { Generate(run); });
            } break;
            case kDataLoadButton: Text(id) == kLoadCaption ? LoadData() : ClearData(); break;
        }
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
        const auto* click = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if (message != WM_NOTIFY || click->hdr.code != LVN_COLUMNCLICK) return {};
        TagActiveShape(Needs::OneObject, kFieldTagPrefix + data_.titles.at(click->iSubItem));
        return 0;
    }

    // The progress bar, which spans the template, tells how the screen's font has scaled it.
    void Resize(int width) const {
        constexpr int kHeight = 440, kFirstVersionWithWideFrames = 17;
        RECT bar;
        GetWindowRect(Control(kDataProgress), &bar);
        const int barHeight = bar.bottom - bar.top;
        const double scaleX = (bar.right - bar.left) / 602.0,
                     scaleY = barHeight == 12 ? 1.23 : barHeight / 10.0;
        const int frame = HostApp.get_MajorVersion() < kFirstVersionWithWideFrames ? 0 : 10;
        SetWindowPos(Handle(), nullptr, 0, 0, ToInt((width + frame) * scaleX),
                     ToInt((kHeight + frame) * scaleY),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    void LoadData() {
        Resize(kWide);
        SetText(kDataLoadButton, kClearCaption);
        UpdateWindow(Handle());
        LoadVariableDataFile();
    }

    void LoadVariableDataFile() {
        const std::optional<std::wstring> path = ChooseFile(L"请选择TXT文件", L"txt文件(*.txt)\0*.txt\0");
        if (!path) return;
        ImportFolder = FolderOf(*path);
        const std::vector<std::wstring> lines = ReadLines(*path);
        SetText(kDataEndEdit, IntToString(int(lines.size()) - 1));
        data_ = TableOf(lines);
        FillVariableDataTable();
    }

    void ClearData() {
        SetText(kDataLoadButton, kLoadCaption);
        data_.records.clear();
        List().Clear();
        Resize(kNarrow);
    }

    void FillVariableDataTable() const {
        const ListView list = List();
        const PausedRedraw paused(list.Handle());
        list.Clear();
        list.RemoveColumns();
        for (const std::wstring& title : data_.titles) list.AddColumn(title, 100);
        list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        for (const std::vector<std::wstring>& record : data_.records) list.AddRow(record);
    }

    DataRun ReadRun() const {
        return {.across = Count(kDataAcrossEdit, kCount, L"左右"),
                .down = Count(kDataDownEdit, kCount, L"上下"),
                // A gap of 2.5 mm is not one of 2.
                .columnGap = Number(kDataColumnGapEdit, kOffset, L"左右开位"),
                .rowGap = Number(kDataRowGapEdit, kOffset, L"上下开位"),
                .margin = Number(kDataMarginEdit, kOffset, L"页边距"),
                .copies = Count(kDataEndEdit, kAnyNumber, L"结束"),
                .serial = {Text(kDataPrefixEdit), Text(kDataSuffixEdit),
                           Count(kDataStartEdit, kAnyNumber, L"始号"),
                           Ticked(kDataPadBox) ? Text(kDataEndEdit).size() : 0},
                .intoContainer = Ticked(kDataContainerBox)};
    }

    void Generate(const DataRun& run) const {
        ProgressBar bar(Control(kDataProgress), run.copies);
        GenerateVariableData(run, data_, [&](int done) { bar.Advance(done); });
    }

    // What the list shows.
    DataTable data_;
} VariableDataWindow;

}  // namespace

void OpenVariableData() { VariableDataWindow.Open(); }

}  // namespace brisel
