/*
 * Ties the reward ladder to its panel. OnEnable subscribes to the ladder's events, OnStart fills
 * the day cells, and OnInitialize does the first refresh, opens or closes the panel and starts the
 * frame loop. From then on CheckTimeDifference decides in each frame whether to rewrite the
 * waiting text or to call UpdateUI. A claim passes through the ladder, whose onClaimPrize event
 * leads to OnClaimPrize, where the items are handed over. The flag readyToClaim links these paths:
 * it is set from availableReward in UpdateUI and holds the countdown still while a claim is open.
 */
#include "economy/daily/ui_daily_reward_controller.h"

#include "core/views/progress_bar_view.h"
#include "economy/claim/double_reward.h"
#include "economy/claim/reward_base_handle.h"
#include "economy/daily/daily_rewards.h"
#include "economy/daily/reward_ui_controller.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "services/notifications/notification_manager.h"
#include "shell/features/main_menu_buttons.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt::Framework {
namespace {

// With lastReward 3 and availableReward 4, days 1 to 3 are claimed, 4 is available and 5 to 7 are
// locked. The available day is tested first because it is also above lastReward. An
// availableReward of 0 means that nothing is due and matches no day counted from 1.
RewardUIController::DailyRewardState StateOf(int day, const DailyRewards& ladder) {
    using enum RewardUIController::DailyRewardState;
    if (day == ladder.availableReward) return UNCLAIMED_AVAILABLE;
    return ladder.lastReward < day ? UNCLAIMED_UNAVAILABLE : CLAIMED;
}

}  // namespace

// The panel is told to close at every start with nothing to claim, which must not replay the home screen's entrance.
void UIDailyRewardController::ShowPanel(bool on) {
    if (std::exchange(isShown, on) != on) Behaviour::ShowPanel(on);
}

void UIDailyRewardController::OnCheckedReward(bool isRewardAvaliable) {
    if (isRewardAvaliable && isShown) return;  // it would be queued to open a second time
    UIPanelManager::Request(Panel::REWARDED_SCREEN, isRewardAvaliable);
}

void UIDailyRewardController::InitializeDailyRewardsUI() {
    if (dailyRewards->CurrentRewardSet.empty()) {
        Log::Info("CurrentRewardSet is null ");
        dailyRewards->SetCurrentRewardSet();
    }
    // Stops at the shorter list, so neither a missing cell nor a missing set is indexed.
    const size_t days = std::min(dailyRewards->CurrentRewardSet.size(), DailyRewardsUI.size());
    for (size_t i = 0; i < days; ++i) {
        RewardUIController& view = *DailyRewardsUI[i];
        view.Day = static_cast<int>(i) + 1;
        view.SetImages(dailyRewards->CurrentRewardSet[i].items);
        view.Initialize();
    }
    FinalReward->SetData(dailyRewards->GetFinalReward());
}

void UIDailyRewardController::UpdateUI() {
    // Has to come first: the states and readyToClaim below are read from what the ladder holds
    // after this check.
    dailyRewards->CheckRewards();
    for (const Ref<RewardUIController>& view : DailyRewardsUI) {
        view->State = StateOf(view->Day, *dailyRewards);
        view->Refresh();
    }

    readyToClaim = dailyRewards->availableReward > 0;
    m_View->ButtonClaim->Object().SetActive(readyToClaim);
    m_View->ButtonClose->Object().SetActive(!readyToClaim);
    DoubleRewardRef->Object().SetActive(false);
    if (MainMenuButton) MainMenuButton->RefreshCircle(readyToClaim, "");
    if (OnRewardChecked) OnRewardChecked(readyToClaim || _isClamed);
    // When nothing is due, the text is left to CheckTimeDifference, which writes the waiting time.
    if (readyToClaim) {
        SnapToReward();
        m_View->TextTimeDue->SetText("You can claim your reward!");
    }
    UpdateProgressBar();
}

void UIDailyRewardController::UpdateProgressBar() {
    ProgressBarView->Init(kDays);
    ProgressBarView->Value(static_cast<float>(dailyRewards->GetRemainingDays()));
}

void UIDailyRewardController::CheckTimeDifference() {
    // UpdateUI takes readyToClaim back if nothing is due any more, and the same call then goes on
    // to show the countdown.
    if (readyToClaim && dailyRewards->availableReward == 0) UpdateUI();  // the clock has been turned back
    if (readyToClaim) return;
    const TimeSpan wait = dailyRewards->GetTimeDifference();
    // The wait is over, so the refresh looks for a new reward; if it finds one, readyToClaim ends
    // the countdown from the next call on.
    if (wait <= TimeSpan::Zero()) return UpdateUI();
    m_View->TextTimeDue->SetText(
        fmt::format("Come back in {0} for your next reward", DailyRewards::GetFormattedTime(wait)));
}

void UIDailyRewardController::SnapToReward() {
    Layout::ForceUpdate();
}

void UIDailyRewardController::OnClaimButtonClick(bool isDouble) {
    readyToClaim = false;
    // Set before ClaimPrize, because OnClaimPrize passes it on with the items and then clears it
    // for the next claim.
    _isWatchAds = isDouble;
    dailyRewards->ClaimPrize();
    UpdateUI();
}

void UIDailyRewardController::OnClaimPrize(int day) {
    // Days count from 1 and the list from 0, so day 7 reads index 6 and gets the final reward on
    // top.
    std::vector<RewardItem> items = dailyRewards->GetRewardList(day - 1);
    if (day == kDays) items.push_back(dailyRewards->GetFinalReward());
    if (const auto notifications = NotificationManager::Instance()) notifications->Trigger("DailyReward");
    RewardBaseHandle::Instance()->SetReward(items, _isWatchAds);
    _isWatchAds = false;
    _isClamed = true;
    Log::Info("You claim the price  is double False");
}

void UIDailyRewardController::OnInitialize(bool error, const std::string& /*errorMessage*/) {
    // The player can still open the panel from its tile, and needs a way out.
    if (error) return m_View->ButtonClose->Object().SetActive(true);
    // Sets readyToClaim, which the next line needs to decide between opening and closing.
    UpdateUI();
    OnCheckedReward(dailyRewards->keepOpen || readyToClaim);
    CheckTimeDifference();
    StartRoutine(CountDown());
}

void UIDailyRewardController::Init() {
    m_View = Template;
    dailyRewards = GetComponent<DailyRewards>();
    DailyRewardsUI = Object().GetComponentsInChildren<RewardUIController>(true);
    if (MainMenuButton) MainMenuButton->AssgineAction([this] { OpenCurrentPanel(); });
}

void UIDailyRewardController::OnEnable() {
    dailyRewards->onClaimPrize.Add(this, &UIDailyRewardController::OnClaimPrize);
    dailyRewards->onInitialize.Add(this, &UIDailyRewardController::OnInitialize);
}

void UIDailyRewardController::OnStart() {
    InitializeDailyRewardsUI();
    // The ad may end after the panel is gone, so the callback keeps a Ref and tests it before use.
    DoubleRewardRef->OnActionAdComplete = [self = Ref(this)] {
        if (self) self->OnAdComplete();
    };
    // Hidden until the ladder has reported: UpdateUI shows it when there is nothing to claim, and
    // OnInitialize shows it after an error.
    m_View->ButtonClose->Object().SetActive(false);
    m_View->ButtonClaim->onClick.Add(this, [this] { OnClaimButtonClick(false); });
    SetUpDebugControls();
}

void UIDailyRewardController::OnDisable() {
    // The ladder is null until Init has found it, and then there is nothing to unsubscribe.
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.RemoveAll(this);
    dailyRewards->onInitialize.RemoveAll(this);
}

void UIDailyRewardController::SetUpDebugControls() {
    if (m_View->panelDebug) m_View->panelDebug->SetActive(isDebug);
    const auto wire = [this](const Ref<Button>& button, Action action) {
        if (button) button->onClick.Add(this, std::move(action));
    };
    // Moves the ladder's debug time ahead and refreshes at once, even while readyToClaim keeps
    // CheckTimeDifference idle.
    const auto advance = [this](TimeSpan span) {
        dailyRewards->debugTime += span;
        UpdateUI();
    };
    wire(m_View->buttonAdvanceDay, [advance] { advance(TimeSpan::FromDays(1)); });
    wire(m_View->buttonAdvanceHour, [advance] { advance(TimeSpan::FromHours(1)); });
    wire(m_View->buttonReset, [this] {
        dailyRewards->Reset();
        readyToClaim = false;  // the countdown then finds the first day due
    });
    wire(m_View->buttonReloadScene, [] { Scenes::Load(Scenes::ActiveName()); });
}

Routine UIDailyRewardController::CountDown() {
    while (true) {
        co_await NextFrame();
        // The clock moves before the check, so that the text and the end of the wait go by this
        // frame's time.
        dailyRewards->TickTime();
        // A computer may sleep without pausing the game, and frames don't add up to that time.
        if (!dailyRewards->useCloudClock) dailyRewards->RefreshTime();
        CheckTimeDifference();
    }
}

}  // namespace Varnholt::Framework
