// The start-up root: it sets up what the loading sequence itself needs, starts the modules, and lives for the whole
// run, so that services can attach their components to it.
#pragma once

#include "core/modules/project_init_settings.h"
#include "engine/scene/component.h"

namespace Varnholt::Framework::Core {

class MusicSource;
class SDKInitializer;
class SystemMessage;

class Initializer final : public Component {
public:
    bool UseTestingAds = false;  // asks the feature-flag service whether to use test advertisements
    std::string CONFIG_API_KEY;  // of the feature-flag service
    ProjectInitSettings initSettings;
    Ref<SDKInitializer> sdkInitializer;
    Ref<SystemMessage> systemMessage;
    Ref<MusicSource> globalMusicSource;  // optional

    // Null, empty and false until the first initializer's Init.
    static const ProjectInitSettings* InitSettings();
    static Ref<SceneObject> RootObject();
    static Ref<SceneObject> Transform() { return RootObject(); }
    static bool IS_TESTING_ADS();

    // Only the first initializer of a run does anything.
    void Init();
    // Calls back once every module has started, which may be frames later.
    void InitModules(Action onModulesStarted);
    void OnConfigLoaded(bool isTestingAds);
    void InitSDKs();

private:
    Action callBack;
};
BOOST_DESCRIBE_STRUCT(Initializer, (), (UseTestingAds, CONFIG_API_KEY))

}  // namespace Varnholt::Framework::Core
