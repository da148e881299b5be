/*
 * Has the host create an extras object and prepares it with two calls.
 */
#include "pages/output.h"

#include "host/application.h"

namespace brisel {

IVGExportExtras JpegExtras() {
    const IVGExportExtras extras = HostApp.CreateExportExtras();
    extras.Method25(1);
    extras.Method11(10);
    return extras;
}

}  // namespace brisel
