#pragma once

#include <string_view>

namespace brisel {

struct Command {
    std::wstring_view id;
    void (*run)();
    // Empty when it is the id.
    std::wstring_view tooltip;
};

// The one command that needs no document.
inline constexpr std::wstring_view kAboutCommand = L"印前Brisel";

void RegisterCommands();
// None for an id that is not ours.
const Command* FindCommand(std::wstring_view id);

}  // namespace brisel
