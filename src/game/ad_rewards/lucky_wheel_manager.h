// A row of multipliers over which a pointer swings; stopping it picks the one beneath. It switches its own object off
// as it starts.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "presentation/values/callbacks.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

class LuckyWheelManager final : public Component {
public:
    bool IsMoving = false;
    Ref<SceneObject> arrow;  // the pointer, anchored as the slots are
    Ref<Label> multiplierText;
    Ref<Button> claimButton;
    std::vector<int> multipliers;         // one for each slot
    std::vector<Ref<SceneObject>> slots;  // from left to right; at least one
    float moveSpeed = 300;                // units a second
    float normalScale = 1;
    float highlightedScale = 1.25f;
    float scaleSpeed = 10;
    int baseReward = 100;
    SimpleIntCallback OnRewardCalculated;

    // The multiplier picked last; 0 before the first.
    int InitialReward() const { return initialReward; }

    void RestartWheel() { IsMoving = true; }
    void StopAndReward();

private:
    void OnStart() override;
    void OnUpdate() override;
    void MoveArrowPingPong();
    void HighlightCurrentSlot();
    void UpdateMultiplierIndex();
    void UpdateMultiplierText();

    int initialReward = 0;
    bool movingRight = true;
    size_t currentIndex = 0;
    float leftLimit = 0;
    float rightLimit = 0;
};

}  // namespace Varnholt
