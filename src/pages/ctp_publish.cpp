#include <windows.h>

#include "core/messages.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "core/strings.h"
#include "pages/ctp.h"
#include "quick/quick.h"

namespace brisel {
namespace {

// In the order of GripperEdge: tells the plate-setter how to turn the page.
constexpr const wchar_t* kEdgeSuffixes[] = {L"-90", L"-180", L"", L"-0"};

void WritePdfSettings(const Publication& job) {
    const IPdfExportSettings settings = ActiveDocument().get_PdfSettings();
    const auto set = [&](std::initializer_list<std::pair<int, int>> values) {
        for (const auto& [property, value] : values) settings.put_Property(property, value);
    };
    const auto clear = [&](std::initializer_list<int> texts) {
        for (const int property : texts) settings.put_Property(property, L"");
    };
    settings.put_PublishRange(ExportRange::Document);
    clear({14});
    settings.put_Author(L"Administrator");
    clear({18, 20});
    set({{22, 0},
         {24, 10},
         {26, 1},
         {28, 1},
         {30, 1},
         {32, 1},
         {34, 1},
         {26, 1},
         {36, 80},
         {38, 1},
         {40, 1}});
    set({{42, 0}, {44, 0}, {46, 0}, {54, 1}, {56, 1}, {58, 0}, {60, 0}, {62, 0}, {64, 1}, {66, 0}, {68, 1}});
    set({{70, 0}, {72, 256}, {74, 0}});
    settings.put_Version(job.pdfVersion);
    set({{78, 0}, {80, 0}, {82, 0}, {84, 0}, {86, 0}, {88, 0}, {90, 0}});
    settings.put_ColorMode(job.pdfColourMode);
    set({{96, 0}});
    clear({98});
    set({{100, 0}, {102, 10}, {104, 0}, {106, 0}, {108, 0}, {110, 0}});
    clear({112, 114});
    set({{116, 0}, {118, 1}});
    settings.SavePreset(L"CTP出版");
}

// The picture shows the whole plate, so that the gripper can be checked on it.
void ExportCtpJpg(const std::wstring& folder, const std::wstring& name, const std::wstring& pageSuffix) {
    constexpr BitmapExport kPicture{Filter::Jpeg, ExportRange::Page, ImageMode::Rgb, 200, 200, true};
    if (folder.empty()) return ShowMessage(L"请设置JPG路径！");
    const std::wstring path = folder + L"\\" + name + pageSuffix + L".jpg";
    ActiveDocument().ExportBitmap(path, kPicture, JpegExtras(), ActivePage().get_BoundingRect()).Finish();
}

// A page that cannot be written does not hold up the others, nor the PDF.
void ExportCtpJpgs(const std::wstring& folder, const std::wstring& name, PageRange pages) {
    const StartPage start;
    const IVGPages pageList = ActiveDocument().get_Pages();
    bool written = true;
    for (int number = pages.first; number <= pages.last; ++number) {
        ActivatePage(pageList.get_Item(number));
        written &=
            Attempt([&] { ExportCtpJpg(folder, name, pages.last >= 2 ? L"_" + IntToString(number) : L""); });
    }
    if (!written) ShowFailure(kCtpFailureTag);
}

void PublishCtpPdf(const Publication& job, const std::wstring& name) {
    if (job.pdfFolder.empty()) return ShowMessage(L"请设置PDF路径！");
    const std::wstring dateFolder = job.pdfFolder + L"\\" + Today() + L"\\";
    const std::wstring folder = dateFolder + name + kEdgeSuffixes[int(job.edge)] + L"\\";
    CreateDirectoryW(dateFolder.c_str(), nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
    WritePdfSettings(job);
    ActiveDocument().PublishToPdf(folder + name + L".pdf");
    if (job.openFolder) ShellOpen(folder);
}

}  // namespace

void PublishPlates(const Publication& job, PageRange pages) {
    const std::wstring name = SavedDocumentName();
    if (name.empty()) return;
    ClearGuides();
    if (job.jpeg) ExportCtpJpgs(job.jpegFolder, name, pages);
    if (job.pdf) PublishCtpPdf(job, name);
}

}  // namespace brisel
