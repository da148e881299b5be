// The module's entry points.
#include <new>

#include "core/module.h"
#include "core/plugin/plugin.h"

#include <commctrl.h>

namespace brisel {
namespace {

class CInkwrenApp {
public:
    void InitInstance(HINSTANCE instance) {
        ModuleInstance = instance;
        InitCommonControls();
        RichEditLibrary = LoadLibraryW(L"riched20.dll");
    }
    void ExitInstance() { FreeLibrary(RichEditLibrary); }

private:
    HMODULE RichEditLibrary = nullptr;
} application;

}  // namespace
}  // namespace brisel

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) brisel::application.InitInstance(instance);
    if (reason == DLL_PROCESS_DETACH) brisel::application.ExitInstance();
    return TRUE;
}

extern "C" __declspec(dllexport) DWORD AttachPlugin(IVGAppPlugin** plugin) {
    *plugin = new (std::nothrow) brisel::CVGAppPlugin;
    return kPluginInterfaceVersion;
}
