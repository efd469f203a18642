// The looks of the two general loading screens. Each is a root canvas that starts out unseen and lets taps through.
#pragma once

#include "engine/base/ref.h"
#include "varnholt.h"

namespace Varnholt {

namespace Framework {
class LoadingScreen;
class LoadingScreenUI;
}  // namespace Framework

// For SceneLoader; it outlives scene loads, so that it can fade out over the new scene.
Ref<LoadingScreenUI> BuildSceneLoaderScreen();
// Answers LoadingEvents::RequestSceneLoad.
Ref<LoadingScreen> BuildRequestedLoadScreen();

}  // namespace Varnholt
