// The preflight checker.
#pragma once

namespace brisel {

void OpenPreflightDialog();

}  // namespace brisel
