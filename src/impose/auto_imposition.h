// Face-and-back imposition of a document whose pages are the single pieces.
#pragma once

#include <map>
#include <optional>

#include "impose/layout.h"

namespace brisel {

// Every imposed sheet's name starts with this.
inline constexpr wchar_t kSheetNameStart[] = L"第";

struct AutoImpositionOptions {
    PieceGrid grid;
    double bleed = 0;
    BackSide back;
    // Each face is followed by its back; else the first half of the pages are the faces.
    bool oddEven = true;
    bool marks = false;
    // How often each face is wanted, by its page's number; nothing for a count that is no number.
    std::map<int, std::optional<int>> copies;
};

inline bool IsFacePage(int number, int pageCount, bool oddEven) {
    return oddEven ? number % 2 == 1 : number <= pageCount / 2;
}

// Pieces that fill no whole sheet stay on their pages. False when refused or cancelled.
bool AutoImposition(const AutoImpositionOptions& options);

}  // namespace brisel
