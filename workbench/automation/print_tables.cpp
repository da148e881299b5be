// A document's print settings and separation plates.
#include "automation/objects.h"
#include "model/plates.h"

namespace workbench {
namespace {

using PrintSettings = DocumentPart<struct PrintTag>;
using Separations = DocumentPart<struct SeparationsTag>;

// Both lists are copied when Plates is read, so a later change to the document shows only once
// Plates is read again.
struct Plates {
    std::vector<std::string> inks;
    std::vector<std::string> disabled;
};

struct Plate {
    std::string ink;
    bool enabled;
};

// The first ten can always be read. A plate is on when its ink is used and not switched off.
Plate PlateAt(const Plates& plates, int index) {
    // With four inks, 1 to 10 can be read: 5 to 10 give an empty name and a plate that is off, and
    // 11 throws. With twelve inks the limit is 12.
    const size_t place = PlaceOf(index, std::max<size_t>(plates.inks.size(), 10));
    const std::string ink = place < plates.inks.size() ? plates.inks[place] : "";
    return {ink, !ink.empty() && !std::ranges::count(plates.disabled, ink)};
}

// clang-format off
const Table<Document> documentTable({
    Get("PrintSettings", [](Document& document) { return PrintSettings(document); }),
});

// Separations is made from the same document, so both objects work on one set of printing
// settings.
const Table<PrintSettings> printTable("PrintSettings", {
    Get("Separations", [](PrintSettings& settings) { return Separations(*settings.document); }),
    Put("SeparationsOption", [](PrintSettings& settings, int option) { settings->printing.option = option; }),
});

const Table<Separations> separationsTable("SeparationSettings", {
    Get("Enabled", [](Separations& settings) { return settings->printing.separations; }),
    Put("Enabled", [](Separations& settings, bool on) { settings->printing.separations = on; }),
    Get("Plates", [](Separations& settings) {
        return Plates{PlatesOf(*settings.document), settings->printing.disabledPlates};
    }),
});

const Table<Plates> platesTable("SeparationPlates", {
    Get("Item", [](Plates& plates, int index) { return PlateAt(plates, index); }),
});

// Both properties can only be read. Enabled was worked out when the plate was fetched, and the
// plate has no link back to the document.
const Table<Plate> plateTable("SeparationPlate", {
    Get("Name", [](Plate& plate) { return plate.ink; }),
    Get("Enabled", [](Plate& plate) { return plate.enabled; }),
});
// clang-format on

}  // namespace
}  // namespace workbench
