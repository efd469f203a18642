// Level 1 shows how to play: the board goes dark and the hand points at an arrow that is free to go, until the first
// arrow leaves. The player's first blocked tap, on whatever level, is told what it costs.
#pragma once

#include <string>

#include "game/tutorial/game_tutorial.h"

namespace Varnholt {

class Arrow;

class FirstLevelTutorial final : public GameTutorial {
public:
    // Bits of the progress.
    static constexpr int kTapLearned = 1;
    static constexpr int kBlockedTapLearned = 2;
    static constexpr float kSecondsAfterStart = 0.8f;  // the arrows fly in first

    std::string tapLine;
    // What a blocked tap costs under the level's rule.
    std::string starLine;
    std::string moveLine;
    std::string timeLine;

    FirstLevelTutorial() { tutorialId = Varnholt::TutorialID::FirstLevel; }

    void Init() override;
    // The one for the level on the board.
    std::string_view BlockedTapLine() const;

protected:
    bool IsDue() const override;
    void Present() override;
    void OnTapped(bool onBoard) override;
    void Follow() override;
    void OnCreate() override;

private:
    bool HasLearned(int step) const { return (Progress() & step) != 0; }
    void Learn(int step);
    bool IsTapLessonDue() const;
    void OnBlockedTap(bool);
    void PointAtTarget();
    void EndStep();

    bool isBlockedTapDue = false;
    bool isTeachingTap = false;
    bool isShowingBlockedLine = false;
    int clearedAtStart = 0;
    Ref<Arrow> target;
    Vec2 pointedAt{0};
};

}  // namespace Varnholt
