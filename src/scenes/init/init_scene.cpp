/*
 * Assembles the boot scene from three roots: the initializer with its services, the loading
 * screen, and the loading sequence that is given both. References flow one way, from the finished
 * parts into GameLoading, so the parts have to exist before it is wired.
 */
#include "scenes/init/init_scene.h"

#include "core/consent/sdk_initializer.h"
#include "core/remote_config/remote_config_handler.h"
#include "core/startup/game_loading.h"
#include "core/startup/initializer.h"
#include "engine/app/settings.h"
#include "presentation/audio/music_source.h"
#include "scenes/init/boot_services.h"
#include "scenes/init/loading_screen.h"
#include "scenes/init/module_list.h"
#include "scenes/init/system_message_canvas.h"

namespace Varnholt {
namespace {

// The module list is only stored here, but building it already reads the settings and the level
// files. The message canvas, the music and the services all hang under this root and so share its
// lifetime.
Ref<Initializer> BuildInitializer() {
    SceneObject& root = SceneObject::Create("Initializer");
    const auto initializer = root.AddComponent<Initializer>();
    Settings::ReadInto("startup.initializer", *initializer);
    initializer->initSettings = BuildModuleList();
    initializer->sdkInitializer = root.AddComponent<SDKInitializer>();
    initializer->systemMessage = BuildSystemMessage(root);
    initializer->globalMusicSource = MusicSource::AddTo(root.AddChild("Music"), AudioClip("music"));
    // The section is handed over as text, not as fields.
    root.AddComponent<RemoteConfigDebugHandler>()->debugConfig = Settings::Section("startup.remoteConfig").ToString();
    AddBootServices(root);
    return initializer;
}

}  // namespace

// GameLoading comes last: it sets everything in motion as it wakes, and the rest must be awake by then.
void BuildInitScene() {
    const Ref<Initializer> initializer = BuildInitializer();
    const Ref<LoadingGraphics> screen = BuildLoadingScreen();

    const auto loading = SceneObject::Create("Game Loading").AddComponent<GameLoading>();
    Settings::ReadInto("startup.loading", *loading);
    // The network check module reads the same key, so both probe one address.
    Settings::ReadInto("network.probeUrl", loading->probeUrl);
    loading->initializer = initializer;
    loading->loadingGraphics = screen;
}

}  // namespace Varnholt
