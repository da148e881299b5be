// What several tools of this group have in common.
#pragma once

#include "core/collector.h"

namespace brisel {

// In the order of Reach.
inline constexpr const wchar_t* kReachNames[] = {L"整个文档", L"当前页面", L"当前选择"};

}  // namespace brisel
