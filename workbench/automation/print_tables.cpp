// A document's print settings and separation plates.
#include "automation/objects.h"
#include "model/plates.h"

namespace workbench {
namespace {

using PrintSettings = DocumentPart<struct PrintTag>;
using Separations = DocumentPart<struct SeparationsTag>;

struct Plates {
    std::vector<std::string> inks;
};

struct Plate {
    std::string ink;
};

// The first ten can always be read.
Plate PlateAt(const Plates& plates, int index) {
    const size_t place = PlaceOf(index, std::max<size_t>(plates.inks.size(), 10));
    return {place < plates.inks.size() ? plates.inks[place] : ""};
}

// clang-format off
const Table<Document> documentTable({
    Get("PrintSettings", [](Document& document) { return PrintSettings(document); }),
});

const Table<PrintSettings> printTable("PrintSettings", {
    Get("Separations", [](PrintSettings& settings) { return Separations(*settings.document); }),
    Put("SeparationsOption", [](PrintSettings& settings, int option) { settings->printing.option = option; }),
});

const Table<Separations> separationsTable("SeparationSettings", {
    Get("Enabled", [](Separations& settings) { return settings->printing.separations; }),
    Put("Enabled", [](Separations& settings, bool on) { settings->printing.separations = on; }),
    Get("Plates", [](Separations& settings) { return Plates{PlatesOf(*settings.document)}; }),
});

const Table<Plates> platesTable("SeparationPlates", {
    Get("Item", [](Plates& plates, int index) { return PlateAt(plates, index); }),
});

const Table<Plate> plateTable("SeparationPlate", {
    Get("Name", [](Plate& plate) { return plate.ink; }),
    Get("Enabled", [](Plate& plate) { return !plate.ink.empty(); }),
});
// clang-format on

}  // namespace
}  // namespace workbench
