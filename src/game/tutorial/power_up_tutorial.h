// A power-up's first level on the bar, unlocked: its button is lifted above the dark layer, the hand points at it and
// one line says what it does. Any tap ends it, one on the button included, which then does what it always does.
#pragma once

#include <string>

#include "game/powerups/pu_type.h"
#include "game/tutorial/game_tutorial.h"

namespace Varnholt {

class PUUIBehavior;

class PowerUpTutorial final : public GameTutorial {
public:
    // After the level's own lesson, which waits for the arrows to fly in.
    static constexpr float kSecondsAfterStart = 1.1f;

    PUType powerUp = PUType::Hint;
    std::string lesson;
    float lineRise = 0;  // canvas units from the button's top to the line's bottom, room for the hand

    // The tutorial of that power-up; None for one that has no tutorial.
    static Varnholt::TutorialID IdOf(PUType type);

protected:
    bool IsDue() const override;
    void Present() override;
    void OnTapped(bool onBoard) override;
    void Follow() override;

private:
    Ref<PUUIBehavior> Button() const;
};

}  // namespace Varnholt
