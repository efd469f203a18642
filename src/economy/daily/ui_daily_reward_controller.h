// The daily ladder's panel: shows the seven days, counts down to the next, and grants what is claimed.
#pragma once

#include "shell/panels/behaviour.h"

namespace engine {
class Label;
}

namespace Varnholt::Framework {

class DailyRewards;
class DoubleReward;
class LuckyLadderRewardIcon;
class MainMenuButtons;
class ProgressBarView;
class RewardUIController;

class UIDailyRewardView final : public View {
public:
    // The debug panel and each of its buttons are optional.
    Ref<SceneObject> panelDebug;
    Ref<Button> buttonAdvanceDay;
    Ref<Button> buttonAdvanceHour;
    Ref<Button> buttonReset;
    Ref<Button> buttonReloadScene;

    Ref<Button> ButtonClaim;
    Ref<Button> ButtonClose;
    Ref<Label> TextTimeDue;
};

// The ladder is on the same object, and is added after this so that it starts later.
class UIDailyRewardController final : public Behaviour<UIDailyRewardView> {
public:
    static constexpr int kDays = 7;

    std::vector<Ref<RewardUIController>> DailyRewardsUI;  // found below the object
    // After each refresh: whether a reward can be claimed, or has been since the panel was created.
    std::function<void(bool)> OnRewardChecked;
    Ref<DoubleReward> DoubleRewardRef;
    bool isDebug = false;
    Ref<LuckyLadderRewardIcon> FinalReward;
    Ref<Framework::ProgressBarView> ProgressBarView;
    Ref<MainMenuButtons> MainMenuButton;  // optional

    void ShowPanel(bool on) override;
    bool IsShow() override { return false; }
    // Opens or closes the panel.
    void OnCheckedReward(bool isRewardAvaliable);

    void InitializeDailyRewardsUI();
    void UpdateUI();
    void UpdateProgressBar();
    void CheckTimeDifference();
    // Every day is in view, so there is nothing to scroll: this only brings the layout up to date.
    void SnapToReward();

    void OnClaimButtonClick(bool isDouble);
    void OnAdComplete() { OnClaimButtonClick(true); }
    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& errorMessage);

private:
    void Init() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void SetUpDebugControls();
    Routine CountDown();

    Ref<UIDailyRewardView> m_View;
    bool readyToClaim = false;
    Ref<DailyRewards> dailyRewards;
    bool _isWatchAds = false;
    bool _isClamed = false;
    bool isShown = false;
};

}  // namespace Varnholt::Framework
