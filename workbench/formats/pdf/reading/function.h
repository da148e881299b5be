// The functions that give a fountain its colours, and a spot ink its look.
#pragma once

#include <functional>

#include "formats/pdf/reading/object.h"

namespace workbench::pdf {

using Numbers = std::vector<double>;

struct Function {
    // Also of an array of functions, which each give one of the results.
    static Function Read(const Object& object);

    // The results are finite, but the caller has to count them.
    std::function<Numbers(Numbers inputs)> evaluate;
    // Where one piece ends and the next starts.
    Numbers knots;
};

// A function that is written as a PostScript procedure.
std::function<Numbers(Numbers)> ReadCalculator(std::string_view text);

}  // namespace workbench::pdf
