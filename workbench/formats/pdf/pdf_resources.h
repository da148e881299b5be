// What the pages of a PDF share. Each thing is written once, when it is first asked for.
#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "formats/pdf/pdf_output.h"
#include "formats/render/scene.h"
#include "model/document.h"

namespace workbench::pdf {

// Those that give a std::string give words for a page's contents.
class Resources {
public:
    Resources(Output& output, PdfColours colours) : output_(output), colours_(colours) {}

    // The operators that set a mark's colour.
    const std::string& ColourOf(const Mark& mark);
    // The names of resources.
    std::string StateOf(const Mixing& mixing);
    std::string MaskOf(const Mark& mark);
    std::string ShadingOf(const Mark& mark);
    std::string ImageOf(const Mark& mark);
    // A form that fills the path; empty while it is not worth one.
    std::string FormOf(const Mark& mark);

    // The keys of a page that has used what was asked for since the last.
    std::string EndPage();

private:
    enum Category { kColourSpace, kState, kShading, kObject, kCategories };
    // A colour space, and the numbers in it of some colours.
    struct Separated {
        std::string space;
        std::vector<std::vector<double>> colours;
    };
    struct KnownColour {
        std::string operators;
        int space = 0;
    };

    bool HasInks() const { return colours_ == PdfColours::Cmyk || colours_ == PdfColours::AsTheyAre; }
    Colour Converted(const Colour& colour, bool overprint) const;
    Separated Separate(const std::vector<Colour>& colours, bool ownInksOnly);
    std::string InkSpace(const std::vector<Colour>& inks);
    std::string Shading(const Mark& mark, const std::vector<FountainStop>& stops, const Separated& separated);
    std::string InkRamp(const std::vector<Colour>& inks);
    int WriteImage(const Pixels& pixels, bool overprint);
    const Pixels* FirstLike(const Pixels* pixels);
    int Once(const std::string& body);
    int OnceAsStream(const std::string& keys, const std::string& data);
    std::string Use(Category category, int object);

    Output& output_;
    const PdfColours colours_;
    std::unordered_map<std::string, int> objects_;
    std::unordered_map<std::string, KnownColour> knownColours_;
    std::unordered_map<const Path*, int> forms_;
    std::map<std::pair<const Pixels*, bool>, int> images_;
    std::map<const Pixels*, const Pixels*> firstLike_;
    std::multimap<size_t, const Pixels*> byHash_;
    std::set<int> used_[kCategories];
    bool transparent_ = false;
};

}  // namespace workbench::pdf
