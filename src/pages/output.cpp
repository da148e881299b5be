#include "pages/output.h"

#include "core/shapes.h"
#include "core/strings.h"

namespace brisel {

std::wstring DocumentName() {
    constexpr std::wstring_view kExtension = L".cdr";
    std::wstring name = ActiveDocument().get_FileName();
    if (LowerCase(name).find(kExtension, 1) != name.npos) name.resize(name.size() - kExtension.size());
    return name;
}

IVGExportExtras JpegExtras() {
    const IVGExportExtras extras = HostApp.CreateExportExtras();
    extras.Method25(1);
    extras.Method11(10);
    return extras;
}

}  // namespace brisel
