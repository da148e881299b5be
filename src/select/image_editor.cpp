// Sends a bitmap to an outside image editor as a PSD file, and brings the retouched picture back in its
// place.
#include <cmath>

#include "core/frame.h"
#include "core/messages.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "core/tool_window.h"
#include "res/select.h"
#include "select/common.h"
#include "select/select.h"

namespace brisel {
namespace {

constexpr wchar_t kEditorSection[] = L"PSDg", kEditorKey[] = L"PS_Path";

// The bitmaps that the temporary file stands for. The replaced ones stay listed, as undo may bring them back.
IVGShapeRange EditorTargets;
std::wstring EditorSourceDocument;

std::wstring TempFilePath() { return TemporaryPath(L"CD_PS.psd"); }

void ExportSelectedBitmap(const IVGBitmap& bitmap) {
    const IVGExportExtras extras = HostApp.CreateExportExtras();
    extras.Method25(1);
    const ImageMode mode = bitmap.get_Mode();
    const BitmapExport what{.filter = Filter::Psd,
                            .range = ExportRange::Selection,
                            .mode = mode,
                            .resolutionX = bitmap.get_ResolutionX(),
                            .resolutionY = bitmap.get_ResolutionY(),
                            .transparent = mode != ImageMode::BlackAndWhite};
    ActiveDocument().ExportBitmap(TempFilePath(), what, extras).Finish();
}

// Empty when the operator cancels.
std::wstring ChooseEditor() {
    const std::optional<std::wstring> program = ChooseFile();
    if (program) Settings(kEditorSection).Write(kEditorKey, *program);
    return program.value_or(L"");
}

// True when the editor has been started.
bool SendToEditor(bool severalAlike) {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    if (!severalAlike && selection.get_Count() > 1) {
        ShowMessage(L"请选择单个位图！");
        return false;
    }
    const IVGShape first = selection.get_Item(1);
    first.Select();
    if (first.get_Type() != ShapeType::Bitmap) {
        ShowMessage(L"只能选择位图！");
        return false;
    }
    const IVGShapeRange bitmaps = selection.get_Shapes().FindShapes(L"", ShapeType::Bitmap, false, L"");
    const std::wstring document = ActiveDocument().get_FileName();
    ExportSelectedBitmap(first.get_Bitmap());
    EditorTargets = bitmaps;
    EditorSourceDocument = document;

    std::wstring editor = Settings(kEditorSection).Text(kEditorKey);
    if (editor.empty()) editor = ChooseEditor();
    return !editor.empty() && ShellOpen(editor, L"\"" + TempFilePath() + L"\"");
}

// Those that the active document still holds: selecting passes over the shapes of other documents, which is
// what tells two documents apart, saved or not.
IVGShapeRange PresentTargets() {
    const IVGDocument document = ActiveDocument();
    const bool sameName = EditorSourceDocument.empty() || EditorSourceDocument == document.get_FileName();
    document.ClearSelection();
    if (EditorTargets && sameName) EditorTargets.AddToSelection();
    return HostApp.get_SelectionRange();
}

IVGShape ImportEdited(bool cutOut) {
    const IVGImportOptions options = HostApp.CreateImportOptions();
    options.Method22(false);
    options.Method8(cutOut);
    options.Method16(true);
    // An import that brings nothing must not leave artwork as the active shape.
    ActiveDocument().ClearSelection();
    ActiveLayer().ImportEx(TempFilePath(), Filter::Psd, options).Finish();
    return HostApp.get_ActiveShape();
}

// Whole pixels change the size a little; a larger difference is the operator's doing.
void UndoRounding(const IVGShape& copy, const IVGShape& target) {
    constexpr double kSlack = 0.5;
    const double width = target.get_Width(), height = target.get_Height();
    if (std::abs(copy.get_Width() - width) < kSlack) copy.put_Width(width);
    if (std::abs(copy.get_Height() - height) < kSlack) copy.put_Height(height);
}

// False when this document has nothing to update.
bool BringBack(bool cutOut) {
    const IVGShapeRange targets = PresentTargets();
    if (targets.get_Count() == 0) return false;
    const IVGShapeRange copies = HostApp.CreateShapeRange();
    {
        const TemporaryShape edited(ImportEdited(cutOut));
        if (cutOut) edited.get_Bitmap().ApplyCutOutMode();
        for (const IVGShape& target : targets) {
            const IVGShape copy = edited.Duplicate();
            UndoRounding(copy, target);
            // The import is named after the temporary file; the picture is still the customer's, and so is
            // what it clips.
            copy.put_Name(target.get_Name());
            ClippedContents contents(target);
            PutInPlaceOf(copy, target);
            contents.PassTo(copy);
            EditorTargets.Add(copy);
            copies.Add(copy);
        }
    }
    copies.Select();
    return true;
}

class ImageEditorRoundTrip : public ToolWindow {
public:
    ImageEditorRoundTrip() : ToolWindow({kImageEditorDialog, kEditorSection, OnClose::Destroy, Drain::No}) {}

private:
    void OnClick(int id) override {
        switch (id) {
            case kEditorSendButton:
                RunFramed({L"一键PS", Needs::Shape}, [this] {
                    if (SendToEditor(Ticked(kEditorSeveralBox))) ShowEditing(true);
                });
                break;
            case kEditorProgramButton: RunFramed({L""}, ChooseEditor); break;
            case kEditorUpdateButton:
                RunFramed({L"更新图片", Needs::Shape, Batch::On}, [this] {
                    if (BringBack(Ticked(kEditorCutOutBox))) Enable({kEditorSendButton}, true);
                });
                break;
            case kEditorFinishButton:
                RunFramed({L""}, [this] {
                    DeleteFileW(TempFilePath().c_str());
                    ShowEditing(false);
                });
                break;
        }
    }

    void ShowEditing(bool editing) const {
        Enable({kEditorSendButton}, !editing);
        Enable({kEditorUpdateButton, kEditorFinishButton}, editing);
    }
} ImageEditorRoundTripWindow;

}  // namespace

void OpenImageEditorRoundTrip() { ImageEditorRoundTripWindow.Open(); }

void ReleaseEditorTargets() { EditorTargets = {}; }

}  // namespace brisel
