/*
 * Plays the hop as one sequence that starts itself again on completion. OnStart has to record the
 * resting positions first, since heights are computed from them and not from where an object
 * happens to be; repeated loops therefore don't drift. The top coins move inside the bag's
 * sequence, while each bottom coin gets a sequence of its own at the moment of landing.
 */
#include "economy/flow/coin_bag_ui_animation.h"

#include "engine/base/random.h"
#include "engine/motion/tweens.h"

namespace Varnholt::Framework {
namespace {

constexpr float kCrouch = 0.1f;  // seconds

// Moves Y alone, so an object keeps its horizontal place.
motion::Tween ToHeight(SceneObject& object, float height, float duration, motion::Ease ease) {
    return motion::To(object, motion::Channel::AnchoredPosition, motion::Axis::Y, height, duration).SetEase(ease);
}

motion::Tween ToAngle(SceneObject& object, float degrees, float duration, motion::Ease ease) {
    return motion::LocalRotate(object, {0, 0, degrees}, duration).SetEase(ease);
}

}  // namespace

// Every sequence has this component for its target.
void CoinBagUIAnimation::StopAnimation() {
    motion::Kill(*this);
}

void CoinBagUIAnimation::OnStart() {
    bagOriginAnchorPos = bagIcon->AnchoredPosition();
    for (const auto& coin : topCoins) topCoinOrigins.push_back(coin->AnchoredPosition());
    for (const auto& coin : bottomCoins) bottomCoinOrigins.push_back(coin->AnchoredPosition());
    PlayLoop();
}

void CoinBagUIAnimation::PlayLoop() {
    SceneObject& bag = *bagIcon;
    // Rise and fall share the bounce duration 40 to 60: the default 0.35 s gives 0.14 s up and
    // 0.21 s down. The bag ends each loop at scale 1 and at its recorded height, which is where
    // the next one begins.
    const float rise = 0.4f * bagBounceDuration;
    const float fall = 0.6f * bagBounceDuration;
    motion::Sequence::Create()
        .Append(motion::Scale(bag, bagSquashScale, kCrouch).SetEase(motion::Ease::OutQuad))
        .Append(motion::Scale(bag, bagStretchScale, rise).SetEase(bagLaunchEase))
        .Join(ToHeight(bag, bagOriginAnchorPos.y + bagBounceHeight, rise, bagLaunchEase))
        .Join(MoveTopCoins(topCoinJumpHeight, topCoinUpEase))
        .AppendInterval(apexPause)
        .Append(ToHeight(bag, bagOriginAnchorPos.y, fall, bagFallEase))
        .Join(motion::Scale(bag, bagSquashScale, fall).SetEase(bagFallEase))
        .AppendCallback([this] { ScatterBottomCoins(); })
        .Append(motion::Scale(bag, 1, bagSettleDuration).SetEase(bagSettleEase))
        .Join(MoveTopCoins(0, topCoinDownEase))
        .AppendInterval(pauseBetweenLoops)
        .SetTarget(*this)
        .OnComplete([this] { PlayLoop(); });
}

motion::Tween CoinBagUIAnimation::MoveTopCoins(float lift, motion::Ease ease) const {
    const auto sequence = motion::Sequence::Create();
    for (size_t i = 0; i < topCoins.size(); ++i) {
        // Coin i starts i delays late: at 0.03 s the third one waits 0.06 s. The lift is added to
        // the resting height, so 0 brings the coins back down.
        sequence.Insert(topCoinStaggerDelay * static_cast<float>(i),
                        ToHeight(*topCoins[i], topCoinOrigins[i].y + lift, topCoinDuration, ease));
    }
    return sequence;
}

// The loop doesn't wait for these sequences, so they should end before the next landing. With the
// defaults, the fourth coin is done after 0.09 + 0.35 = 0.44 s, within the 1.5 s pause.
void CoinBagUIAnimation::ScatterBottomCoins() const {
    for (size_t i = 0; i < bottomCoins.size(); ++i) {
        SceneObject& coin = *bottomCoins[i];
        const float rest = bottomCoinOrigins[i].y;
        // Rise and fall take 45 and 55 percent of the duration. The turn back takes 30 percent
        // from the top, so a coin is upright again before it lands.
        const float rise = 0.45f * bottomCoinDuration;
        const float angle = Random::Range(-bottomCoinMaxRotation, bottomCoinMaxRotation);
        motion::Sequence::Create()
            .AppendInterval(bottomCoinStaggerDelay * static_cast<float>(i))
            .Append(ToHeight(coin, rest + bottomCoinJumpHeight, rise, bottomCoinUpEase))
            .Join(ToAngle(coin, angle, rise, bottomCoinRotateEase))
            .Append(ToAngle(coin, 0, 0.3f * bottomCoinDuration, bottomCoinRotateReturnEase))
            .Join(ToHeight(coin, rest, 0.55f * bottomCoinDuration, bottomCoinDownEase))
            .SetTarget(*this);
    }
}

}  // namespace Varnholt::Framework
