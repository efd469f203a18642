// A start-up module: the settings of one long-lived service, and the call that starts it.
// A module joins the game with one line in scenes/init/module_list.cpp.
#pragma once

#include <string_view>

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

// How a module is listed in a picker; each declares one as `static constexpr RegisterModuleAttribute Registration`.
// It has no bearing on the order of start-up.
struct RegisterModuleAttribute {
    std::string_view Path;
    bool Core = false;
    int Order = 0;
};

class InitModule {
public:
    virtual ~InitModule() = default;

    virtual std::string_view ModuleName() const = 0;
    virtual void CreateComponent() = 0;
};

}  // namespace Varnholt::Framework::Core
