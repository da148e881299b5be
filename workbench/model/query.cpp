#include "model/query.h"

#include "geometry/error.h"

namespace workbench {

Query ParseQuery(std::string_view text) {
    if (text.empty()) return [](const Shape&) { return true; };
    if (text == "!@com.powerclip.IsNull") return [](const Shape& shape) { return !shape.contents.empty(); };
    throw Error("the query \"" + std::string(text) + "\" is not understood");
}

}  // namespace workbench
