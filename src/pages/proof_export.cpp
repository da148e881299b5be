// A picture of each page, for the customer to approve.
#include "core/frame.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "core/tool_window.h"
#include "pages/output.h"
#include "pages/pages.h"
#include "res/pages.h"

namespace brisel {
namespace {

// The compression is read only for PSD and TIFF, so the 0 in the JPEG entry has no effect.
struct Format {
    Filter filter;
    const wchar_t* extension;
    int compression;
};

// Both in the order in which their combo boxes sort them.
constexpr Option<ImageMode> kModes[] = {
    {L"CMYK颜色", ImageMode::Cmyk}, {L"RGB颜色", ImageMode::Rgb}, {L"灰度", ImageMode::Grey}};
// OnNotification uses the index chosen in a combo box directly as an index into its table, so a
// new entry must stand where the box will sort it.
constexpr Option<Format> kFormats[] = {{L"JPG格式", {Filter::Jpeg, L".jpg", 0}},
                                       {L"PSD格式", {Filter::Psd, L".psd", 7}},
                                       {L"TIF格式", {Filter::Tiff, L".tif", 1}}};
// Indexes from 0 into the tables above, here RGB and JPG. They are both the entries selected at
// first and those that ValueOf falls back on, so they must follow when a table is reordered.
constexpr int kDefaultMode = 1, kDefaultFormat = 0;

struct Proof {
    std::wstring folder;
    Format format;
    // These two hold for JPEG only: TIFF and PSD are always CMYK, and show the whole page.
    ImageMode mode;
    bool wholePage;
    int resolution;
    // Of these, overprintBlack and transparent reach only the PSD and TIFF exports.
    bool smooth, colourProfile, overprintBlack, transparent, openFolder;
};

// Exports whichever page is active, so the caller has to activate the right one first. JPEG goes
// through the bitmap export and returns early; the other formats use raster options.
void ExportActivePage(const std::wstring& path, const Proof& proof) {
    if (proof.format.filter == Filter::Jpeg) {
        const BitmapExport picture{Filter::Jpeg,     ExportRange::Page, proof.mode, proof.resolution,
                                   proof.resolution, proof.smooth,      false,      proof.colourProfile};
        // A blank page has no objects to take its size from.
        const IVGPage page = ActivePage();
        const bool wholePage = proof.wholePage || page.get_Shapes().get_Count() == 0;
        const IVGRect area = wholePage ? page.get_BoundingRect() : IVGRect();
        return ActiveDocument().ExportBitmap(path, picture, JpegExtras(), area).Finish();
    }
    const IVGRasterExportOptions options = HostApp.CreateRasterExportOptions();
    options.put_ImageType(ImageMode::Cmyk);
    options.put_UseColorProfile(proof.colourProfile);
    options.put_ResolutionX(proof.resolution);
    options.put_ResolutionY(proof.resolution);
    options.put_AntiAliasing(proof.smooth);
    options.put_OverprintBlack(proof.overprintBlack);
    options.put_TransparentBackground(proof.transparent);
    options.put_Compression(proof.format.compression);
    ActiveDocument().Export(path, proof.format.filter, ExportRange::Page, options, JpegExtras());
}

// For a document name A, a folder D:\Jobs and JPEG, page 2 of several becomes D:\Jobs\A样稿\A_2.jpg,
// while a document of one page gives D:\Jobs\A_1.jpg. Without a name nothing is exported.
void ExportProofs(const Proof& proof, PageRange pages) {
    const std::wstring name = SavedDocumentName();
    if (name.empty()) return;
    const StartPage start;
    const IVGPages pageList = ActiveDocument().get_Pages();
    std::wstring folder = proof.folder + L"\\";
    // The document's page count decides, not the range asked for: a single page taken from a
    // longer document also goes into the subfolder.
    if (pageList.get_Count() > 1) {
        folder += name + L"样稿\\";
        // The call fails when the folder is already there, and the result is ignored, so a
        // repeated export goes on in the same folder.
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    for (int number = pages.first; number <= pages.last; ++number) {
        ActivatePage(pageList.get_Item(number));
        ExportActivePage(folder + name + L"_" + IntToString(number) + proof.format.extension, proof);
    }
    if (proof.openFolder) ShellOpen(folder);
}

class ProofExport : public ToolWindow {
public:
    ProofExport() : ToolWindow({kProofDialog, L"ExBmtDg"}) {}

private:
    void OnCreate() override {
        SetChoices(kProofModeCombo, TextsOf(kModes), kDefaultMode);
        SetChoices(kProofFormatCombo, TextsOf(kFormats), kDefaultFormat);
        SetText(kProofResolutionEdit, L"200");
        for (const int id :
             {kProofAllPagesBox, kProofProfileBox, kProofSmoothBox, kProofOpenFolderBox, kProofPageSizeRadio})
            Tick(id);
        ShowAllPages();
    }

    void OnClick(int id) override {
        if (id == kProofAllPagesBox) Enable({kProofFirstPageEdit, kProofLastPageEdit}, !Ticked(id));
        if (id == kProofFolderButton) RunFramed({L""}, [&] { TakeFolder(); });
        if (id == kProofExportButton) {
            const Proof proof = ReadProof();
            RunFramed({L"", Needs::Document, Batch::Off, L"样稿导图"}, [&] {
                // The document may have gained or lost pages since the fields were filled, so they
                // are filled again before the range is read from them.
                if (Ticked(kProofAllPagesBox)) ShowAllPages();
                const PageRange pages{Count(kProofFirstPageEdit, kAnyNumber, L"页面"),
                                      Count(kProofLastPageEdit, kAnyNumber, L"页面")};
                if (Accepts(pages)) ExportProofs(proof, pages);
            });
        }
    }

    void OnNotification(int id, int code) override {
        // A negative choice means that no entry is selected, and would index before the start of
        // the tables below.
        if (code != CBN_SELCHANGE || Choice(id) < 0) return;
        if (id == kProofModeCombo) Enable({kProofOverprintBox}, kModes[Choice(id)].value == ImageMode::Cmyk);
        if (id == kProofFormatCombo)
            Enable({kProofTransparentBox}, kFormats[Choice(id)].value.filter != Filter::Jpeg);
    }

    void ShowAllPages() const {
        SetText(kProofFirstPageEdit, L"1");
        SetText(kProofLastPageEdit, IntToString(DocumentIsOpen() ? PageCount() : 1));
    }

    // When no folder comes back, the field keeps its text.
    void TakeFolder() const {
        if (const std::optional<std::wstring> folder = ChooseFolder()) SetText(kProofFolderEdit, *folder);
    }

    // False after a message; the field at fault has then been put right, where it can be.
    bool Accepts(PageRange pages) const {
        // The first test that fails ends the checking, so one click brings one message at most. In
        // a document of 3 pages, 2 to 5 sets the last field to 3 and exports nothing until the
        // next click. When all tests pass, 1 <= first <= last <= page count holds, which the loop
        // in ExportProofs relies on to fetch its pages.
        if (pages.last < pages.first) {
            ShowMessage(L"始页不能大于终页！");
        } else if (pages.first < 1) {
            ShowMessage(L"始页不能小于1！");
            SetText(kProofFirstPageEdit, L"1");
        } else if (pages.last > PageCount()) {
            ShowMessage(L"终页不能大于文件页数！");
            SetText(kProofLastPageEdit, IntToString(PageCount()));
        } else if (!FolderExists(Text(kProofFolderEdit))) {
            ShowMessage(L"请输入有效路径！");
            FocusAndSelect(kProofFolderEdit);
        } else {
            return true;
        }
        return false;
    }

    // The initialisers must keep the order of the fields in Proof, as the language demands. Text
    // typed into a combo box that matches no entry gives JPEG or RGB. The ticks are read whether
    // or not their boxes are enabled; a leftover tick for transparency does no harm with JPEG,
    // whose export does not look at it.
    Proof ReadProof() const {
        return {.folder = Text(kProofFolderEdit),
                .format = ValueOf(kFormats, Text(kProofFormatCombo), kDefaultFormat),
                .mode = ValueOf(kModes, Text(kProofModeCombo), kDefaultMode),
                .wholePage = Ticked(kProofPageSizeRadio),
                .resolution = Count(kProofResolutionEdit, kResolution, L"分辨率"),
                .smooth = Ticked(kProofSmoothBox),
                .colourProfile = Ticked(kProofProfileBox),
                .overprintBlack = Ticked(kProofOverprintBox),
                .transparent = Ticked(kProofTransparentBox),
                .openFolder = Ticked(kProofOpenFolderBox)};
    }
} ProofExportWindow;

}  // namespace

void OpenProofExport() { ProofExportWindow.Open(); }

}  // namespace brisel
