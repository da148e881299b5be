/*
 * Loads a plug-in DLL, obtains its object through the exported AttachPlugin, and then redirects
 * chosen system functions by overwriting their addresses in the DLL's import table. Only calls
 * through this module's own table are affected.
 */
#include "app/plugin_module.h"

#include "automation/unicode.h"
#include "geometry/error.h"

namespace workbench {
namespace {

// Rewrites the module's import table, so the plug-in needs no seam of its own.
void PatchImports(HMODULE module, std::span<const PluginModule::Hook> hooks) {
    BYTE* const base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name;
         ++library) {
        // Two parallel arrays: the first still holds the names, while the loader has filled the
        // second with the addresses being called.
        const auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        void** address = reinterpret_cast<void**>(base + library->FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++address) {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
            const std::string_view function =
                reinterpret_cast<char*>(base + name->u1.AddressOfData + sizeof(WORD));
            for (const PluginModule::Hook& hook : hooks) {
                if (function != hook.name) continue;
                DWORD protection;
                // The table may lie in read-only memory, so it is opened for the write and then
                // given back its former protection.
                VirtualProtect(address, sizeof *address, PAGE_READWRITE, &protection);
                *address = hook.replacement;
                VirtualProtect(address, sizeof *address, protection, &protection);
            }
        }
    }
}

}  // namespace

PluginModule::PluginModule(const std::string& path, std::span<const Hook> hooks)
    : module_(LoadLibraryW(Wide(path).c_str())) {
    if (!module_) throw Error("cannot load the plug-in " + path);
    const auto attach = reinterpret_cast<AttachPluginFunction>(
        reinterpret_cast<void*>(GetProcAddress(module_, "AttachPlugin")));
    if (!attach || attach(&object_) != kPluginInterfaceVersion || !object_) {
        // A constructor that throws gets no destructor call, so the library is freed here.
        FreeLibrary(module_);
        throw Error(path + " is not a plug-in");
    }
    PatchImports(module_, hooks);
}

PluginModule::~PluginModule() {
    // The object's code lives in the DLL, so it has to be released before the unloading.
    object_->Release();
    FreeLibrary(module_);
}

}  // namespace workbench
