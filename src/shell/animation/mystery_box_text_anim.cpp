/*
 * Spawns a text label that pops up at a position, rises, holds and fades out. ShowRewardText
 * returns while the animation runs, and the sequence's completion handler removes the label and
 * notifies the caller.
 */
#include "shell/animation/mystery_box_text_anim.h"

#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kHoldSeconds = 1.2f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void MysteryBoxTextAnim::ShowRewardText(Vec3 spawnPosition, SceneObject* parent, std::string_view message,
                                        Action onComplete, int fontSize, std::optional<Color> textColor,
                                        FontStyle fontStyle, std::optional<Color> outlineColor, float outlineWidth) {
    // The canvas is used when no parent is given, and must be set in that case.
    SceneObject& popUp = (parent ? *parent : parentCanvas->Object()).AddChild("PopUpText");
    popUp.SetAnchoredPosition(Vec2(spawnPosition));
    popUp.SetLocalScale(0);

    const auto label = popUp.AddComponent<Label>();
    label->SetText(message);
    label->SetStyle({.fontSize = static_cast<float>(fontSize), .fontStyle = fontStyle, .wrap = false});
    // The colour's own alpha is dropped: the text starts invisible and fades to fully opaque, even
    // for a half-transparent colour.
    label->SetColor(textColor.value_or(Color::Green).WithAlpha(0));
    label->SetOutlineColor(outlineColor.value_or(Color::Black));
    label->SetOutlineWidth(outlineWidth);

    // Growing, settling, holding and fading take 0.3 + 0.2 + 1.2 + 0.3 = 2 seconds. The rise is
    // joined to the growing but runs for its own duration.
    motion::Sequence::Create()
        .Append(motion::Scale(popUp, kPopScale, kPopSeconds).SetEase(motion::Ease::OutBack))
        .Join(motion::Fade(*label, 1, kPopSeconds))
        .Join(motion::AnchoredMove(popUp, Vec2(spawnPosition) + Vec2(0, popUpHeight), duration))
        .Append(motion::Scale(popUp, 1, kSettleSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(motion::Fade(*label, 0, kFadeSeconds))
        .SetTarget(popUp)
        .OnComplete([&popUp, onComplete = std::move(onComplete)] {
            // The pop-up is destroyed before onComplete runs, so the callback must not count on
            // it.
            popUp.Destroy();
            if (onComplete) onComplete();
        });
}

}  // namespace Varnholt::Framework
