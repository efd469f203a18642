// A picture that appears, plays one clip of its Animator, and calls back as it goes out of sight.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "presentation/values/callbacks.h"

namespace engine {
class Animator;
}

namespace Varnholt {

class OneShotAnimation : public Component {
public:
    // Switches the object off.
    void Init();

protected:
    // Does nothing while it is playing.
    void Play(std::string_view clip, Vec3 position, SimpleCallback onCompleted);
    void End();

private:
    Ref<Animator> animator;
    SimpleCallback onCompletedCallback;
    bool isPlaying = false;
};

class HammerAnimationBehavior final : public OneShotAnimation {
public:
    void PlayHitAnimation(Vec3 position, SimpleCallback onCompleted) { Play("Hit", position, std::move(onCompleted)); }
    // The clip calls this as the blow lands.
    void OnHitAnimationEnded() { End(); }
};

class PUFreezeAnimationBehavior final : public OneShotAnimation {
public:
    void PlayAnimation(Vec3 position, SimpleCallback onCompleted) { Play("Rotate", position, std::move(onCompleted)); }
    // The clip calls this.
    void OnRotateAnimationEnded() { End(); }
};

}  // namespace Varnholt
