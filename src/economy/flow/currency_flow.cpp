/*
 * Builds each flight around a temporary target placed exactly on the end point, with the icons as
 * its children. Every icon goes through Appear, Fly and Arrive on its own, linked by completion
 * callbacks, and the shared arrival count tells which one is first and which is last. The last
 * arrival calls Finish, which raises OnAnimationComplete, shows the optional popup and destroys
 * the temporary target with what is left below it. Code that waits for flights relies on that
 * event, so paths without any icon raise it too.
 */
#include "economy/flow/currency_flow.h"

#include "economy/flow/ui_currency_effects.h"
#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt::Framework {
namespace {

// Seconds.
constexpr float kFadeIn = 0.2f;
// Begins together with the move to the target, not after it.
constexpr float kShrink = 0.2f;
constexpr float kPulseUp = 0.15f;
constexpr float kPulseDown = 0.1f;

// Through the audio controller, so that it follows the player's sound switch.
void PlayClip(const AudioClip& clip) {
    if (clip && Camera::Main()) AudioController::PlaySound(clip);
}

// A sibling of the end point, so that the icons don't pulse with it.
SceneObject& CreateFakeTarget(const SceneObject& endPoint) {
    SceneObject& target = SceneObject::Create("Fake Target", endPoint.Parent());
    // Takes over the pose of the end point, so that anchored position zero below this object is
    // where the icons have to land.
    target.SetPosition(endPoint.Position());
    target.SetLocalScale(endPoint.LocalScale());
    target.SetLocalEulerAngles(endPoint.LocalEulerAngles());
    // Keeps a layout on the parent from making room for the extra sibling and shifting the real
    // ones.
    target.AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    const Ref<Canvas> canvas = target.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(CurrencyFlow::kSortingOrder);
    return target;
}

}  // namespace

// Lives on the fake target, whose children are the icons.
class CurrencyFlow::Animation final : public Component {
public:
    Animation(RewardTransform rewardTransform, Action onCurrencyHittedTarget)
        : rewardTransform(std::move(rewardTransform)), onCurrencyHittedTarget(std::move(onCurrencyHittedTarget)) {}

    void Play() {
        // With no icons there is no arrival to end the flight, so it ends here, and the hit
        // callback isn't run.
        if (rewardTransform.InstantiateAmount <= 0) return Finish();
        for (int i = 0; i < rewardTransform.InstantiateAmount; ++i) Appear(CreateIcon(), i);
    }

private:
    Image& CreateIcon() const {
        Image& image = *Instantiate(rewardTransform.Template, &Object());
        if (rewardTransform.RewardSprite) image.SetSprite(rewardTransform.RewardSprite);
        // All icons are created at once but appear one by one, so each stays invisible until its
        // fade.
        image.SetAlpha(0);
        SceneObject& icon = image.Object();
        UICurrencyEffects::Center(icon);
        icon.SetPosition(rewardTransform.StartingPoint->Position());
        icon.SetLocalEulerAngles(Vec3(0));
        icon.SetLocalScale(rewardTransform.StartScale);
        return image;
    }

    void Appear(Image& image, int index) {
        const RewardTransform& flight = rewardTransform;
        SceneObject& icon = image.Object();
        // Icon i waits i spawn delays: at 0.1 s the third one appears after 0.2 s. Scatter and
        // spin are joined to the scaling and run beside it.
        const auto sequence =
            motion::Sequence::Create()
                .AppendInterval(flight.spawnDelay * static_cast<float>(index))
                .AppendCallback([this] { PlayClip(rewardTransform.AppearAudioClip); })
                .Append(motion::Fade(image, 1, kFadeIn))
                .Append(motion::Scale(icon, flight.EndScale, flight.ScaleDuration).SetEase(motion::Ease::OutBack));
        if (flight.EnableScatter) {
            const Vec2 spot = Random::InsideUnitCircle() * flight.ScatterRadius;
            sequence.Join(motion::AnchoredMove(icon, spot, flight.ScatterDuration).SetEase(motion::Ease::OutCubic));
        }
        // Flying starts only when the whole sequence is over, so a long spin holds the icon back:
        // 3 loops of 0.5 s take 1.5 s. A loop count of zero or less means no spin.
        if (flight.EnableRotation && flight.RotationLoops > 0) {
            const auto turn = motion::LocalRotate(icon, {0, 360, 0}, flight.RotationDuration, motion::Turn::Full);
            sequence.Join(turn.SetRelative().SetEase(motion::Ease::Linear).SetLoops(flight.RotationLoops));
        }
        sequence.SetUnscaled().SetTarget(icon).OnComplete([this, &icon] { Fly(icon); });
    }

    void Fly(SceneObject& icon) {
        motion::Scale(icon, rewardTransform.finalScale, kShrink).SetEase(motion::Ease::InExpo).SetUnscaled();
        // Zero is the centre of the temporary target, the icon's parent.
        UICurrencyEffects::MoveTo(icon, rewardTransform.MoveType, Vec2(0), rewardTransform.MoveDuration)
            .OnComplete([this, &icon] { Arrive(icon); });
    }

    void Arrive(SceneObject& icon) {
        // Tested before the count goes up, so that only the first icon to land runs the callback.
        if (arrivals == 0 && onCurrencyHittedTarget) onCurrencyHittedTarget();
        PlayClip(rewardTransform.CollectAudioClip);
        PulseTarget(icon);
        if (++arrivals == rewardTransform.InstantiateAmount) Finish();
    }

    // The icon that starts a pulse stays until that is over; the others vanish as they land.
    void PulseTarget(SceneObject& icon) {
        const Ref<SceneObject> target = rewardTransform.EndPoint;
        // A pulse lasts 0.15 + 0.1 = 0.25 s. If icons land 0.1 s apart, the first starts one,
        // those at 0.1 and 0.2 s are destroyed at once, and the one at 0.3 s starts the next. The
        // end point is tested again because it may have gone during the flight.
        if (!rewardTransform.PunchTarget || !target || pulse.IsActive()) return icon.Destroy();
        pulse = motion::Sequence::Create()
                    .Append(motion::Scale(*target, rewardTransform.PunchScale, kPulseUp))
                    .Append(motion::Scale(*target, 1, kPulseDown))
                    .SetUnscaled()
                    .OnComplete([landed = Ref<SceneObject>(icon)] {
                        // If this was the last icon, Finish has already destroyed it along with
                        // its parent, while the pulse on the real end point runs on.
                        if (landed) landed->Destroy();
                    });
    }

    void Finish() {
        OnAnimationComplete();
        if (rewardTransform.IsTextPopup) {
            RichTextPopupSettings& settings = rewardTransform.TextPopupSettings;
            // Changes this flight's own copy of the settings, so the caller's transform keeps its
            // empty parent.
            if (!settings.Parent) settings.Parent = rewardTransform.EndPoint;
            RichTextPopupPlayer::Play(std::to_string(rewardTransform.AmountAdded), settings);
        }
        // Takes this component and the remaining icons with it, so it has to be the last step.
        Object().Destroy();
    }

    RewardTransform rewardTransform;
    Action onCurrencyHittedTarget;
    motion::Tween pulse;
    int arrivals = 0;
};

void CurrencyFlow::SpawnCurrency(const RewardTransform& rewardTransform, Action onCurrencyHittedTarget) {
    // Raises the event even though nothing flies; a caller that counts finished flights would
    // otherwise wait forever.
    if (!rewardTransform.StartingPoint || !rewardTransform.EndPoint || !rewardTransform.Template) {
        return OnAnimationComplete();
    }
    SceneObject& fakeTarget = CreateFakeTarget(*rewardTransform.EndPoint);
    fakeTarget.AddComponent<Animation>(rewardTransform, std::move(onCurrencyHittedTarget))->Play();
}

}  // namespace Varnholt::Framework
