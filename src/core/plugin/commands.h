#pragma once

#include <optional>
#include <string_view>

#include "core/frame.h"

namespace brisel {

struct Command {
    void Run() const;

    std::wstring_view id;
    void (*action)();
    // Empty when it is the id.
    std::wstring_view tooltip;
    // None for a command that opens a window, or keeps the host in order itself.
    std::optional<Frame> frame;
};

// The one command that needs no document.
inline constexpr std::wstring_view kAboutCommand = L"印前Brisel";

void RegisterCommands();
// None for an id that is not ours.
const Command* FindCommand(std::wstring_view id);

}  // namespace brisel
