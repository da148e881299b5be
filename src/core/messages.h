// Message boxes, owned by the host's window.
#pragma once

#include <string>

namespace brisel {

inline constexpr wchar_t kProductCaption[] = L"印前Brisel";
inline constexpr wchar_t kHintCaption[] = L"Brisel->温馨提示！";
inline constexpr wchar_t kPromptCaption[] = L"印前Brisel->提示";

enum class Icon { None, Information, Question, Warning, Error };
enum class Buttons { OkCancel, YesNo };

void ShowMessage(const std::wstring& text, const wchar_t* caption = kHintCaption, Icon icon = Icon::None);
// True for OK or Yes.
bool Confirm(const std::wstring& text, const wchar_t* caption, Buttons buttons, Icon icon = Icon::None);
// The error box of a tool that broke off; `tag` names the tool.
void ShowFailure(const std::wstring& tag);

}  // namespace brisel
