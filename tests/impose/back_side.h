#pragma once

#include "support/fixture.h"

namespace workbench {

// The controls of the ordinary imposition window that say where the back goes.
struct BackSideControls {
    // The gap and the radio buttons can only be reached while their boxes are clear.
    void Choose(const ToolDriver& window, bool ownPage, bool leftRight, bool head, const char* gap) const {
        window.Untick(ownPageBox);
        window.Set(gapEdit, gap);
        window.Tick(ownPageBox, ownPage);
        window.Untick(leftRightBox);
        window.Tick(head ? headRadio : footRadio);
        window.Tick(leftRightBox, leftRight);
    }

    int ownPageBox, gapEdit, leftRightBox, headRadio, footRadio;
};

inline constexpr BackSideControls kAutomaticBack = {4199, 4307, 4200, 4308, 4309};
inline constexpr BackSideControls kManualBack = {4202, 4320, 4203, 4321, 4322};

}  // namespace workbench
