/*
 * Numbers the quick panel with its one-click buttons, the bleed settings and the small offset
 * dialog. Controls are numbered per dialog, so 1029 in the offset dialog is independent of the
 * panel's own range.
 */
#pragma once

#define kQuickPanelDialog 1000
#define kPanelInvertSelection 1028
#define kPanelAllToCurves 1030
#define kPanelBleedFrame 8003
#define kPanelUnifyFont 1006
#define kPanelMergeLayers 1007
#define kPanelFitPage 1008
#define kPanelReverseGradient 1009
#define kPanelSeparationPreview 1010
#define kPanelVariableData 1011
#define kPanelLockContainers 1012
#define kPanelBarcodeToCurves 1013
#define kPanelAutoBleed 1014
#define kPanelRemoveWhiteOverprint 1015
#define kPanelRichBlackToK 1016
#define kPanelGuidesAroundSelection 1017
#define kPanelHideObjects 1018
#define kPanelLockObjects 1019
#define kPanelClearGuides 1020
#define kPanelShowAll 1021
#define kPanelUnlockAll 1022
#define kPanelPictureOverprint 1023
#define kPanelGroupPerPage 1024
#define kPanelUngroupPerPage 1025
#define kPanelAutoPaginate 1026

#define kBleedSettingsDialog 5000
#define kBleedMirrorRadio 5001
#define kBleedStretchRadio 5002
#define kBleedSeparateRadio 5003
#define kBleedMergeRadio 5004
#define kBleedFountainBox 5005
#define kBleedSolidBox 5006
#define kBleedWidthEdit 5007
#define kBleedTrimEdit 5008
#define kBleedStretchEdit 5009
#define kBleedOutlineEdit 5010

#define kOffsetDialog 1027
/* -1 is the usual number for static text that no code needs to find. A prompt that has to be
   changed at run time would need a number of its own. */
#define kOffsetPrompt -1
#define kOffsetEdit 1029
#define kOffsetContourBox 4198
