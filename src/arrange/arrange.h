// Arrangement and drawing aids.
#pragma once

#include <string>

#include "host/codes.h"

namespace brisel {

class IVGShape;

enum class GridOrder { None, Z, S, N };

// What the reading order takes from the distribute and align window. The defaults are a closed window's.
struct DistributionValues {
    double horizontalGap = 0, verticalGap = 0, groupGap = 0;
    // The edit's leading whole number.
    int interval = 0;
    // As typed: a turned shape keeps the text.
    std::wstring angle;
    Align rowAlignment = Align::None;
    GridOrder order = GridOrder::None;
};

DistributionValues ReadDistributionValues();

// Names a shape that distribute and align has turned; its data value is the angle.
inline constexpr wchar_t kTurnedName[] = L"kx";
// The angle is absolute: a shape that an earlier run turned is turned back first.
void TurnAndTag(const IVGShape& shape, const std::wstring& angle);

void OpenDistributeAlign();
void OpenPathDistribution();
void OpenEnhancedLine();
void OpenVectorBevel();
void OpenUniformSize();
void OpenCustomPaste();
void OpenQuickCopy();
void OpenEnhancedGuides();

}  // namespace brisel
