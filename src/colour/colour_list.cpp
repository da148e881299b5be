#include "colour/colour_list.h"

#include <algorithm>
#include <unordered_set>

#include "colour/open_windows.h"
#include "colour/overprint_tags.h"
#include "colour/shape_colours.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/strings.h"

namespace brisel {
namespace {

struct ProcessPlate {
    std::wstring_view hostName, name, text;
};

constexpr ProcessPlate kProcessPlates[] = {
    {L"Cyan", L"青色", L"CMYK,USER,100,0,0,0,0"},   {L"Magenta", L"品红", L"CMYK,USER,0,100,0,0,0"},
    {L"Yellow", L"黄色", L"CMYK,USER,0,0,100,0,0"}, {L"Black", L"黑色", L"CMYK,USER,0,0,0,100,0"},
    {L"黑体", L"黑色", L"CMYK,USER,0,0,0,100,0"},
};

// A spot ink that bears a process ink's name prints on that plate.
const ProcessPlate* ProcessPlateNamed(const std::wstring& ink) {
    const ProcessPlate* plate = std::ranges::find_if(kProcessPlates, [&](const ProcessPlate& known) {
        return ink == known.hostName || ink == known.name;
    });
    return plate == std::end(kProcessPlates) ? nullptr : plate;
}

// Lists each colour once, by its whole key. An ink has one entry for all its tints, so it is listed solid: a
// tint would hide only a part of it in the preview, and would find only itself in a replacement.
class ColourLister {
public:
    explicit ColourLister(ColourList& list) : list_(list) {}

    void AddUnseenColour(const std::wstring& key, const std::wstring& name, const IVGColor& colour) {
        if (!name.empty() && seen_.insert(key).second) list_.push_back({name, NormalisedText(colour, key)});
    }

    void AddInk(const IVGColor& ink, const wchar_t* mark = L"") {
        const std::wstring name = ink.get_Name();
        AddUnseenColour(name, mark + name, ink);
    }

private:
    static std::wstring NormalisedText(const IVGColor& colour, const std::wstring& name) {
        const std::wstring text = colour.ToString();
        return colour.get_IsSpot() ? AtTint(text, name, L"100") : text;
    }

    ColourList& list_;
    std::unordered_set<std::wstring> seen_;
};

// "G:50" would pass for a part of an RGB colour.
std::wstring DisplayName(const std::wstring& valueText) {
    if (!Contains(valueText, L"G:") || Contains(valueText, L"R:")) return valueText;
    return L"Gray" + valueText.substr(valueText.find(L':'));
}

// Lists the process plates, each once. True when the job has other plates too.
bool ListProcessPlates(ColourList& list) {
    constexpr int kPlatesRead = 10;
    const IPrintSettings print = ActiveDocument().get_PrintSettings();
    print.put_SeparationsOption(1);
    const ISeparationSettings separations = print.get_Separations();
    const Finally restore([&, wasOn = separations.get_Enabled()] { separations.put_Enabled(wasOn); });
    separations.put_Enabled(true);

    bool spotPlates = false;
    const ISeparationPlates plates = separations.get_Plates();
    for (int index = 1; index <= kPlatesRead; ++index) {
        const ISeparationPlate plate = plates.get_Item(index);
        const std::wstring ink = plate.get_Name();
        if (!plate.get_Enabled() || ink.empty() || Contains(ink, L"PANTONE Hexachrome")) continue;
        const ProcessPlate* process = ProcessPlateNamed(ink);
        if (!process) {
            spotPlates = true;
        } else if (std::ranges::none_of(
                       list, [&](const ListedColour& listed) { return listed.name == process->name; })) {
            list.push_back({std::wstring(process->name), std::wstring(process->text)});
        }
    }
    return spotPlates;
}

// A spot plate may come from a pattern or from one word of a text. Going through texts is slow, so it is
// done only for a job that has such plates. A duotone's process ink is on its process plate.
void ScanSpotColours(ColourList& list, bool spotPlates, bool tagging) {
    const ColourSources sources{.pattern = spotPlates, .characters = spotPlates, .duotone = true};
    const IVGColor black = SolidBlack();
    ColourLister lister(list);
    ForEachColouredShape(true, [&](const IVGShape& shape) {
        const ShapeType type = shape.get_Type();
        ForEachColour(shape, type, sources, [&](const IVGColor& colour) {
            if (colour.get_IsSpot() && !ProcessPlateNamed(colour.get_Name())) lister.AddInk(colour);
        });
        if (tagging) TagBlackOverprint(shape, type, black);
    });
}

std::wstring InkSummary(int plates, int total) {
    std::wstring summary = L"文件色：";
    if (plates > 0) summary += IntToString(plates) + L"C";
    if (total > plates) summary += (plates > 0 ? L" + " : L"") + IntToString(total - plates) + L"S";
    return summary + L"  共" + IntToString(total) + L"色";
}

void ListColoursOf(const IVGShape& shape, ColourLister& lister) {
    ForEachColour(shape, {.duotone = true}, [&](const IVGColor& colour) {
        if (colour.get_IsSpot())
            return lister.AddInk(colour, colour.get_Model() == ColourModel::Spot ? L"" : kCustomInkMark);
        const std::wstring values = colour.get_Name(true);
        lister.AddUnseenColour(values, DisplayName(values), colour);
    });
}

}  // namespace

ColourList ScanPlateColours(bool tagBlack) {
    ColourList list;
    bool spotPlates = false;
    if (!Attempt([&] { spotPlates = ListProcessPlates(list); })) {
        ShowFailure(L"4C");
        return list;
    }
    const int plates = int(list.size());
    if (!Attempt([&] { ScanSpotColours(list, spotPlates, tagBlack); })) ShowFailure(L"S");
    ShowInkSummary(InkSummary(plates, int(list.size())));
    return list;
}

ColourList ScanAllColours() {
    ColourList list;
    ColourLister lister(list);
    const auto listColours = [&](const IVGShape& shape) { ListColoursOf(shape, lister); };
    if (!Attempt([&] { ForEachColouredShape(FinderCoversAllPages(), listColours); })) ShowFailure(L"Alc");
    return list;
}

}  // namespace brisel
