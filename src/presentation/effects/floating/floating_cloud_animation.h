// One flight of a floating cloud. It runs on unscaled time, and its tweens keep it alive.
#pragma once

#include <memory>
#include <vector>

#include "presentation/effects/floating/floating_cloud.h"
#include "presentation/tween/tween_case_collection.h"

namespace Varnholt::Framework::Core {

class FloatingCloud::Animation : public std::enable_shared_from_this<Animation> {
public:
    Animation(Data floatingCloudData, SceneObject& rectTransform, SceneObject& targetTransform, int elementsAmount,
              SimpleCallback onCurrencyHittedTarget);

    void PlayAnimation();
    void Clear();

private:
    void Scatter(SceneObject& icon);
    void FlyToTarget(SceneObject& icon);
    void Land(SceneObject& icon);
    void PulseTarget();
    void ReturnToPool(SceneObject& icon);
    SimpleCallback Then(void (Animation::*step)(SceneObject&), SceneObject& icon);

    Data floatingCloudData;
    Ref<SceneObject> rectTransform;
    Ref<SceneObject> targetTransform;
    int elementsAmount;
    std::vector<Ref<SceneObject>> elementsList;  // those still in the air
    SimpleCallback onCurrencyHittedTarget;
    Ref<SceneObject> fakeTargetTransform;  // the icons' parent: it stands where the target does, but doesn't pulse
    TweenCaseCollectionPtr tweenCaseCollection;

    bool currencyHittedTarget = false;
    int finishedElementsAmount = 0;
    TweenCasePtr pulseTweenCase;
};

}  // namespace Varnholt::Framework::Core
