#include "core/frame.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "core/strings.h"
#include "core/tool_window.h"
#include "pages/ctp.h"
#include "pages/pages.h"
#include "res/pages.h"

namespace brisel {
namespace {

constexpr wchar_t kPlatesKey[] = L"板材", kPdfFolderKey[] = L"Pdf_Path", kJpegFolderKey[] = L"Jpg_Path";
constexpr const wchar_t* kStandardPlates[] = {L"1030*790 48", L"1030*790 43"};
// A heading among the plates, which is never deleted.
constexpr wchar_t kPlatePrompt[] = L"选择CTP板材";

constexpr Option<int> kVersions[] = {{L"PDF/X-1a", 4}, {L"PDF/X-3", 5}, {L"PDF/A-1b", 7}, {L"4.0", 1},
                                     {L"5.0", 3},      {L"6.0", 6},     {L"8.0", 8}};
constexpr Option<int> kColourModes[] = {{L"RGB", 0}, {L"CMYK", 1}, {L"灰色", 2}, {L"原始", 3}};
constexpr int kDefaultVersion = 5, kDefaultColourMode = 1;

constexpr std::pair<int, const wchar_t*> kStoredTicks[] = {
    {kCtpSideLayBox, L"Add_Lg"},   {kCtpColourBlockBox, L"Add_Sk"}, {kCtpAllPagesRadio, L"pgL"},
    {kCtpActivePageRadio, L"pgC"}, {kCtpCustomPagesRadio, L"pgZ"},
};

constexpr std::pair<int, const wchar_t*> kDefaults[] = {
    {kCtpGripperEdit, L"0"}, {kCtpSideLayEdit, L"5"},   {kCtpExtraEdit, L"0"},
    {kCtpShiftEdit, L"0"},   {kCtpFirstPageEdit, L"1"}, {kCtpLastPageEdit, L"1"},
};

class CtpOutput : public ToolWindow {
public:
    CtpOutput() : ToolWindow({kCtpDialog, kCtpSection, OnClose::Hide}) {}

private:
    void OnCreate() override {
        const Settings section = Section();
        for (const auto& [id, text] : kDefaults) SetText(id, text);
        for (const auto& [id, key] : kStoredTicks) Tick(id, section.Integer(key));
        // A missing file is a first opening, as a file without a window position is.
        if (section.Integer(L"T") == 0) Tick(kCtpActivePageRadio);
        for (const int id : {kCtpBottomRadio, kCtpPdfBox, kCtpJpegBox, kCtpOpenFolderBox}) Tick(id);
        SetChoices(kCtpVersionCombo, TextsOf(kVersions), section.Integer(L"Ver", kDefaultVersion));
        SetChoices(kCtpColourCombo, TextsOf(kColourModes), section.Integer(L"clM", kDefaultColourMode));

        plates_ = SplitString(section.Text(kPlatesKey), L"|");
        std::ranges::reverse(plates_);
        if (!section.Usable()) plates_.assign(std::begin(kStandardPlates), std::end(kStandardPlates));
        ShowPlates(section.Usable() ? 0 : -1);
        TakeGripperFromPlate();
    }

    void OnClosing() override {
        const Settings section = Section();
        for (const auto& [id, key] : kStoredTicks) section.Write(key, Ticked(id));
        section.Write(L"Ver", Choice(kCtpVersionCombo));
        section.Write(L"clM", Choice(kCtpColourCombo));
    }

    void OnClick(int id) override {
        switch (id) {
            case kCtpAllPagesRadio:
            case kCtpActivePageRadio:
            case kCtpCustomPagesRadio:
                return Enable({kCtpFirstPageEdit, kCtpLastPageEdit}, id == kCtpCustomPagesRadio);
            case kCtpOpenPdfButton: return Run(L"", [&](PageRange) { OpenFolder(kPdfFolderKey); });
            case kCtpOpenJpegButton: return Run(L"", [&](PageRange) { OpenFolder(kJpegFolderKey); });
            case kCtpChoosePdfButton: return Run(L"", [&](PageRange) { StoreFolder(kPdfFolderKey); });
            case kCtpChooseJpegButton: return Run(L"", [&](PageRange) { StoreFolder(kJpegFolderKey); });
            case kCtpPositionButton: {
                const PlateLayout layout = ReadLayout();
                return Run(L"CTP定位", [&](PageRange pages) { PositionOnPlates(layout, pages); });
            }
            case kCtpPublishButton:
                return Run(L"", [&](PageRange pages) { PublishPlates(ReadPublication(), pages); });
            case kCtpAddPlateButton: return EditPlates([&] { AddPlate(); });
            case kCtpDeletePlateButton: return EditPlates([&] { DeletePlate(); });
        }
    }

    void OnNotification(int id, int code) override {
        if (id == kCtpPlateCombo && code == CBN_SELCHANGE) TakeGripperFromPlate();
    }

    void Run(const wchar_t* name, const std::function<void(PageRange)>& worker) const {
        RunFramed({name, Needs::Document, Batch::Off, kCtpFailureTag}, [&] {
            if (const std::optional<PageRange> pages = ReadPages()) worker(*pages);
        });
    }

    // None after a message.
    std::optional<PageRange> ReadPages() const {
        const int active = ActivePage().get_Index();
        if (!Ticked(kCtpCustomPagesRadio))
            return Ticked(kCtpAllPagesRadio) ? PageRange{1, PageCount()} : PageRange{active, active};
        const PageRange pages{ParseInteger(Text(kCtpFirstPageEdit)), ParseInteger(Text(kCtpLastPageEdit))};
        if (pages.first >= 1 && pages.first <= pages.last && pages.last <= PageCount()) return pages;
        ShowMessage(L"请输入正确页码!", kPromptCaption);
        return {};
    }

    GripperEdge Edge() const {
        if (Ticked(kCtpTopRadio)) return GripperEdge::Top;
        if (Ticked(kCtpRightRadio)) return GripperEdge::Right;
        return Ticked(kCtpLeftRadio) ? GripperEdge::Left : GripperEdge::Bottom;
    }

    PlateLayout ReadLayout() const {
        return {
            .plate = Text(kCtpPlateCombo),
            .edge = Edge(),
            .gripper = Number(kCtpGripperEdit, kOffset, L"咬口") + Number(kCtpExtraEdit, kOffset, L"加咬口"),
            .sideLay = Number(kCtpSideLayEdit, kOffset, L"拉规"),
            .shift = Number(kCtpShiftEdit, kOffset, L"偏移") / 2,
            .sideLayMark = Ticked(kCtpSideLayBox),
            .layOnLeft = Ticked(kCtpLeftLayBox),
            .colourBlock = Ticked(kCtpColourBlockBox),
            .selectionOnly = Ticked(kCtpActivePageRadio)};
    }

    Publication ReadPublication() const {
        const Settings section = Section();
        return {.jpeg = Ticked(kCtpJpegBox),
                .pdf = Ticked(kCtpPdfBox),
                .openFolder = Ticked(kCtpOpenFolderBox),
                .jpegFolder = section.Text(kJpegFolderKey),
                .pdfFolder = section.Text(kPdfFolderKey),
                .edge = Edge(),
                .pdfVersion = ValueOf(kVersions, Text(kCtpVersionCombo), kDefaultVersion),
                .pdfColourMode = ValueOf(kColourModes, Text(kCtpColourCombo), kDefaultColourMode)};
    }

    void OpenFolder(const wchar_t* key) const {
        if (const std::wstring folder = Section().Text(key); !folder.empty()) ShellOpen(folder);
    }

    void StoreFolder(const wchar_t* key) const {
        if (const std::optional<std::wstring> folder = ChooseFolder()) Section().Write(key, *folder);
    }

    void ShowPlates(int chosen) const {
        std::vector<const wchar_t*> texts;
        for (const std::wstring& plate : plates_) texts.push_back(plate.c_str());
        SetChoices(kCtpPlateCombo, texts, chosen);
    }

    void TakeGripperFromPlate() const {
        const int chosen = Choice(kCtpPlateCombo);
        if (chosen < 0 || !Contains(plates_[chosen], L"*")) return;
        const std::vector<std::wstring> words = SplitString(plates_[chosen], L" ");
        if (words.size() > 1 && !words[0].empty()) SetText(kCtpGripperEdit, words[1]);
    }

    // The list is stored at once, and needs no document.
    void EditPlates(const std::function<void()>& edit) const {
        const bool ended = Attempt([&] {
            if (DocumentIsOpen() && !ReadPages()) return;
            edit();
            std::wstring stored;
            for (const std::wstring& plate : plates_) stored += plate + L"|";
            stored.empty() ? Section().Remove(kPlatesKey) : Section().Write(kPlatesKey, stored);
        });
        if (!ended) ShowFailure(kCtpFailureTag);
    }

    void AddPlate() {
        plates_.push_back(Text(kCtpPlateCombo));
        ShowPlates(int(plates_.size()) - 1);
    }

    void DeletePlate() {
        const int chosen = Choice(kCtpPlateCombo);
        if (chosen < 0 || plates_[chosen] == kPlatePrompt) return;
        plates_.erase(plates_.begin() + chosen);
        ShowPlates(-1);
    }

    // The combo box's entries.
    std::vector<std::wstring> plates_;
} CtpOutputWindow;

}  // namespace

void OpenCtpOutput() { CtpOutputWindow.Open(); }

}  // namespace brisel
