/*
 * Takes a set number of icons from the pool and leads each through three steps, Scatter,
 * FlyToTarget and Land, where the completed tween of one step calls the next through Then. The
 * icons hang under a fake target at the counter's place, so flying home means moving to local
 * zero. A flight ends either with its last landing, which also takes it off the list of active
 * clouds, or with Clear, which stops the tweens and returns the icons still in the air. The
 * counter's pulse runs apart from both and may outlast the flight.
 */
#include "presentation/effects/floating/floating_cloud_animation.h"

#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "presentation/audio/audio_clip_handler.h"
#include "presentation/pool/pool.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"
#include "presentation/tween/cases/transform_tween_cases.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float FADE_IN_TIME = 0.2f;
constexpr float MIN_SCATTER_TIME = 0.6f;
constexpr float MAX_SCATTER_TIME = 0.8f;
constexpr float HOVER_TIME = 0.1f;
constexpr float FLIGHT_TIME = 0.5f;
constexpr float LANDING_SCALE = 0.3f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_RISE_TIME = 0.15f;
constexpr float PULSE_FALL_TIME = 0.1f;
constexpr float PULSE_BUSY_UNTIL = 0.8f;  // of its progress

// Made a sibling of the counter, so that the copied local scale and angles mean the same under the
// shared parent.
SceneObject& CreateFakeTarget(const SceneObject& target) {
    SceneObject& fake = SceneObject::Create("Fake Target", target.Parent());
    fake.AddComponent<LayoutElement>()->SetIgnoreLayout(true);  // the counter may sit in a layout group
    fake.SetPosition(target.Position());
    fake.SetLocalScale(target.LocalScale());
    fake.SetLocalEulerAngles(target.LocalEulerAngles());
    return fake;
}

}  // namespace

// Building a flight already puts the fake target into the scene. It is removed by the last landing
// or by Clear.
FloatingCloud::Animation::Animation(Data floatingCloudData, SceneObject& rectTransform, SceneObject& targetTransform,
                                    int elementsAmount, SimpleCallback onCurrencyHittedTarget)
    : floatingCloudData(std::move(floatingCloudData)),
      rectTransform(rectTransform),
      targetTransform(targetTransform),
      elementsAmount(elementsAmount),
      onCurrencyHittedTarget(std::move(onCurrencyHittedTarget)),
      fakeTargetTransform(CreateFakeTarget(targetTransform)),
      tweenCaseCollection(std::make_shared<TweenCaseCollection>()) {}

void FloatingCloud::Animation::PlayAnimation() {
    if (const AudioClip& clip = floatingCloudData.AppearAudioClip()) floatingCloudData.AppearClipHandler().Play(clip);
    for (int i = 0; i < elementsAmount; ++i) Scatter(*floatingCloudData.Pool().GetPooledObject());
}

void FloatingCloud::Animation::Clear() {
    // Comes first, so that no tween moves an icon after it is back in its pool. The loop then
    // walks a copy of the list, because ReturnToPool erases from elementsList.
    tweenCaseCollection->Kill();
    // Or they would be destroyed with the fake target, behind their pool's back.
    for (const Ref<SceneObject>& icon : std::vector(elementsList)) {
        if (icon) ReturnToPool(*icon);
    }
    if (fakeTargetTransform) fakeTargetTransform->Destroy();
}

void FloatingCloud::Animation::Scatter(SceneObject& icon) {
    elementsList.emplace_back(icon);
    icon.SetParent(fakeTargetTransform.Get(), false);
    // Position, angles and scale are all set again because a pooled icon still has those of its
    // last flight, such as the landing scale of 0.3.
    icon.SetPosition(rectTransform->Position());
    icon.SetLocalEulerAngles(Vec3(0));
    icon.SetLocalScale(1);

    Image& image = *icon.GetComponent<Image>();
    image.SetColor(Color::White.WithAlpha(0));
    tweenCaseCollection->AddTween(GraphicTweenCases::DOFade(image, 1, TweenTiming::Unscaled(FADE_IN_TIME)));

    // Measured from the source, where the icon has just been placed. With a radius of 200, a
    // random point of (0.5, 0) puts the spot 100 units to the right.
    const Vec2 spot = icon.AnchoredPosition() + Random::InsideUnitCircle() * floatingCloudData.CloudRadius();
    // A separate time for each icon spreads the landings. With 0.1 seconds of hovering and 0.5 of
    // flight, they fall between 1.2 and 1.4 seconds after the start.
    const auto timing = TweenTiming::Unscaled(Random::Range(MIN_SCATTER_TIME, MAX_SCATTER_TIME));
    const TweenCasePtr scatter = RectTransformTweenCases::DOAnchoredPosition(icon, spot, timing);
    scatter->SetEasing(Ease::Type::CubicOut)->OnComplete(Then(&Animation::FlyToTarget, icon));
    tweenCaseCollection->AddTween(scatter);
}

void FloatingCloud::Animation::FlyToTarget(SceneObject& icon) {
    using namespace TransformTweenCases;
    const auto timing = TweenTiming::Unscaled(FLIGHT_TIME, HOVER_TIME);
    tweenCaseCollection->AddTween(DOScale(icon, LANDING_SCALE, timing)->SetEasing(Ease::Type::ExpoIn));
    tweenCaseCollection->AddTween(DOLocalRotate(icon, Vec3(0, 360, 0), timing)->SetEasing(Ease::Type::SineIn));
    // Last of the three, so that nothing touches the icon once it is back in the pool.
    tweenCaseCollection->AddTween(
        DOLocalMove(icon, Vec3(0), timing)->SetEasing(Ease::Type::SineIn)->OnComplete(Then(&Animation::Land, icon)));
}

void FloatingCloud::Animation::Land(SceneObject& icon) {
    if (!currencyHittedTarget) {
        // Set before the callback is called, so that later icons skip it.
        currencyHittedTarget = true;
        if (onCurrencyHittedTarget) Guarded(onCurrencyHittedTarget);
    }
    PulseTarget();
    // Must precede the destruction of the fake target below, or the last icon would be destroyed
    // along with its parent.
    ReturnToPool(icon);

    if (++finishedElementsAmount == elementsAmount) {
        OnAnimationFinished(*this);
        if (fakeTargetTransform) fakeTargetTransform->Destroy();
    }
}

void FloatingCloud::Animation::PulseTarget() {
    // The counter may be gone by now. The icons still land and return to the pool, but without
    // pulse or sound.
    if (!targetTransform) return;
    if (pulseTweenCase) {
        // A landing during the first 0.8 of a rise or fall adds neither sound nor pulse. For the
        // rise of 0.15 seconds that is about 0.12 seconds, so a burst of icons doesn't restart the
        // pulse each time.
        if (pulseTweenCase->State() < PULSE_BUSY_UNTIL) return;
        pulseTweenCase->Kill();
    }
    if (const AudioClip& clip = floatingCloudData.CollectAudioClip()) floatingCloudData.CollectClipHandler().Play(clip);

    // Not in the collection: a flight that is cut short must not leave the counter swollen.
    pulseTweenCase = TransformTweenCases::DOScale(targetTransform, PULSE_SCALE, TweenTiming::Unscaled(PULSE_RISE_TIME));
    pulseTweenCase->OnComplete([self = shared_from_this()] {
        // The fall takes the place of the rise in pulseTweenCase, so the busy check above covers
        // both halves. It ends at scale 1, whatever scale the counter had before.
        self->pulseTweenCase =
            TransformTweenCases::DOScale(self->targetTransform, 1.f, TweenTiming::Unscaled(PULSE_FALL_TIME));
    });
}

void FloatingCloud::Animation::ReturnToPool(SceneObject& icon) {
    std::erase(elementsList, Ref<SceneObject>(icon));
    icon.SetParent(floatingCloudData.Pool().ObjectsContainer().Get(), false);
    icon.SetActive(false);
}

// For a tween of the icon itself, which ends silently if the icon is destroyed.
SimpleCallback FloatingCloud::Animation::Then(void (Animation::*step)(SceneObject&), SceneObject& icon) {
    // Holding a shared pointer to the flight keeps it alive between steps, even when nobody else
    // refers to it.
    return [self = shared_from_this(), step, icon = Ref<SceneObject>(icon)] { (*self.*step)(*icon); };
}

}  // namespace Varnholt::Framework::Core
