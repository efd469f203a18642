// The swing and the pick.
#include "game/ad_rewards/lucky_wheel_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Varnholt {
namespace {

constexpr float kSlotReach = 30;  // how near the pointer must come to pick a slot

}  // namespace

void LuckyWheelManager::OnStart() {
    // The first and last slots bound the swing, so there has to be at least one, and they have to
    // be in order from left to right.
    leftLimit = slots.at(0)->AnchoredPosition().x;
    rightLimit = slots.back()->AnchoredPosition().x;
    claimButton->onClick.Add(this, &LuckyWheelManager::StopAndReward);
    UpdateMultiplierText();
    Object().SetActive(false);
}

void LuckyWheelManager::OnUpdate() {
    if (!IsMoving) return;
    // The arrow moves before the index is looked up, and the text follows the new index. The
    // highlight still uses the index of the frame before.
    MoveArrowPingPong();
    HighlightCurrentSlot();
    UpdateMultiplierIndex();
    UpdateMultiplierText();
}

void LuckyWheelManager::MoveArrowPingPong() {
    Vec2 position = arrow->AnchoredPosition();
    position.x += (movingRight ? moveSpeed : -moveSpeed) * Time::Delta();
    if (movingRight ? position.x >= rightLimit : position.x <= leftLimit) {
        // Stopping at the limit keeps a long frame from overshooting: at 295 with a limit of 300,
        // a step of 10 ends at 300 and turns round.
        position.x = movingRight ? rightLimit : leftLimit;
        movingRight = !movingRight;
    }
    arrow->SetAnchoredPosition(position);
}

void LuckyWheelManager::HighlightCurrentSlot() {
    for (size_t index = 0; index < slots.size(); ++index) {
        const Vec3 scale(index == currentIndex ? highlightedScale : normalScale);
        // The share is capped at 1, so a slow frame lands on the target scale and not beyond it.
        slots[index]->SetLocalScale(Lerp(slots[index]->LocalScale(), scale, Clamp01(Time::Delta() * scaleSpeed)));
    }
}

void LuckyWheelManager::UpdateMultiplierIndex() {
    const auto found = std::ranges::find_if(slots, [this](const Ref<SceneObject>& slot) {
        return std::abs(slot->AnchoredPosition().x - arrow->AnchoredPosition().x) <= kSlotReach;
    });
    // A slot at 100 is picked from 70 to 130. Between slots the last pick stands, and where two
    // are in reach the earlier one wins.
    if (found != slots.end()) currentIndex = found - slots.begin();
}

void LuckyWheelManager::UpdateMultiplierText() {
    multiplierText->SetText(fmt::format("Get {}X", multipliers.at(currentIndex)));
}

void LuckyWheelManager::StopAndReward() {
    // With the movement stopped, OnUpdate leaves the index alone, so the text keeps showing the
    // multiplier that is paid: a base of 50 at 3 gives 150.
    IsMoving = false;
    initialReward = multipliers.at(currentIndex);
    const int reward = baseReward * initialReward;
    Log::Info("Reward Won = {}", reward);
    if (OnRewardCalculated) OnRewardCalculated(reward);
}

}  // namespace Varnholt
