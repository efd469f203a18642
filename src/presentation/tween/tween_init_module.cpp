/*
 * Creates the runner first, with table sizes from the settings, then passes the easing registry a
 * copy of the configured curves.
 */
#include "presentation/tween/tween_init_module.h"

#include "core/startup/initializer.h"
#include "presentation/tween/tween.h"

namespace Varnholt::Framework::Core {

void TweenInitModule::CreateComponent() {
    Initializer::RootObject()->AddComponent<Tween>()->Init(tweensUpdateCount, tweensFixedStepCount,
                                                           tweensLateFrameCount);
    Ease::Init(customEasingFunctions);
}

}  // namespace Varnholt::Framework::Core
