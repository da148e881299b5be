#pragma once

#include "core/dialog.h"
#include "host/codes.h"

namespace brisel {

// Three picture radios that choose an edge or the centre.
struct AlignmentRadios {
    void ShowPictures(const Dialog& window) const;
    // None when none of them is ticked.
    Align Chosen(const Dialog& window) const;

    struct Radio {
        int id;
        Align align;
    } radios[3];
};

}  // namespace brisel
