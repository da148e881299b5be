// What the bleed tools keep between their runs.
#pragma once

#include "core/settings.h"

namespace brisel {

inline Settings BleedSection() { return Settings(L"Bleed"); }

inline constexpr wchar_t kFrameOffsetKey[] = L"BL";
inline constexpr wchar_t kGuideOffsetKey[] = L"BL_F";
inline constexpr wchar_t kPageMarginKey[] = L"Ym_F";

enum class FrameKind { Rectangle, Contour };

// As the offset window was last confirmed; the panel's button follows it.
inline FrameKind FrameChoice = FrameKind::Rectangle;

}  // namespace brisel
