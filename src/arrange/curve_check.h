#pragma once

#include "core/messages.h"
#include "host/shape.h"

namespace brisel {

// False, after saying so, for any other kind of shape.
inline bool RequireCurve(const IVGShape& shape) {
    if (shape.get_Type() == ShapeType::Curve) return true;
    ShowMessage(L"只能选曲线！", kProductCaption);
    return false;
}

}  // namespace brisel
