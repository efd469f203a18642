/*
 * Holds the run's one start-up component in static state and drives start-up through it. Init
 * claims the slot and brings up input events, the system message, the flag service and analytics.
 * InitModules then settles the test-advertisement flag, directly or through the flag service, and
 * both routes end in OnConfigLoaded. Init hands the flag service its key, so it comes before
 * InitModules.
 */
#include "core/startup/initializer.h"

#include "core/consent/sdk_initializer.h"
#include "core/startup/system_message.h"
#include "engine/ui/pointer/event_system.h"
#include "presentation/audio/music_source.h"
#include "services/analytics/analytics_modules.h"
#include "services/flags/config_cat_handler.h"

namespace Varnholt::Framework::Core {
namespace {

struct State {
    Ref<Initializer> initializer;
    bool isTestingAds = false;
};
Static<State> state;

}  // namespace

const ProjectInitSettings* Initializer::InitSettings() {
    return state->initializer ? &state->initializer->initSettings : nullptr;
}

Ref<SceneObject> Initializer::RootObject() {
    return state->initializer ? &state->initializer->Object() : nullptr;
}

bool Initializer::IS_TESTING_ADS() {
    return state->isTestingAds;
}

void Initializer::Init() {
    if (state->initializer) return;
    state->initializer = this;

    EventSystem::Start();
    if (systemMessage) systemMessage->Init();
    ConfigCatHandler::Initialize(CONFIG_API_KEY);
    AnalyticsModules::Init();
    Object().KeepAcrossLoads();
}

void Initializer::InitModules(Action onModulesStarted) {
    callBack = std::move(onModulesStarted);
    if (!UseTestingAds) {
        OnConfigLoaded(false);
        return;
    }
    const auto onAnswer = [self = Ref(this)](bool isTestingAds) {
        // The answer may come after this component has gone; the reference then tests empty and
        // the answer is dropped, callback included.
        if (self) self->OnConfigLoaded(isTestingAds);
    };
    ConfigCatHandler::LoadConfigAsync(onAnswer, "mirefelltestingads");
}

void Initializer::OnConfigLoaded(bool isTestingAds) {
    // Set before the modules start, so that they can already read IS_TESTING_ADS.
    state->isTestingAds = isTestingAds;
    initSettings.Init();
    if (globalMusicSource) {
        globalMusicSource->Init();
        globalMusicSource->Activate();
    }
    if (callBack) callBack();
}

void Initializer::InitSDKs() {
    sdkInitializer->Init();
}

}  // namespace Varnholt::Framework::Core
