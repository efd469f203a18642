/*
 * Pops store rows in from zero scale, one shortly after another, and calls the completion
 * callback, if set, when a row is done. The tweens are kept so that a running pop can be stopped.
 */
#include "shell/store/store_element.h"

#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kSecondsBetweenRows = 0.05f;

TweenCasePtr PopIn(SceneObject& object, int elementIndex) {
    // Set at once rather than by the tween, so the row stays invisible during its delay.
    object.SetLocalScale(0);
    // Row 0 starts immediately; row 4 waits 0.2 seconds and is full size at 0.5.
    const float delay = static_cast<float>(elementIndex) * kSecondsBetweenRows;
    return TransformTweenCases::DOScale(object, 1.f, {kPopSeconds, delay, true})->SetEasing(Ease::Type::CircOut);
}

}  // namespace

void DefaultStoreElement::PlayAnimation(int elementIndex) {
    tweenCase = PopIn(*sceneObject, elementIndex);
    if (completeCallback) tweenCase->OnComplete(completeCallback);
}

void DefaultStoreElement::KillTweenCases() {
    TweenExtensions::KillActive(tweenCase);
}

void GroupStoreElement::Init() {
    groupElements.assign(Object().Children().begin(), Object().Children().end());
    // One slot for each child, so that PlayAnimation can store by index.
    tweenCases.resize(groupElements.size());
}

void GroupStoreElement::PlayAnimation(int elementIndex) {
    for (size_t i = 0; i < groupElements.size(); ++i) tweenCases[i] = PopIn(*groupElements[i], elementIndex);
    if (!completeCallback) return;
    // A row without children has nothing to wait for; whoever waits on it must not wait for ever.
    if (tweenCases.empty()) return completeCallback();
    // The children share one delay and length, so the last tween can stand for them all.
    tweenCases.back()->OnComplete(completeCallback);
}

void GroupStoreElement::KillTweenCases() {
    TweenExtensions::KillActive(tweenCases);
}

}  // namespace Varnholt::Framework
