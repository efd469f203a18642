// How one type of reward flies to its counter.
#pragma once

#include "economy/flow/rich_text_popup.h"
#include "economy/rewards/reward_type.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

namespace Varnholt::Framework {

// The path of an icon's last move.
enum class CurrencyMoveEffect { Jump, Bezier, Spiral, Magnet, Wobble, Orbit, Vortex, Overshoot, Pulse };
BOOST_DESCRIBE_ENUM(CurrencyMoveEffect, Jump, Bezier, Spiral, Magnet, Wobble, Orbit, Vortex, Overshoot, Pulse)

// Times are unscaled seconds.
struct RewardTransform {
    RewardType Type = RewardType::Coins;

    // Where these three are empty, the controller's own are used.
    Ref<SceneObject> StartingPoint;
    Ref<SceneObject> EndPoint;
    engine::Template<Image> Template;

    Sprite RewardSprite;  // replaces the template's
    int InstantiateAmount = 0;
    int AmountAdded = 0;  // what the text says
    float spawnDelay = 0.05f;
    float finalScale = 0.3f;

    Vec3 StartScale{0};
    Vec3 EndScale{1};
    float ScaleDuration = 0.15f;
    bool EnableRotation = true;
    int RotationLoops = 3;
    float RotationDuration = 0.4f;  // of one turn
    bool EnableScatter = true;
    float ScatterRadius = 40;
    float ScatterDuration = 0.4f;

    CurrencyMoveEffect MoveType = CurrencyMoveEffect::Jump;
    float MoveDuration = 0.5f;
    bool PunchTarget = true;
    float PunchScale = 1.2f;

    AudioClip AppearAudioClip;
    AudioClip CollectAudioClip;

    bool IsTextPopup = false;
    RichTextPopupSettings TextPopupSettings;  // its parent defaults to the end point
};
BOOST_DESCRIBE_STRUCT(RewardTransform, (),
                      (Type, RewardSprite, InstantiateAmount, AmountAdded, spawnDelay, finalScale, StartScale, EndScale,
                       ScaleDuration, EnableRotation, RotationLoops, RotationDuration, EnableScatter, ScatterRadius,
                       ScatterDuration, MoveType, MoveDuration, PunchTarget, PunchScale, AppearAudioClip,
                       CollectAudioClip, IsTextPopup))

}  // namespace Varnholt::Framework
