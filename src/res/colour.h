/*
 * Gives resource scripts and code one set of numbers for the colour dialogs, their controls and a
 * few icons and bitmaps. A control number has to be unique only within its own dialog, so the same
 * value can turn up under several names.
 */
#pragma once

#define kInkShownIcon 4012
#define kInkHiddenIcon 4018
#define kSwapBitmap 4083
#define kEyedropperBitmap 4084

#define kPreviewDialog 6001
#define kPreviewList 6002
#define kPreviewOverprintBox 6003
#define kInkSummaryLabel 6004
#define kPreviewRefreshButton 6005

// The replace dialog has a check box with this same number, 4184. The two do not clash, because a
// dialog template and a control are looked up in different ways.
#define kChooserDialog 4184
#define kChooserList 4304
#define kChooserRefreshButton 4306
#define kChooserAllButton 4307

#define kConverterDialog 4048
#define kConverterSourceCombo 4139
#define kConverterDpiEdit 4140
#define kConverterTargetCombo 4141
#define kConverterKeepResolutionBox 4142
#define kConverterAllPagesBox 4146
#define kConverterImagesButton 4207
#define kConverterCmykButton 4208
#define kConverterGreyButton 4209

#define kReplaceDialog 4063
#define kReplaceAddOutlineBox 4178
#define kReplaceWidthEdit 4180
#define kReplaceOverprintBox 4181
#define kReplaceFillsBox 4182
#define kReplaceOutlinesBox 4183
#define kReplaceCharactersBox 4184
#define kReplaceGroupsBox 4185
#define kReplaceFountainsBox 4186
#define kReplaceScopeCombo 4187
#define kReplaceContainersBox 4188
#define kReplaceButton 4228
#define kFindEyedropper 4231
#define kFindCaption 4232
#define kSwapButton 4233
#define kReplacementEyedropper 4234
#define kReplacementCaption 4235
#define kFindSwatch 4236
#define kReplacementSwatch 4237
// The first of five.
#define kFirstRecentBox 4238
// The recent boxes fill 4238 to 4242, so this is the first number after them, and a sixth box
// would run into it.
#define kReplaceScanButton 4243
#define kReplaceList 4373

#define kFinderDialog 4078
#define kFinderOutlineButton 1029
#define kFinderScanButton 1030
#define kFinderConvertButton 1031
#define kFinderSwatchesButton 1032
#define kFinderOverprintButton 1033
#define kFinderRestoreButton 1034
#define kFinderList 4199
#define kFinderWidthBox 4200
#define kFinderWidthEdit 4201
#define kFinderOverprintOutlineBox 4202
#define kFinderOverprintFillBox 4203
#define kFinderTickAllBox 4204
#define kFinderFilterCombo 4205
#define kFinderAllPagesBox 4206
#define kFinderFitPageBox 4207
// 4242 is also the last recent box of the replace dialog.
#define kFinderFillButton 4242
#define kFinderCountLabel 4243
#define kFinderUnitLabel 4244
