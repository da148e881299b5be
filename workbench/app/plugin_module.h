#pragma once

#include <span>
#include <string>

#include "../../src/host/plugin_interface.h"

namespace workbench {

// A loaded plug-in DLL and the object that it hands out.
class PluginModule {
public:
    // A system function that the DLL is to find replaced.
    struct Hook {
        const char* name;
        void* replacement;
    };

    PluginModule(const std::string& path, std::span<const Hook> hooks);
    PluginModule(const PluginModule&) = delete;
    ~PluginModule();

    IVGAppPlugin& Object() const { return *object_; }

private:
    HMODULE module_;
    IVGAppPlugin* object_ = nullptr;
};

}  // namespace workbench
