/*
 * Numbers the preflight dialog and its settings dialog, which are separate windows and reuse each
 * other's control numbers.
 */
#pragma once

#define kPreflightDialog 4095
#define kPreflightSummary 4279
#define kPreflightTree 4276
#define kPreflightDetails 4264
#define kPreflightFindButton 4268
#define kPreflightAllPagesRadio 4269
#define kPreflightThisPageRadio 4270
#define kPreflightSettingsButton 4272
#define kPreflightZoomBox 4274

/* From here 4272, 4274, 4276 and 4279 come a second time: 4272 is the settings button above and
   the check list below. Look a control up in the right window. */
#define kPreflightSettingsDialog 4097
#define kPreflightCheckList 4272
#define kPreflightNodeLimitEdit 4273
#define kPreflightLowResolutionEdit 4274
#define kPreflightHairlineEdit 4275
#define kPreflightHighResolutionEdit 4276
#define kPreflightCyanEdit 4277
#define kPreflightMagentaEdit 4278
#define kPreflightYellowEdit 4279
#define kPreflightBlackEdit 4280
#define kPreflightFixList 4281
#define kPreflightFixedWidthEdit 4282
#define kPreflightFixedLowEdit 4283
#define kPreflightFixedHighEdit 4284
#define kPreflightMitreBox 4198
#define kPreflightRoundBox 4199
