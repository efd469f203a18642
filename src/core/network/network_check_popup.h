// The connection watchdog: when the device goes offline it stops the game behind its canvas until a retry succeeds.
#pragma once

#include "core/network/network_connection.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace Varnholt::Framework::Core {

class NetworkCheckPopup final : public Component {
public:
    Ref<Button> retryButton;
    Ref<SceneObject> textObject;     // the offline message
    Ref<SceneObject> loadingObject;  // shown in its place during a retry

    // Probes even while the device says that it is on a network.
    static void SetForceCheck(bool value);

    void Init(std::string probeUrl);
    void OnRetryButtonClicked();

private:
    Routine Watch();
    Routine Retry();
    Routine Probe();
    void ShowRetrying(bool isRetrying);

    Ref<Canvas> canvas;
    RoutineHandle checkRoutine;
    NetworkConnection networkConnection{""};
    bool isOnline = true;  // the answer of the last probe
    bool isLoading = false;
};

}  // namespace Varnholt::Framework::Core
