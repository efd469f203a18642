// The economy among the real menu's panels and the real game's pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/claim/reward_base_handle.h"
#include "economy/counters/currency_ui_panel_simple.h"
#include "economy/currency/currency_reward_view.h"
#include "economy/daily/ui_daily_reward_controller.h"
#include "economy/lives/lives_indicator.h"
#include "economy/lives/lives_system.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/headless/scripted_services.h"
#include "presentation/ui/ui_controller.h"
#include "shell/panels/ui_panel_component.h"
#include "shell/panels/ui_panel_manager.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

// Each test begins at the home screen, since the constructor waits for it before the body runs.
class InTheMenu : public testing::Test {
protected:
    InTheMenu() { test::WaitForHome(app); }

    // Offers five coins through the claim popup and taps its button. It returns with the claim's
    // flight just begun, so a caller that wants the end of it has to wait.
    void ClaimCoins() {
        RewardBaseHandle::Instance()->SetReward(RewardItem{RewardType::Coins, 5}, false);
        app.TapButton("Claim");
    }

    test::GameApp app{{.settings = R"({"startup": {"loading": {"_levelRequired": 0}}})"}};
};

// A claim puts away the panel that was open and brings it back once the reward has flown. The
// second half closes the panel first, and the same claim must then leave it closed, with no
// collection flag behind.
TEST_F(InTheMenu, AClaimBringsBackOnlyAPanelThatWasOpen) {
    app.TapButton("Settings");
    app.Wait(1);
    // Taken before the claim, while Settings is still the active panel; the checks below follow
    // this one panel throughout.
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

// The scene is changed while the flight is still under way, so the flight never reaches its own
// end and the flags have to be dropped by other means. The last claim is made in the Game scene,
// where it must not raise the collection flag at all.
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
    // The cloud is recognised by the number of images alone: six more than at rest while all the
    // coins are out, then back to the old number once they have gone. Other images that come or go
    // meanwhile would upset the count.
    const size_t atRest = pictures();
    CurrencyRewardView({}, true, CurrencyType::Coins, 6, counter.Parent(), counter).OnPurchased();
    EXPECT_TRUE(app.WaitUntil([&] { return pictures() == atRest + 6; }));
    EXPECT_TRUE(app.WaitUntil([&] { return pictures() == atRest; }));
}

TEST_F(InTheMenu, AMissingLifeSchedulesOneNotification) {
    const auto& tray = static_cast<const platform::ScriptedNotifications&>(*Device().notifications);
    // Counted before the life is taken, so notifications scheduled during the start do not matter.
    const size_t before = tray.scheduled.size();
    LivesSystem::TakeLife(1);
    app.Wait(2);
    EXPECT_EQ(tray.scheduled.size(), before + 1);
}

TEST_F(InTheMenu, PlayWithoutALifeOffersARefill) {
    // Five is the full count, so Play finds no life and offers the refill. One tap on it both
    // restores the lives and leads on to the Game scene, where the state is read.
    LivesSystem::TakeLife(5);
    app.TapButton("Play");
    app.TapButton("RefillLives");
    const Json state = app.WaitForScene("Game");
    EXPECT_EQ(state["lives"], 5);
    EXPECT_EQ(state["coins"], 50);
}

// The HUD's lives follow the service, and the panel behind their plus stops the level's time while it is open.
TEST(InTheGame, TheHudShowsTheLivesAndTheirPanelPausesTheLevel) {
    test::GameApp app;
    test::StartAtLevel(app, 12);
    EXPECT_TRUE(app.HasText("FULL!"));
    EXPECT_FALSE(app.HasButton("AddLives"));

    LivesSystem::TakeLife(2);
    app.Do("wait 0.5");
    EXPECT_EQ(Scenes::FindFirst<LivesIndicator>()->livesCountText->Text(), "3");
    // The countdown began at 20:00 when the lives were taken, and half a second later 19:59 shows.
    EXPECT_TRUE(app.HasText("19:59"));
    app.TapButton("AddLives");
    app.WaitForButton("RefillLives");
    app.Do("wait 0.5");
    // The scale stops the level's time but not the waits of this test, which go on while the panel
    // is open.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(UIController::Current()->IsPausePopupOpened());

    app.TapButton("Close");
    app.Do("wait 0.5");
    EXPECT_EQ(Time::Scale(), 1);
    app.TapButton("AddLives");
    // A purchase closes the panel by itself: nothing taps Close here, yet time must run again.
    app.TapButton("RefillLives");
    app.Do("wait 0.5");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(app.HasText("FULL!"));
    EXPECT_FALSE(app.HasButton("AddLives"));
}

// The icons of the flights under way: each flight gathers its own under one object.
std::vector<const SceneObject*> FlyingIcons() {
    std::vector<const SceneObject*> icons;
    // Held in a std::function so that the lambda can call itself by name.
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        for (const SceneObject* child : object.Children()) {
            if (child->Name() == "Fake Target") {
                // The children are the icons; the walk stops here and does not go down into them.
                icons.insert(icons.end(), child->Children().begin(), child->Children().end());
            } else {
                visit(*child);
            }
        }
    };
    for (const SceneObject* root : Scenes::Roots()) visit(*root);
    return icons;
}

// The coins of a level's end fly into the menu, where the daily panel would open by itself over them: it waits until
// they have landed, and none of them leaves the screen or flies under a panel's dimmer.
TEST(LevelEndFlights, HoldBackThePanelThatOpensByItselfAndStayOnTheScreen) {
    test::GameApp app;
    test::StartAtLevel(app, 12);
    std::filesystem::remove(app.data.PathOf(test::kDailyRecordFile));  // the daily reward is due once the menu is reached
    test::SolveBoard(app);
    test::TapIntoLevel(app, "Next");
    app.TapButton("Settings");
    app.TapButton("Menu");
    ASSERT_TRUE(app.WaitUntil([] { return Scenes::ActiveName() == "Menu"; }));

    // Counts the frames that showed icons. Without it the loop would end on its first frame,
    // before the flight has started, and the checks inside would have tested nothing.
    int framesInFlight = 0;
    bool hasLanded = false;
    const Rect screen{{0, 0}, Screen::Size()};
    // Gives up after 480 steps; `hasLanded` then stays false and fails the check below.
    for (int frame = 0; frame < 60 * 8 && !hasLanded; ++frame) {
        app.Step();
        const std::vector<const SceneObject*> icons = FlyingIcons();
        for (const SceneObject* icon : icons) {
            const Vec2 at(icon->Position().x, icon->Position().y);
            EXPECT_TRUE(screen.Contains(at)) << "frame " << frame << " at " << at.x << ", " << at.y;
        }
        // Fetched anew in each frame and tested for null, as the loop does not rely on a manager
        // being there.
        const Ref<UIPanelManager> panels = UIPanelManager::Instance();
        const bool flying = !icons.empty();
        if (flying) {
            ++framesInFlight;
            EXPECT_FALSE(panels && panels->IsPanelOpened()) << "frame " << frame;
        }
        // An empty screen is not enough: the flow's own flag must be down too, which covers a gap
        // between two flights.
        hasLanded = framesInFlight > 0 && !flying && !UIPanelManager::IsRewardFlowAnimation();
    }
    EXPECT_TRUE(hasLanded);
    // The other half of the rule: the panel was held back, not lost, and has to open without a
    // tap.
    EXPECT_TRUE(app.WaitUntil([] {
        const Ref<UIPanelManager> panels = UIPanelManager::Instance();
        return panels && panels->IsPanelOpened() && panels->CurrentPanel() == Panel::REWARDED_SCREEN;
    }));
}

}  // namespace

}  // namespace Varnholt
