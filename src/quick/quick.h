// The one-click actions and their windows. An action runs inside its caller's command frame, and a host
// failure in it ends that command.
#pragma once

namespace brisel {

class Dialog;
class IVGShapeRange;
class IVGShapes;

// Selecting, hiding and locking.
void InvertSelection();
void HideObjects();
void ShowAll();
void LockObjects();
void UnlockAll();
void LockContainers();

// The tiny locked container that a hidden object lies in.
inline constexpr wchar_t kHideContainerName[] = L"qzt_hide";
IVGShapeRange HideContainersAmong(const IVGShapes& shapes);

// Around the selection, by the stored offsets.
void BleedFrame();
void GuidesAroundSelection();
void FitPage();
void AutoBleed();

// Pages and layers.
void ClearGuides();
// Leaves the last page active.
void MergeLayers();
void GroupPerPage();
void UngroupPerPage();
void AutoPaginate();
void OffPageToDesktop();
void DeleteSavedViews();

// Colour repairs.
void PictureOverprint();
void ReverseGradient();
void RemoveWhiteOverprint();
void RichBlackToK();

// Conversions.
void AllToCurves();
void UnifyFont();
void BarcodeToCurves();
void RestoreSymbols();

void PasteAtPoint();
void ClickThenPaste();

// These two run without a frame.
void QuickUndo();
void QuickRedo();

enum class OffsetMode { BleedFrame, Guides };

void OpenQuickPanel();
void OpenOffsetInput(OffsetMode mode);
void EditBleedSettings(const Dialog& owner);
void EditFitPageMargin(const Dialog& owner);

}  // namespace brisel
