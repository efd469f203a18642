// The ways a floating label can move. All run on scaled time, and stop when the label goes back to its pool.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RichText;
class Sprite;
}  // namespace engine

namespace Varnholt::Framework::Core {

// Shows the text, and is done at once.
class FloatingTextBaseBehavior : public Component {
public:
    Ref<RichText> textRef;  // a Label or a TextMesh
    SimpleCallback OnAnimationCompleted;

    virtual void Activate(std::string_view text, float scaleMultiplier = 1, Color color = Color::White);
    void InvokeCompleteEvent();

protected:
    void OnCreate() override;
    void OnDisable() override { KillTweens(); }

    static void Show(RichText& label, std::string_view text, Color color);
    // Ties a tween to this use of the label, so that it can't run on into the next.
    TweenCasePtr Keep(TweenCasePtr tweenCase);
    void KillTweens();
    void Finish();

    Vec3 defaultScale{1};

private:
    std::vector<TweenCasePtr> tweens;
};

// Pops up and drifts away.
class FloatingTextBehavior final : public FloatingTextBaseBehavior {
public:
    Vec3 offset{0};
    float time = 0;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0;
    AnimationCurve scaleAnimationCurve;

    void Activate(std::string_view text, float scaleMultiplier = 1, Color color = Color::White) override;
    // progress is the share of the drift, from 0 to 1.
    void AddOnTimeReached(float progress, SimpleCallback callback);
    void SetText(std::string_view text);
    void Reset() { KillTweens(); }

private:
    TweenCasePtr moveTween;
};

// Lands large and askew, then straightens.
class FloatingTextHitBehavior final : public FloatingTextBaseBehavior {
public:
    Ref<RichText> floatingText;
    float delay = 0;
    float disableDelay = 0;
    float startScale = 1;
    float time = 0;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0;
    Ease::Type scaleEasing = Ease::Type::Linear;

    void Activate(std::string_view text, float scaleMultiplier = 1, Color color = Color::White) override;
};

// An icon and a note that rise and fade, if need be above a moving object.
class FloatingTextUpgradesBehavior final : public FloatingTextBaseBehavior {
public:
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> containerCanvasGroup;
    Ref<Image> iconImage;
    Ref<Label> floatingText;
    Vec3 offset{0};
    float time = 0;
    Ease::Type easing = Ease::Type::Linear;
    float scaleTime = 0;
    AnimationCurve scaleAnimationCurve;
    float fadeTime = 0;
    Ease::Type fadeEasing = Ease::Type::Linear;

    void Activate(std::string_view text, float scaleMultiplier = 1, Color color = Color::White) override;
    void SetIconAndColor(const Sprite& icon, Color color);
    // Call it after Activate.
    void FixToTarget(SceneObject& target, Vec3 offsetFromTarget);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> targetTransform;
    Vec3 targetOffset{0};
    bool fixToTarget = false;
};

// Stays with an object until its owner puts it away.
class FollowingTextBehavior final : public FloatingTextBaseBehavior {
public:
    Ref<RichText> floatingText;
    float scaleTime = 0;
    AnimationCurve scaleAnimationCurve;

    using FloatingTextBaseBehavior::Activate;
    void Activate(SceneObject& target, Vec3 offset);
    void Unload() { followTransform = nullptr; }

private:
    void OnUpdate() override;

    Ref<SceneObject> followTransform;
    Vec3 followOffset{0};
};

}  // namespace Varnholt::Framework::Core
