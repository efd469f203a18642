// The modules of the game, in start-up order.
#pragma once

#include <memory>
#include <vector>

#include "core/modules/init_module.h"

namespace Varnholt::Framework::Core {

class ProjectInitSettings {
public:
    std::vector<std::shared_ptr<InitModule>> modules;  // entries may be empty

    const std::vector<std::shared_ptr<InitModule>>& Modules() const { return modules; }

    // Starts every module; a failure of one reaches the caller.
    void Init() const;

    // The first module of that type, or null.
    template <class T>
    T* GetModule() const {
        for (const auto& module : modules) {
            if (T* match = dynamic_cast<T*>(module.get())) return match;
        }
        return nullptr;
    }
};

class StaticModules {
public:
    // The place for services that need no settings. The game has none.
    static void InitStaticModules() {}
};

}  // namespace Varnholt::Framework::Core
