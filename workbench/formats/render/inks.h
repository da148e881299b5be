// Colours as amounts of printing ink.
#pragma once

#include <map>

#include "model/style.h"

namespace workbench {

// Cyan, magenta, yellow and black, and after them the spot inks that have been added.
class InkSet {
public:
    static constexpr size_t kProcess = 4;

    InkSet();
    void Add(const Colour& colour);
    size_t size() const { return inks_.size(); }
    // As a spot colour at full strength.
    const Colour& operator[](size_t index) const { return inks_[index]; }

    // From 0 to 1, of each ink.
    std::vector<double> Amounts(const Colour& colour) const;
    // The inks that it replaces when it overprints; it leaves the others as they are.
    std::vector<bool> Claimed(const std::vector<Colour>& colours) const;
    // Of pure process colours that look like the spots among them.
    static std::array<double, 4> Look(const std::vector<Colour>& inks, const std::vector<double>& amounts);

private:
    std::vector<Colour> inks_;
    std::map<std::string, size_t> indices_;
};

// A fountain's stops, with enough between those in RGB that blending inks from each to the next looks the
// same.
std::vector<FountainStop> InkStops(const Fountain& fountain);

}  // namespace workbench
