// The economy among the real menu's panels and the real game's pages.
#include <gtest/gtest.h>

#include "economy/claim/reward_base_handle.h"
#include "economy/counters/currency_ui_panel_simple.h"
#include "economy/currency/currency_reward_view.h"
#include "economy/lives/lives_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "platform/headless/scripted_services.h"
#include "shell/panels/ui_panel_component.h"
#include "shell/panels/ui_panel_manager.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

class InTheMenu : public testing::Test {
protected:
    InTheMenu() { test::WaitForHome(app); }

    void ClaimCoins() {
        RewardBaseHandle::Instance()->SetReward(RewardItem{RewardType::Coins, 5}, false);
        app.TapButton("Claim");
    }

    test::GameApp app{{.settings = R"({"startup": {"loading": {"_levelRequired": 0}}})"}};
};

TEST_F(InTheMenu, AClaimBringsBackOnlyAPanelThatWasOpen) {
    app.TapButton("Settings");
    app.Wait(1);
    const Ref<UIPanelComponent> panel = UIPanelManager::Instance()->m_LastActivePanel;
    ClaimCoins();
    EXPECT_FALSE(panel->IsOn());
    EXPECT_TRUE(UIPanelManager::HasRewardCollection());
    app.Wait(3);
    EXPECT_TRUE(panel->IsOn());

    app.TapButton("Close");
    ClaimCoins();
    app.Wait(3);
    EXPECT_FALSE(panel->IsOn());
    EXPECT_FALSE(UIPanelManager::HasRewardCollection());
}

TEST_F(InTheMenu, NoFlagIsLeftByAnInterruptedFlightNorByAClaimInTheGameScene) {
    ClaimCoins();
    ASSERT_TRUE(UIPanelManager::IsRewardFlowAnimation());
    Scenes::Load("Game");
    app.Wait(2);
    EXPECT_FALSE(UIPanelManager::IsRewardFlowAnimation());
    EXPECT_FALSE(UIPanelManager::HasRewardCollection());

    ClaimCoins();
    EXPECT_FALSE(UIPanelManager::HasRewardCollection());
}

TEST_F(InTheMenu, APurchasedOfferSendsItsCloudOfCoinsToTheCounter) {
    SceneObject& counter = Scenes::FindFirst<CurrencyUIPanelSimple>()->Object();
    const auto pictures = [] { return Scenes::FindAll<Image>().size(); };
    const size_t atRest = pictures();
    CurrencyRewardView({}, true, CurrencyType::Coins, 6, counter.Parent(), counter).OnPurchased();
    EXPECT_TRUE(app.WaitUntil([&] { return pictures() == atRest + 6; }));
    EXPECT_TRUE(app.WaitUntil([&] { return pictures() == atRest; }));
}

TEST_F(InTheMenu, AMissingLifeSchedulesOneNotification) {
    const auto& tray = static_cast<const platform::ScriptedNotifications&>(*Device().notifications);
    const size_t before = tray.scheduled.size();
    LivesSystem::TakeLife(1);
    app.Wait(2);
    EXPECT_EQ(tray.scheduled.size(), before + 1);
}

TEST_F(InTheMenu, PlayWithoutALifeOffersARefill) {
    LivesSystem::TakeLife(5);
    app.TapButton("Play");
    app.TapButton("RefillLives");
    const Json state = app.WaitForScene("Game");
    EXPECT_EQ(state["lives"], 5);
    EXPECT_EQ(state["coins"], 50);
}

}  // namespace

}  // namespace Varnholt
