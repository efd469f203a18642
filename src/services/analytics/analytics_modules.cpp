/*
 * Owns the analytics back ends. Init builds them, which subscribes each to the bus, and then
 * initialises them.
 */
#include "services/analytics/analytics_modules.h"

#include "services/analytics/firebase_analytics_module.h"
#include "services/analytics/game_analytics_module.h"

namespace Varnholt::Framework::Core {
namespace {

Static<AnalyticsModules::Modules> analyticsModules;

}  // namespace

void AnalyticsModules::Init() {
    *analyticsModules = GetAnalyticsModules();
    // Does nothing for GameAnalytics, which has initialised itself in its constructor. Firebase is
    // initialised here without waiting for the answer to its dependency check.
    for (const auto& module : *analyticsModules) module->Init();
}

AnalyticsModules::Modules AnalyticsModules::GetAnalyticsModules() {
    Modules modules;
    modules.push_back(std::make_unique<FirebaseAnalyticsModule>());
    modules.push_back(std::make_unique<GameAnalyticsModule>());
    return modules;
}

void AnalyticsModules::UnloadStatic() {
    analyticsModules.Reset();
}

void AnalyticsModules::InitModulesOfType(const std::type_info& type) {
    for (const auto& module : *analyticsModules) {
        BaseAnalyticsModule& backEnd = *module;
        // Through a reference to a polymorphic class, typeid gives the object's real type, so a
        // class derived from T doesn't match.
        if (typeid(backEnd) == type) backEnd.Init();
    }
}

}  // namespace Varnholt::Framework::Core
