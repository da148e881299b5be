// What the window asks of a person. Each gives nothing when it is cancelled.
#pragma once

#include "app/window/window.h"
#include "model/colour.h"

namespace workbench {

std::optional<Colour> AskForColour(HWND owner, const Colour& current);

enum class FileUse { Open, Save, Export };
std::optional<std::string> AskForFile(HWND owner, FileUse use, const std::string& suggestion);

}  // namespace workbench
