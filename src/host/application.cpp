#include "host/application.h"

#include <map>

namespace brisel {

IVGApplication HostApp;

std::vector<IVGColor> FountainStops(const IVGFountainFill& fountain) {
    // Older hosts count only the stops between the start and the end.
    constexpr int kFirstVersionCountingEnds = 17;
    const IVGFountainColors colours = fountain.get_Colors();
    const int count = colours.get_Count() + (HostApp.get_MajorVersion() < kFirstVersionCountingEnds ? 2 : 0);
    std::vector<IVGColor> stops;
    for (int i = 0; i < count; ++i) stops.push_back(colours.get_Item(i).get_Color());
    return stops;
}

void IPdfExportSettings::PutNumbered(int number, Argument value) const {
    // Dispatch ids are cached by the name's address, so each name is kept.
    static std::map<int, std::wstring> names;
    Put(names.try_emplace(number, L"Property" + std::to_wstring(number)).first->second.c_str(), value);
}

}  // namespace brisel
