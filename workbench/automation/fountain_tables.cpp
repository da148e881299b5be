// Fountains and patterns, of fills and of transparencies.
#include "automation/live.h"
#include "automation/objects.h"

namespace workbench {
namespace {

using LiveFountain = Live<Fountain>;
using LivePattern = Live<Pattern>;

// Holds the link to the fountain, not a copy of its stops, so Count and Item see later changes.
struct Stops {
    LiveFountain fountain;
};

struct Stop {
    Live<Colour> colour;
};

// The fountain or pattern of a fill or a transparency that is of that type.
template <class Owner, class Part>
Live<Part> PartOf(const Live<Owner>& owner, Shared<Part> Owner::*part, decltype(Owner::type) type) {
    // Checked when the part is asked for, so a caller gets an error instead of the unused settings
    // of another type.
    if (owner->type != type) throw Error("the fill or transparency is of another type");
    // Reads through the owner each time and keeps no copy, so the part shows what the owner holds
    // now.
    return {[=]() -> const Part& { return *((*owner).*part); },
            [=](const auto& edit) {
                owner.Change([&](Owner& changed) {
                    // The type may have changed since the part was handed out. The edit is then
                    // left out, so it cannot alter settings that are no longer in use.
                    if (changed.type == type) edit((changed.*part).Edit());
                });
            }};
}

// Stops count from 0.
Live<Colour> StopColour(const LiveFountain& fountain, size_t index) {
    // A negative index from the caller turns into a huge size_t and fails this test too.
    if (index >= fountain->stops.size()) throw Error("the fountain has no such stop");
    // Looks the stop up again at each read. at() throws if the fountain has lost stops since.
    return {[=]() -> const Colour& { return fountain->stops.at(index).colour; },
            [=](const auto& edit) {
                // Passes the edit up through the fountain, which hands it on to its fill or
                // transparency, so that the change arrives where the value lives.
                fountain.Change([&](Fountain& changed) { edit(changed.stops.at(index).colour); });
            }};
}

// Before version 17 the host did not count the start and the end.
size_t CountOf(const Stops& stops) {
    // Five stops count as 3 in version 16 and as 5 in version 17. Item is not affected: it takes 0
    // to 4 in both.
    return stops.fountain->stops.size() - (App().majorVersion < 17 ? 2 : 0);
}

// clang-format off
const Table<Live<Fill>> fillTable({
    Get("Fountain", [](Live<Fill>& fill) { return PartOf(fill, &Fill::fountain, FillType::Fountain); }),
    Get("Pattern", [](Live<Fill>& fill) { return PartOf(fill, &Fill::pattern, FillType::Pattern); }),
});

// The same as for fills, with the transparency's own fields and types given to PartOf.
const Table<Live<Transparency>> transparencyTable({
    Get("Fountain", [](Live<Transparency>& lens) {
        return PartOf(lens, &Transparency::fountain, TransparencyType::Fountain);
    }),
    Get("Pattern", [](Live<Transparency>& lens) {
        return PartOf(lens, &Transparency::pattern, TransparencyType::Pattern);
    }),
});

const Table<LiveFountain> fountainTable("FountainFill", {
    Get("Type", [](LiveFountain& fountain) { return fountain->type; }),
    Get("Colors", [](LiveFountain& fountain) { return Stops{fountain}; }),
});

// Item passes the index on unchanged, without PlaceOf, since stops count from 0 and not from 1.
const Table<Stops> stopsTable("FountainColors", {
    Get("Count", [](Stops& stops) { return CountOf(stops); }),
    Get("Item", [](Stops& stops, int index) { return Stop{StopColour(stops.fountain, index)}; }),
});

// Returns the live colour itself, so changing it changes the stop in the fountain.
const Table<Stop> stopTable("FountainColor", {
    Get("Color", [](Stop& stop) { return stop.colour; }),
});

// The two colours are live parts, and changing one changes the pattern. LockedToShape is a plain
// value, read at the call.
const Table<LivePattern> patternTable("PatternFill", {
    Get("FrontColor", [](LivePattern& pattern) { return pattern.Part(&Pattern::front); }),
    Get("BackColor", [](LivePattern& pattern) { return pattern.Part(&Pattern::back); }),
    Get("LockedToShape", [](LivePattern& pattern) { return pattern->lockedToShape; }),
});
// clang-format on

}  // namespace
}  // namespace workbench
