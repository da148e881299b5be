/*
 * Numbers the die-line dialog, its controls and the pictures for its preview. There is one dialog
 * here, so the control numbers of all sections below must differ from each other.
 */
#pragma once

#define kDieLineDialog 4150
#define kDieGenerateButton 4376
#define kDieTypeCombo 4387
#define kDiePreviewPicture 4388
#define kDieMaterialCombo 4390
#define kDieSimpleRadio 4391
#define kDieNormalRadio 4392
#define kDieCorrectedRadio 4393
#define kDieOutsideBox 4201

#define kDieAcrossEdit 4394
#define kDieGapAcrossEdit 4395
#define kDieDownEdit 4396
#define kDieGapDownEdit 4397
#define kDieStraightRadio 4398
#define kDieInterlockedRadio 4399
#define kDieStaggeredRadio 4400
#define kDieImposeBox 4202

// What these three stand for depends on the box type.
#define kDieFirstStructureRadio 4402
#define kDieSecondStructureRadio 4403
#define kDieThirdStructureRadio 4404
#define kDieStructureGroup 4453
// The check boxes are numbered apart from the other controls, in 4199 to 4206, and are spread over
// several sections. Look through all of them before giving a new box a number.
#define kDieSafetyLockBox 4199
#define kDieFingerNotchBox 4200
#define kDieSingleLockRadio 4405
#define kDieDoubleLockRadio 4406
#define kDieCoverBox 4204
#define kDieHandleBox 4205
#define kDieSecondTuckBox 4206
#define kDieNarrowTuckLabel 4452
#define kDieNarrowTuckEdit 4407
#define kDieLockMarginLabel 4451
#define kDieLockMarginEdit 4408

#define kDieLengthEdit 4409
#define kDieWidthEdit 4417
#define kDieHeightEdit 4418
#define kDieDustFlapLabel 4454
#define kDieDustFlapEdit 4419
#define kDieGlueEdit 4420
// Labels and edits have no fixed distance: the tuck pair is 7 apart (4414 and 4421), the bottom
// depth pair 12 (4410 and 4422). Name both rather than working one out from the other.
#define kDieTuckLabel 4414
#define kDieTuckEdit 4421
#define kDieBottomDepthLabel 4410
#define kDieBottomDepthEdit 4422
#define kDieBottomWidthLabel 4411
#define kDieBottomWidthEdit 4423
#define kDieLockFrame 4415
#define kDieLockDepthLabel 4412
#define kDieLockDepthEdit 4424
#define kDieLockWidthLabel 4413
#define kDieLockWidthEdit 4425

// The preview pictures.
#define kDieTuckBothLocked 4154
#define kDieTuckBoth 4155
#define kDieLockBottomLocked 4156
#define kDieLockBottom 4157
#define kDieFlatBottomLocked 4158
#define kDieFlatBottom 4159
#define kDieFlatBottomCover 4160
#define kDieFlatBottomHandle 4161
#define kDieLockBottomCover 4162
#define kDieLockBottomHandle 4163
#define kDieFullFlaps 4167
#define kDieFullFlapsCover 4168
#define kDieFullFlapsHandle 4169
#define kDieHalfFlapsCover 4170
#define kDieHalfFlapsHandle 4171
#define kDieHalfFlaps 4172
