// A decoration: a bag that hops again and again, tossing the coins on top of it and scattering those at its foot.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

// Times are seconds of game time.
class CoinBagUIAnimation final : public Component {
public:
    Ref<SceneObject> bagIcon;
    // Added to the bag's resting height, in the units of its anchored position.
    float bagBounceHeight = 80;
    // Covers the way up and down; the crouch before it and the pause at the top come on top of it.
    float bagBounceDuration = 0.35f;
    // Wider and flatter than at rest, both for the crouch before the hop and for the landing.
    Vec3 bagSquashScale{1.25f, 0.75f, 1};
    Vec3 bagStretchScale{0.85f, 1.2f, 1};
    motion::Ease bagLaunchEase = motion::Ease::OutQuad;
    motion::Ease bagFallEase = motion::Ease::InQuad;
    motion::Ease bagSettleEase = motion::Ease::OutElastic;
    float bagSettleDuration = 0.18f;

    std::vector<Ref<SceneObject>> topCoins;
    float topCoinJumpHeight = 18;
    float topCoinDuration = 0.2f;
    // Between the starts of neighbouring coins, so a longer list takes longer to finish.
    float topCoinStaggerDelay = 0.03f;
    motion::Ease topCoinUpEase = motion::Ease::OutQuad;
    motion::Ease topCoinDownEase = motion::Ease::InQuad;

    std::vector<Ref<SceneObject>> bottomCoins;
    float bottomCoinJumpHeight = 50;
    float bottomCoinDuration = 0.35f;
    float bottomCoinStaggerDelay = 0.03f;
    motion::Ease bottomCoinUpEase = motion::Ease::OutQuad;
    motion::Ease bottomCoinDownEase = motion::Ease::InBounce;
    // Each coin draws a new angle between minus and plus this value at every landing.
    float bottomCoinMaxRotation = 25;  // degrees
    motion::Ease bottomCoinRotateEase = motion::Ease::OutQuad;
    motion::Ease bottomCoinRotateReturnEase = motion::Ease::OutBack;

    // Comes after the settling and leaves the bottom coins time to come to rest.
    float pauseBetweenLoops = 1.5f;
    float apexPause = 0.08f;

    void StopAnimation();

private:
    void OnStart() override;
    void PlayLoop();
    motion::Tween MoveTopCoins(float lift, motion::Ease ease) const;
    void ScatterBottomCoins() const;

    Vec2 bagOriginAnchorPos{0};
    // Entry i belongs to bottomCoins[i], as topCoinOrigins does to topCoins. Both are filled once
    // in OnStart, so the coin lists must keep their size and order afterwards.
    std::vector<Vec2> bottomCoinOrigins;
    std::vector<Vec2> topCoinOrigins;
};

}  // namespace Varnholt::Framework
