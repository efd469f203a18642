// Builds the analytics back ends at start-up and keeps them for the rest of the run.
#pragma once

#include "services/analytics/base_analytics_module.h"

namespace Varnholt::Framework::Core {

class AnalyticsModules {
public:
    using Modules = std::vector<std::unique_ptr<BaseAnalyticsModule>>;

    static void Init();
    // New back ends, in the order in which events reach them.
    static Modules GetAnalyticsModules();
    static void UnloadStatic();

    // Initialises the back ends of exactly that type.
    template <std::derived_from<BaseAnalyticsModule> T>
    static void OnModuleInitialized() {
        InitModulesOfType(typeid(T));
    }

private:
    static void InitModulesOfType(const std::type_info& type);
};

}  // namespace Varnholt::Framework::Core
