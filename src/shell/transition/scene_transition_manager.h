// The road between scenes after start-up: a cover comes in, the next scene loads behind it, and the cover leaves.
// It runs on unscaled time, since a transition may begin under a popup that has stopped the game.
#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace engine {
class Image;
}

namespace Varnholt::Framework {

class CutMaskUI;

enum class TransitionType {
    Scale,
    Radial360,
    LeftToRight,
    RightToLeft,
    TopToBottom,
    BottomToTop,
    TvHorizontal,
    TvVertical
};
BOOST_DESCRIBE_ENUM(TransitionType, Scale, Radial360, LeftToRight, RightToLeft, TopToBottom, BottomToTop, TvHorizontal,
                    TvVertical)

class SceneTransitionManager final : public Component {
public:
    static inline StaticEvent<const std::string&> BeforeLoad;  // with the scene's name
    static inline StaticEvent<const std::string&> AfterLoad;   // once the cover has gone; the text is empty

    TransitionType transitionInType = TransitionType::Scale;
    TransitionType transitionOutType = TransitionType::Scale;
    Sprite transitionImage;  // the shape of the cover and of the hole
    Color transitionColor;
    Color transitionEndColor;
    bool rotation = false;     // a half turn, for Scale and Radial360
    float transitionTime = 1;  // in and out together

    Ref<SceneObject> parentMaskRect;  // the hole
    Ref<SceneObject> maskRect;        // the cover, a child of the hole
    Ref<SceneObject> transitionCanvas;
    Ref<Image> parentMaskImage;
    Ref<CutMaskUI> cutoutMask;
    Ref<SceneObject> canvas;  // shown only while a transition runs

    // The first manager made; it survives scene loads, and later ones destroy themselves.
    static Ref<SceneTransitionManager> Instance();
    // The side of the cover at full size, in canvas units.
    static float MaxSize();

    void LoadLevel(std::string_view sceneName, float delay);

    // Without a time, each half takes half of transitionTime.
    void StartAnimation(std::optional<float> totalTime = {}) { StartAnimationForLoad(totalTime); }
    motion::Tween StartAnimationForLoad(std::optional<float> totalTime = {});
    void EndAnimation(std::optional<float> totalTime = {});

    // These load no scene, and leave showing the canvas to the caller. Each half of the first takes a third of the
    // time.
    void PlayTransition(float time, float startDelay);
    void PlayStartHalfTransition(float time, float startDelay);
    void PlayEndHalfTransition(float time, float startDelay);

private:
    enum class Half { In, Out };

    void OnCreate() override;
    void OnStart() override;

    void SetupMaxSize();
    void ResetMaskStateForTransition();
    motion::Tween PlayHalf(Half half, float time);
    void JoinTweens(const motion::Sequence& sequence, Half half, float time);
    Routine LoadLevelWithWait(std::string sceneName, float delay);
    Routine PlayAfter(Half half, float time, float delay);

    float screenWidth = 0;
    float screenHeight = 0;
    float individualTransitionTime = 0;
    motion::Tween playing;
};
BOOST_DESCRIBE_STRUCT(SceneTransitionManager, (),
                      (transitionInType, transitionOutType, transitionImage, transitionColor, transitionEndColor,
                       rotation, transitionTime))

}  // namespace Varnholt::Framework
