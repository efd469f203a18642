/*
 * Builds each toast from the template and hands it to a motion sequence, which fades it in, slides
 * it up, holds it, then sinks it while it fades. Show keeps no record of the toast; the sequence's
 * kill handler destroys it.
 */
#include "services/toast/toast_message.h"

#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {
namespace {

constexpr float kFadeInDuration = 0.1f;
constexpr float kSinkDistance = 40;

motion::Tween MoveToHeight(SceneObject& toast, float height, float duration) {
    return motion::To(toast, motion::Channel::AnchoredPosition, motion::Axis::Y, height, duration);
}

}  // namespace

void ToastMessage::Show(std::string_view message) {
    const Ref<SceneObject> toast = Instantiate(toastTemplate, toastParent.Get());
    toast->SetLocalScale(1);
    const auto group = toast->GetComponent<CanvasGroup>();
    const auto label = toast->GetComponentInChildren<Label>();
    if (!group || !label) {
        Log::Error("[ToastMessage] The toast template lacks its fade group or its text label.");
        // The copy is already in the scene, so it has to be removed before giving up.
        toast->Destroy();
        return;
    }

    label->SetText(message);
    group->SetAlpha(0);
    const float top = toast->AnchoredPosition().y + slideDistance;
    motion::Kill(*toast);
    // With the default settings the steps take 0.1 + 0.4 + 1.5 + 0.3 = 2.3 seconds. A toast that
    // starts at height 0 rises to 250 and sinks to 210.
    motion::Sequence::Create()
        .Append(motion::Fade(*group, 1, kFadeInDuration))
        .Append(MoveToHeight(*toast, top, slideDuration).SetEase(motion::Ease::OutBack))
        .AppendInterval(stayDuration)
        .Append(motion::Fade(*group, 0, fadeDuration))
        .Join(MoveToHeight(*toast, top - kSinkDistance, fadeDuration))
        .SetUnscaled()
        .SetTarget(*toast)
        .OnKill([toast] {
            // The toast may be gone already when the sequence is killed, so the reference is
            // tested.
            if (toast) toast->Destroy();
        });
}

}  // namespace Varnholt::Framework
