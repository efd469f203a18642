// The panel host, its queue and the pacing of offers, on bare panels.
#include <gmock/gmock.h>

#include "core/events/game_controller_events.h"
#include "economy/shell_links.h"
#include "engine/app/preferences.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "scenes/panels/panel_frame.h"
#include "shell/bar/bottom_buttons_controller.h"
#include "shell/bar/toggle_extended.h"
#include "shell/bar/ui_cart_controller.h"
#include "shell/panels/ui_panel_manager.h"
#include "shell/panels/ui_panel_offer_system.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;

// Always willing to show, so a refusal in these tests comes from the manager or the offer pacing.
class PlainController final : public Behaviour<UISaleView> {
public:
    bool IsShow() override { return true; }
};

class Panels : public testing::Test {
protected:
    using Builder = std::function<void(SceneObject& panels)>;

    // The old canvas goes at once, before the new one is made, so two hosts never exist side by
    // side. The manager handle is fetched anew, since the previous one belonged to the destroyed
    // canvas.
    void Build(const Builder& addPanels) {
        if (canvas) canvas->DestroyNow();
        const BuildScope scope;
        canvas = kit::RootCanvas("Canvas");
        BuildPanelHost(*canvas, addPanels);
        manager = canvas->GetComponentInChildren<UIPanelManager>();
    }

    static Ref<PlainController> Add(SceneObject& panels, Panel type) {
        return BuildPanelFrame(panels, type, "Panel", {600, 600}).AddController<PlainController>();
    }

    void BuildPlain(std::vector<Panel> types, bool areOffers = false) {
        Build([&](SceneObject& panels) {
            for (const Panel type : types) Add(panels, type)->IsOfferScreen = areOffers;
        });
    }

    // Once the animations are over.
    std::vector<Panel> Visible() {
        // Waiting here means that each call moves time on, which the timing of the offer tests
        // includes. A panel counts as visible when it blocks raycasts, whatever its alpha, and the
        // result follows the manager's list rather than the order of opening.
        app.Wait(0.5);
        std::vector<Panel> visible;
        for (const auto& panel : manager->PanelList()) {
            if (panel->CanvasGroup->BlocksRaycasts()) visible.push_back(panel->panelType);
        }
        return visible;
    }

    // Goes through the panel the manager last activated, so one must have been opened before this
    // is called.
    void PressClose() { manager->m_LastActivePanel->CurrentUIBaseController->_closeButton->OnPointerClick({}); }

    test::TestApp app;
    Ref<SceneObject> canvas;
    Ref<UIPanelManager> manager;
};

TEST_F(Panels, OpenOneAtATimeInTheOrderAskedFor) {
    using enum Panel;
    BuildPlain({CART_SCREEN, SETTING_SCREEN, Theme});
    std::vector<bool> screenEvents;
    GameControllerEvents::OnScreenOpen.AddListener(manager, [&](bool isOpen) { screenEvents.push_back(isOpen); });

    // ICE_LAND was not built and is ignored. The cart opens, the next two wait in line, and the
    // repeated SETTING_SCREEN must not be queued a second time.
    for (const Panel type : {ICE_LAND, CART_SCREEN, Theme, SETTING_SCREEN, SETTING_SCREEN}) manager->Show(type, true);
    EXPECT_TRUE(manager->IsPanelOpened());
    manager->Show(Theme, false);  // leaves the queue
    EXPECT_THAT(Visible(), ElementsAre(CART_SCREEN));

    PressClose();
    EXPECT_EQ(manager->GetPanelFromType(CART_SCREEN)->CanvasGroup->Alpha(), 1) << "it fades rather than vanishes";
    EXPECT_THAT(Visible(), ElementsAre(SETTING_SCREEN));
    app.Tap({20, 20});  // the background
    EXPECT_THAT(Visible(), ElementsAre());
    EXPECT_FALSE(manager->IsPanelOpened());
    // There are two true values for the two panels that really opened; the queued, repeated and
    // unknown requests add none.
    EXPECT_THAT(screenEvents, ElementsAre(true, false, false, true, false));

    // Reopened while it is still fading, with its close button unlocked again.
    manager->Show(Theme, true);
    PressClose();
    manager->Show(Theme, true);
    EXPECT_THAT(Visible(), ElementsAre(Theme));
    PressClose();
    EXPECT_THAT(Visible(), ElementsAre());
}

class ModelController final : public Behaviour<UISaleView, UISlotMechanismView> {
public:
    // Filled by Init, which can run before the model is there. Code in an Init like this has to
    // cope with an empty Model and with being called twice.
    std::vector<bool> hadModel;  // at each Init

    // Refuses to show, yet the panel is visible below: the starting panel opens regardless of this
    // answer.
    bool IsShow() override { return false; }

private:
    void Init() override { hadModel.push_back(Template && Model); }
};

TEST_F(Panels, AControllerWithAModelIsSetUpAgainOnceItHasIt) {
    Ref<ModelController> controller;
    Build([&](SceneObject& panels) {
        const PanelFrame frame = BuildPanelFrame(panels, Panel::HOME, "Panel", {600, 600});
        frame.object->AddComponent<UISaleView>();
        frame.object->AddComponent<UISlotMechanismView>();
        controller = frame.AddController<ModelController>();
    });
    EXPECT_THAT(controller->hadModel, ElementsAre(false, true));
    EXPECT_THAT(Visible(), ElementsAre(Panel::HOME)) << "it is the starting panel";
}

TEST_F(Panels, RewardsHoldPanelsBack) {
    using enum Panel;
    BuildPlain({CART_SCREEN, Theme});
    manager->StartOfferQueue();  // now, since it opens whatever is waiting
    // Both are needed for the hold: the manager is told to wait for rewards, and the reward flow
    // is reported as playing. The two requests are then kept until the flow ends.
    manager->IsWaitRewardFlow = true;
    ShellLinks::SetRewardFlowPlaying(true);
    manager->Show(CART_SCREEN, true);
    manager->Show(Theme, true);
    EXPECT_THAT(Visible(), ElementsAre());
    ShellLinks::SetRewardFlowPlaying(false);
    EXPECT_THAT(Visible(), ElementsAre(CART_SCREEN)) << "still one at a time once the rewards have landed";

    manager->Show(Theme, true);
    // A collection hides even a panel that is already open. It returns the action that ends it,
    // and calling that brings the cart back while Theme keeps waiting.
    const Action endCollection = ShellLinks::BeginRewardCollection();
    EXPECT_THAT(Visible(), ElementsAre());
    endCollection();
    EXPECT_THAT(Visible(), ElementsAre(CART_SCREEN));

    // With a collection still to come, closing the cart must not let the waiting Theme through.
    UIPanelManager::SetHasRewardCollection(true);
    PressClose();
    EXPECT_THAT(Visible(), ElementsAre());
    // Begins a collection and ends it in the same statement, to see what is restored when nothing
    // was open.
    ShellLinks::BeginRewardCollection()();
    EXPECT_THAT(Visible(), ElementsAre()) << "a closed panel does not come back after a claim";
    // The cart is already closed, but this hide request is what moves the queue on, and Theme
    // finally opens.
    manager->Show(CART_SCREEN, false);
    EXPECT_THAT(Visible(), ElementsAre(Theme));

    manager->Show(Theme, false);
    ShellLinks::SetRewardFlowPlaying(true);
    manager->Show(CART_SCREEN, true);
    manager->Show(CART_SCREEN, false);
    ShellLinks::SetRewardFlowPlaying(false);
    EXPECT_THAT(Visible(), ElementsAre()) << "a panel hidden while it waits does not open afterwards";
}

TEST_F(Panels, TheCartAndTheHomeToggleLeaveTheManagerFree) {
    using enum Panel;
    Ref<UICartView> cart;
    Ref<BottomButtonsControllerBottomButtonsView> bar;
    Ref<Button> plus;
    Ref<SceneObject> cartMark;
    Build([&](SceneObject& panels) {
        Add(panels, REMOVE_AD_SCREEN);
        const PanelFrame frame = BuildPanelFrame(panels, CART_SCREEN, "Cart", {600, 600});
        frame.panel->IsAnimationApplied = false;
        cart = frame.object->AddComponent<UICartView>();
        cart->CrossBtn = frame.closeButton;
        cart->BackgroundBtn = frame.object->Find("Background")->GetComponent<Button>();
        frame.object->AddComponent<UICartController>();

        bar = panels.AddChild("Bar").AddComponent<BottomButtonsControllerBottomButtonsView>();
        // The loop takes the addresses of the view's toggle fields and fills them in place. They
        // are set before the controller is added to the same object.
        for (Ref<Toggle>* toggle : {&bar->CartToggle, &bar->HomeToggle, &bar->AdsToggle}) {
            *toggle = panels.AddChild("Toggle").AddComponent<Toggle>();
        }
        bar->Object().AddComponent<BottomButtonsControllerController>();
        cartMark = panels.AddChild("Mark");
        bar->CartToggle->Object().AddComponent<ToggleExtended>()->checkmarkObject = cartMark;
        plus = panels.AddChild("Plus").AddComponent<Button>();
        plus->Object().AddComponent<UICartPlusButtonView>();
        plus->Object().AddComponent<UICartPlusButtonController>();
    });
    EXPECT_FALSE(cartMark->ActiveSelf());
    bar->CartToggle->SetIsOn(true);
    EXPECT_TRUE(cartMark->ActiveSelf());
    // Asked for while the cart is open, so it has to wait. It appears after the cross is clicked,
    // which shows that the cart's own button tells the manager about the closing.
    bar->AdsToggle->SetIsOn(true);
    EXPECT_THAT(Visible(), ElementsAre(CART_SCREEN));
    cart->CrossBtn->onClick();
    EXPECT_THAT(Visible(), ElementsAre(REMOVE_AD_SCREEN));

    bar->HomeToggle->SetIsOn(true);
    EXPECT_THAT(Visible(), ElementsAre());
    EXPECT_FALSE(manager->IsPanelOpened());
    // The cart opens at once only if the home toggle really left the manager free; otherwise this
    // request would stay in the queue.
    plus->onClick();
    EXPECT_THAT(Visible(), ElementsAre(CART_SCREEN));
}

TEST_F(Panels, AnOutsidePanelRegistersAtASceneLoadAndReportsItsClosing) {
    using enum Panel;
    Ref<UIPanelComponent> outside;
    Scenes::Register("Host", [&] {
        BuildPlain({Theme});
        // This panel sits on a second canvas, outside the manager's own hierarchy, and is marked
        // as such. Loading the scene is what makes it known to the manager.
        outside = Add(kit::RootCanvas("Elsewhere"), NO_COIN_SCREEN)->GetComponent<UIPanelComponent>();
        outside->IsOutSideManager = true;
        outside->IsAnimationApplied = false;
    });
    Scenes::Load("Host");
    app.Step();

    manager->Show(NO_COIN_SCREEN, true);
    manager->Show(Theme, true);
    EXPECT_THAT(Visible(), ElementsAre(NO_COIN_SCREEN));
    // Hidden directly rather than through the manager. Theme can open only if the panel itself
    // reports that it has closed.
    outside->Hide();
    EXPECT_THAT(Visible(), ElementsAre(Theme));
}

TEST_F(Panels, TwoOffersOpenByThemselvesOnceInARun) {
    const std::vector offers{Panel::SALE_SEASON, Panel::SALE_WELCOME, Panel::SALE_WEEKEND};
    BuildPlain(offers);
    manager->StartOfferQueue();
    EXPECT_FALSE(manager->IsPanelOpened()) << "none of them is an offer";

    // Begins a new run, because offers open by themselves once per run and the queue has already
    // been started in this one.
    app.Restart();
    BuildPlain(offers, true);
    // Nothing may open within 2.9 s. Visible() adds another 0.5 s, so the first offer has to
    // appear before 3.4 s.
    app.Wait(2.9);
    EXPECT_FALSE(manager->IsPanelOpened());
    const std::vector<Panel> first = Visible();
    EXPECT_EQ(UIPanelOfferSystem::Save().todayOpenCount, 1);
    PressClose();
    const std::vector<Panel> second = Visible();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first, second);
    PressClose();
    // Three offers qualify, but after two have been shown the third stays closed.
    EXPECT_THAT(Visible(), ElementsAre());

    // A rebuilt host in the same run must not start offering again, even after four seconds.
    BuildPlain(offers, true);
    app.Wait(4);
    EXPECT_FALSE(manager->IsPanelOpened());
    manager->Show(offers[0], true);
    EXPECT_EQ(UIPanelOfferSystem::Save().todayOpenCount, 2) << "what the player opens is not counted";
}

TEST_F(Panels, OffersArePacedByTheDayOrByTheGap) {
    Ref<PlainController> daily;
    Ref<PlainController> gated;
    Build([&](SceneObject& panels) {
        daily = Add(panels, Panel::SALE_SEASON);
        daily->OpenMode = PanelOpenMode::DailyLimited;
        gated = Add(panels, Panel::SALE_WELCOME);
        gated->OpenMode = PanelOpenMode::TimeGated;
        daily->IsOfferScreen = gated->IsOfferScreen = true;
    });
    // Building the host has already written a fresh save. The test clock stands at noon, which the
    // half-day jump further down relies on, and the empty last opening lets the gated offer show.
    EXPECT_EQ(Preferences::GetString(UIPanelOfferSystem::KEY),
              R"({"lastResetUtc":"2026-03-05T12:00:00.0000000Z","todayOpenCount":0,"lastOpenTimeUtc":""})");
    EXPECT_TRUE(gated->CanShow());

    UIPanelOfferSystem::MarkOpened();
    // The gap is 30 minutes: 29.5 minutes are too few, and the next 30 seconds complete it. The
    // daily offer does not care about the gap and still has one opening left.
    app.SkipClock(29.5 * 60);
    EXPECT_FALSE(gated->CanShow());
    app.SkipClock(30);
    EXPECT_TRUE(gated->CanShow());
    EXPECT_TRUE(daily->CanShow());

    UIPanelOfferSystem::MarkOpened();
    // Loading on the same day keeps the count, so after two openings the daily offer is used up.
    UIPanelOfferSystem::Load();
    EXPECT_FALSE(daily->CanShow());
    // Noon plus half an hour plus 12 hours is past midnight, yet the count stays until Load
    // compares the days.
    app.SkipClock(12 * 3600);
    EXPECT_FALSE(daily->CanShow()) << "the day turns only when a manager starts";
    UIPanelOfferSystem::Load();
    EXPECT_TRUE(daily->CanShow());

    // The samples are broken JSON, JSON of the wrong kind, and an object whose times cannot be
    // read. In the last one the count of 9 is above the daily limit, so it must be dropped along
    // with the unreadable reset time.
    for (const char* damaged : {"{", "[1]", R"({"lastResetUtc":"soon","todayOpenCount":9,"lastOpenTimeUtc":"x"})"}) {
        Preferences::SetString(UIPanelOfferSystem::KEY, damaged);
        UIPanelOfferSystem::Load();
        EXPECT_TRUE(daily->CanShow() && gated->CanShow()) << damaged;
    }
}

}  // namespace
}  // namespace Varnholt
