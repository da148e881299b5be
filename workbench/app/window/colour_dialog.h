#pragma once

#define kColourDialog 100
#define kColourModel 101
#define kColourSwatch 102
// Each the first of four.
#define kColourChannel 110
#define kColourLabel 120
