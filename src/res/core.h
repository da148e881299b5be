/*
 * Numbers the dialog icon and the about dialog with its buttons.
 */
#pragma once

#define kDialogIcon 4021

#define kAboutDialog 4103
#define kAboutBleedButton 4281
#define kAboutMarginButton 4282
#define kAboutWebButton 4283
