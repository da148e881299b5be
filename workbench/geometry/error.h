#pragma once

#include <stdexcept>

namespace workbench {

// Whatever the workbench refuses or cannot do, in one line for the operator. All its text is UTF-8.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace workbench
