#pragma once

#include "core/messages.h"

namespace brisel {

inline constexpr wchar_t kSetTheCounts[] = L"请设置好拼版数!";

// Says why nothing is imposed. Always false.
inline bool RefuseImposition(const std::wstring& why) {
    ShowMessage(why, kPromptCaption);
    return false;
}

}  // namespace brisel
