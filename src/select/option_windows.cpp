// Four windows of options that no command reads: they do nothing to the document.
#include <algorithm>

#include "colour/colour.h"
#include "core/tool_window.h"
#include "res/select.h"
#include "select/common.h"
#include "select/select.h"

namespace brisel {
namespace {

class MirrorRotate : public ToolWindow {
public:
    MirrorRotate() : ToolWindow({kMirrorRotateDialog, L"StrCh", OnClose::Destroy, Drain::No}) {}

private:
    // The choices are texts, and their order here fixes the index of each.
    void OnCreate() override {
        constexpr const wchar_t* kAngles[] = {L"90", L"180"};
        for (const int id : {kTurnAcrossRadio, kTurnEachRadio}) Tick(id);
        SetChoices(kTurnAngleCombo, kAngles);
    }
} MirrorRotateWindow;

class SmartGroup : public ToolWindow {
public:
    SmartGroup() : ToolWindow({kSmartGroupDialog, L"znQzDg", OnClose::Hide, Drain::No}) {}

private:
    // The edits get valid numbers from the start, and the page choice begins with all pages.
    void OnCreate() override {
        for (const int id : {kSmartToleranceEdit, kSmartAngleEdit}) SetText(id, L"0");
        for (const int id : {kSmartFirstPageEdit, kSmartLastPageEdit}) SetText(id, L"1");
        Tick(kSmartAllPagesRadio);
    }

    // Clicks on other controls change nothing. Choosing all pages, for example, disables and
    // unticks the paginate box and disables both page edits.
    void OnClick(int id) override {
        if (id != kSmartAllPagesRadio && id != kSmartThisPageRadio && id != kSmartSomePagesRadio) return;
        const bool thisPage = Ticked(kSmartThisPageRadio);
        Enable({kSmartPaginateBox}, thisPage);
        // Unticked as well as disabled, so that no tick stays behind in a box the operator cannot
        // reach.
        if (!thisPage) Tick(kSmartPaginateBox, false);
        Enable({kSmartFirstPageEdit, kSmartLastPageEdit}, Ticked(kSmartSomePagesRadio));
    }
} SmartGroupWindow;

class ContainerObjects : public ToolWindow {
public:
    ContainerObjects() : ToolWindow({kContainerObjectsDialog, L"PwDg", OnClose::Hide}) {}

private:
    // Static, so the array behind the list lives as long as the program and can be handed to
    // Enable at any time.
    static constexpr std::initializer_list<int> kSizeEdits = {kClipOldWidthEdit, kClipOldHeightEdit,
                                                              kClipNewWidthEdit, kClipNewHeightEdit};
    // Check boxes that exclude each other but, unlike radio buttons, may all be off.
    static constexpr int kFitBoxes[] = {kClipFitWidthBox, kClipFitHeightBox, kClipFitBothBox};

    void OnCreate() override {
        constexpr const wchar_t* kSigns[] = {L"==", L">=", L"<=", L">", L"<"};
        Tick(kClipWholeBox);
        for (const int id : kSizeEdits) SetText(id, L"0");
        SetChoices(kClipSignCombo, kSigns);
        // The names follow the order of Reach, so the index chosen here can be turned into one
        // directly.
        SetChoices(kClipReachCombo, kReachNames);
    }

    // The own-size box only switches the size edits and then leaves at the next test. Ticking the
    // height box while width is ticked clears width; the clicked box keeps the state the click
    // gave it.
    void OnClick(int id) override {
        if (id == kClipOwnSizeBox) Enable(kSizeEdits, Ticked(id));
        if (std::ranges::count(kFitBoxes, id) == 0) return;
        for (const int other : kFitBoxes)
            if (other != id) Tick(other, false);
    }
} ContainerObjectsWindow;

class FileAnnotation : public ToolWindow {
public:
    FileAnnotation() : ToolWindow({kFileAnnotationDialog, L"ZsDg", OnClose::Hide}) {}

private:
    // Ticks the starting options and proposes a distance of 5.
    void OnCreate() override {
        for (const int id : {kNoteAboveRadio, kNoteSizeBox, kNoteTextBox}) Tick(id);
        SetText(kNoteDistanceEdit, L"5");
    }

    // The inks button is visible only while its box is ticked, and it opens the chooser for spot
    // colours.
    void OnClick(int id) override {
        if (id == kNoteInksBox) Show({kNoteInksButton}, Ticked(id));
        if (id == kNoteInksButton) OpenSpotColourChooser();
    }
} FileAnnotationWindow;

}  // namespace

void OpenMirrorRotate() { MirrorRotateWindow.Open(); }
void OpenSmartGroup() { SmartGroupWindow.Open(); }
void OpenContainerObjects() { ContainerObjectsWindow.Open(); }
void OpenFileAnnotation() { FileAnnotationWindow.Open(); }

}  // namespace brisel
