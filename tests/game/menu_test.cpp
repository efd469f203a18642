// The level map, themes, variations, announcements and the settings of a level, in the real scenes.
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "economy/currency/currency_controller.h"
#include "economy/lives/lives_system.h"
#include "engine/app/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/arrow/arrow.h"
#include "game/arrow/arrow_theme.h"
#include "game/camera/camera_controller.h"
#include "game/flow/game_data.h"
#include "game/level/level_database.h"
#include "game/menu/feature_announcement_popup.h"
#include "game/menu/level_buttons.h"
#include "game/menu/map_level_behavior.h"
#include "game/menu/static_map_panel.h"
#include "game/menu/ui_main_menu_button.h"
#include "game/themes/arrow_theme_popup.h"
#include "game/variations/level_variation_popup.h"
#include "game/variations/mini_level.h"
#include "payments/purchases/iap_item.h"
#include "payments/purchases/iap_manager.h"
#include "presentation/pool/pool.h"
#include "presentation/pool/pool_manager.h"
#include "presentation/ui/ui_controller.h"
#include "shell/animation/home_ui_animator.h"
#include "shell/settings/settings_level_buttons.h"
#include "support/fixtures.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

using namespace test;

// Drives the menu and the popups around a level with real taps, and builds single components by
// hand where a whole scene would hide the detail under test. The usual path is a save at a chosen
// level, the home screen, a popup, and then the level itself, whose state is compared with the
// database or with an earlier state. Choices that must last are checked again after a Restart,
// which shows that they were stored and not just held in memory. Lives and coins are set through
// their static systems once the game is running.
constexpr int kLevelWithVariations = 12;

// The save is written before the first wait, so the home screen comes up at that level.
void StartInMenu(GameApp& app, int level) {
    SaveAtLevel(app.data, level);
    WaitForHome(app);
}

TEST(Menu, OnlyTheCurrentNodeOfTheMapStartsALevel) {
    GameApp app({.levels = FixturePath("levels")});  // so the whole map lies past the last level
    StartInMenu(app, 7);
    EXPECT_TRUE(app.HasText("LEVEL 7"));
    EXPECT_FALSE(app.HasButton("Boards"));

    const auto nodes = Scenes::FindAll<MapLevelBehavior>();
    ASSERT_EQ(nodes.size(), 5u);
    // Node 0 is the current level 7, at index 6, and is left out. The clicks on the four later
    // nodes, at indexes 7 to 10, must do nothing.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(nodes[i]->LevelIndex(), 6 + i);
        nodes[i]->OnButtonClicked();
    }
    // Gives a level that was started by mistake the time to load, so that the check of the scene
    // means something.
    app.Wait(3);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(TapIntoLevel(app, "MapLevel")["level"], 7);
}

TEST(Menu, PlayWithoutALifeLetsTheHomeScreenFinishSlidingIn) {
    GameApp app;
    StartInMenu(app, 4);
    LivesSystem::SetLives(0);
    const auto home = Scenes::FindFirst<HomeUIAnimator>();
    // Sets the slide going again, so that the tap on Play falls in the middle of it. The popup
    // that opens for want of a life must not leave the items halfway.
    home->ResetToStart();
    home->Play();
    Scenes::FindFirst<StaticMapPanel>()->OnPlayButtonClicked();
    app.TapButton("Close");
    app.Wait(1.5);
    for (const UIItem& item : home->uiItems) EXPECT_EQ(item.rect->AnchoredPosition(), item.endPosition);
}

TEST(Menu, AStaticNodeShowsItsStateWithoutPulsing) {
    TestApp app;
    for (const bool isCurrent : {true, false}) {
        Ref<MapLevelBehaviorStaticExtended> node;
        {
            // The scope ends with the inner braces, before Init is called, so the node's parts are
            // all in place by then.
            const BuildScope scope;
            SceneObject& object = SceneObject::Create("Node");
            node = object.AddComponent<MapLevelBehaviorStaticExtended>();
            node->button = object.AddComponent<Button>();
            node->levelNumber = object.AddChild("Number").AddComponent<Label>();
            node->Lock = object.AddChild("Lock").AddComponent<Image>();
            node->Green = object.AddChild("Green");
            node->Gray = object.AddChild("Gray");
        }
        // Both marks start hidden, so whichever is showing afterwards was switched on by the node
        // itself.
        node->Green->SetActive(false);
        node->Gray->SetActive(false);
        // The node is for level 3. It is the current one when the second number is 3 too, and
        // locked when that is 2.
        node->Init(3, isCurrent ? 3 : 2);
        app.Wait(0.3);
        EXPECT_EQ(node->Lock->Enabled(), !isCurrent);
        EXPECT_EQ(node->Green->ActiveSelf(), isCurrent);
        EXPECT_EQ(node->Gray->ActiveSelf(), !isCurrent);
        // A pulse would show as another scale after the 0.3 seconds above.
        EXPECT_EQ(node->Object().LocalScale(), Vec3(1));
    }
}

TEST(Menu, TheNoAdsTileGoesForGoodOnceItIsBought) {
    GameApp app;
    StartInMenu(app, 4);
    ASSERT_TRUE(app.HasButton("NoAds"));
    IAPManager::GetIAPItem(ProductKeyType::NoAds)->OnProductPurchased();
    EXPECT_FALSE(app.HasButton("NoAds"));
    // Written out before the restart, so the second run has to learn of the purchase from the
    // save.
    SaveController::Save(true, false);
    app.Restart();
    WaitForHome(app);
    EXPECT_FALSE(app.HasButton("NoAds"));
}

TEST(Menu, TheThemeIsStoredOnlyWhenConfirmedAndThePanelStartsAtIt) {
    GameApp app;
    StartInMenu(app, 4);
    // Picks a theme and closes the panel without applying it, which must leave the stored one
    // alone.
    for (const char* button : {"Theme", "Theme:White", "Close"}) app.TapButton(button);
    EXPECT_EQ(StoredArrowTheme(), ArrowColorMode::Colors);
    for (const char* button : {"Theme", "Theme:Black", "ApplyTheme"}) app.TapButton(button);
    EXPECT_EQ(Preferences::GetInt("CurrentTheme"), 2);

    app.Restart();
    WaitForHome(app);
    app.TapButton("Theme");
    // The second child of a theme's button is the mark of the chosen one. After the restart it has
    // to come from the stored value, as nothing has been tapped in this run.
    EXPECT_TRUE(Scenes::FindObject("Theme:Black")->Child(1).ActiveSelf());
    EXPECT_FALSE(Scenes::FindObject("Theme:Colors")->Child(1).ActiveSelf());
    // Applying without a new choice must keep Black, which would be lost if the panel started from
    // the first theme.
    app.TapButton("ApplyTheme");
    EXPECT_EQ(StoredArrowTheme(), ArrowColorMode::Black);
}

TEST(ArrowThemePopup, RecoloursTheLiveBoardAndStoresNothing) {
    GameApp app;
    StartAtLevel(app, 1);
    const auto popup = SceneObject::Create("Themes").AddComponent<ArrowThemePopup>();
    popup->blackArrowButton = popup->Object().AddComponent<Button>();
    // The popup is made by hand with one button, and gets a frame to start in before that button
    // is used.
    app.Step();
    popup->blackArrowButton->onClick();
    const auto arrows = Scenes::FindAll<Arrow>();
    ASSERT_FALSE(arrows.empty());
    for (const Ref<Arrow>& arrow : arrows) {
        EXPECT_EQ(arrow->Object().GetComponentInChildren<LineRenderer>()->StartColor(), Color::Black);
    }
    EXPECT_EQ(StoredArrowTheme(), ArrowColorMode::Colors);
}

TEST(Menu, APaidVariationIsBoughtOnceAndPlayed) {
    GameApp app;
    StartInMenu(app, kLevelWithVariations);
    const auto variations = GameData::Data()->levelDatabase->GetLevelVariations(kLevelWithVariations - 1);
    const LevelData& paid = *variations.back();
    // Taps the last row, which is the paid board. The row count is checked first, since the popup
    // may have been opened before and must not have added its rows twice.
    const auto choosePaid = [&] {
        app.Wait(0.6);
        const auto rows = LevelVariationPopup::Instance()->variationsContainer->Children();
        ASSERT_EQ(rows.size(), variations.size());
        app.Tap(Vec2(rows.back()->Position()));
    };

    // One coin short of the price, so the tap must neither take coins nor start the board.
    CurrencyController::Set(CurrencyType::Coins, paid.coinCost - 1);
    for (const char* button : {"Boards", "Close", "Boards"}) app.TapButton(button);
    choosePaid();
    EXPECT_TRUE(app.HasText("[Cost: 100 Coins]"));
    EXPECT_EQ(app.State()["coins"], paid.coinCost - 1);

    CurrencyController::Set(CurrencyType::Coins, paid.coinCost);
    // The refusal left the popup open, so the same row can be tapped again now that the price is
    // there.
    choosePaid();
    EXPECT_EQ(WaitForLevel(app)["board"]["arrows"].Items().size(), paid.arrowPaths.size());
    EXPECT_EQ(app.State()["coins"], 0);
    EXPECT_EQ(Preferences::GetInt("Unlocked_Variation_12_" + paid.name), 1);
    // Buying one board must not unlock the others of the same level.
    EXPECT_FALSE(LevelVariationPopup::IsVariationUnlocked(*variations[1]));

    for (const char* button : {"Settings", "Menu"}) app.TapButton(button);
    WaitForHome(app);
    app.TapButton("Boards");
    EXPECT_FALSE(app.HasText("Cost"));
    // The purse is empty by now, so the level can start only if the board counts as bought.
    choosePaid();
    EXPECT_EQ(WaitForLevel(app)["coins"], 0);
}

TEST(Menu, EachBoardOfALevelKeepsItsOwnProgress) {
    GameApp app;
    StartInMenu(app, kLevelWithVariations);
    const auto variations = GameData::Data()->levelDatabase->GetLevelVariations(kLevelWithVariations - 1);
    // Goes back to the menu by way of the settings and ends with as many lives as before, so the
    // test can leave as often as it needs to without running out.
    const auto leave = [&app] {
        for (const char* button : {"Settings", "Menu"}) app.TapButton(button);
        app.Wait(0.5);
        if (app.HasButton("ConfirmQuit")) app.TapButton("ConfirmQuit");  // only once the level has been touched
        WaitForHome(app);
        LivesSystem::AddLife();  // for the life that leaving took
    };
    const auto pickVariation = [&app] {
        app.TapButton("Boards");
        app.Wait(0.6);
        app.Tap(Vec2(LevelVariationPopup::Instance()->variationsContainer->Children()[1]->Position()));
        return WaitForLevel(app);
    };

    TapIntoLevel(app, "Play");
    // A wrong tap and three cleared arrows make both the moves and the board differ from a fresh
    // start. The variation gets two cleared arrows and no wrong tap, so progress mixed up between
    // the boards would show.
    TapWrongArrows(app, 1);
    ClearArrows(app, 3);
    const Json base = app.State();
    leave();

    const Json fresh = pickVariation();
    EXPECT_EQ(fresh["board"]["arrows"].Size(), variations.at(1)->arrowPaths.size());
    EXPECT_EQ(fresh["movesLeft"], 3) << "the whole budget";
    ClearArrows(app, 2);
    const Json variation = app.State();
    leave();

    // The first round resumes both boards within the same run, and the second does so after a
    // restart, from what was stored.
    for (int launch = 0; launch < 2; ++launch) {
        const Json resumed = TapIntoLevel(app, "Play");
        EXPECT_EQ(resumed["board"], base["board"]);
        EXPECT_EQ(resumed["movesLeft"], base["movesLeft"]);
        leave();
        const Json again = pickVariation();
        EXPECT_EQ(again["board"], variation["board"]);
        EXPECT_EQ(again["movesLeft"], variation["movesLeft"]);
        leave();
        app.Restart();
        WaitForHome(app);
    }
}

TEST(Menu, AMiniatureIsCentredAndFitsItsLongerSide) {
    TestApp app;
    const LevelData level{.width = 10, .height = 5, .arrowPaths = {{.body = {{0, 0}, {0, 1}}}, {.body = {{3, 3}}}}};
    const SceneObject& drawing = DrawMiniLevel(level, SceneObject::Create("Button"), {Sprite("menu/arrow_head"), 10});
    // The second path has a single cell and so no direction, and nothing is drawn for it.
    ASSERT_EQ(drawing.ChildCount(), 1);
    // A cell is 30 wide here. On a 10 by 5 board the middle lies at (4.5, 2), so cell (0, 0) lands
    // at (-4.5 * 30, -2 * 30) = (-135, -60). The segment to (0, 1) is centred half a cell higher,
    // at -45.
    EXPECT_EQ(drawing.Find("MiniPath/MiniHead")->AnchoredPosition(), Vec2(-135, -60));
    EXPECT_FLOAT_EQ(drawing.Find("MiniPath/MiniHead")->LocalEulerAngles().z, -80);
    EXPECT_EQ(drawing.Find("MiniPath/Segment_0")->AnchoredPosition(), Vec2(-135, -45));
    EXPECT_EQ(drawing.Find("MiniPath/Segment_0")->Size(), Vec2(33, 6));
}

TEST(Menu, SlidingButtonsNodePoolsAndTheCameraFit) {
    GameApp app;
    StartInMenu(app, 4);

    UIMainMenuButton button;
    button.rect = SceneObject::Create("Button");
    button.rect->SetAnchoredPosition({40, 7});
    button.hideStoreAdButtonsCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    button.showHideDuration = 0.2f;
    button.Init(300);
    button.Hide();
    button.Show(true);  // ignored while it slides
    app.Wait(0.3);
    // The wait is longer than the slide of 0.2 seconds. The button is at the hidden x of 300 with
    // its own y of 7 untouched, so the call to Show in the middle had no effect.
    EXPECT_EQ(button.rect->AnchoredPosition(), Vec2(300, 7));
    button.Show(true);
    // No frame passes between this and the call above, so Show(true) puts the button back at once.
    EXPECT_EQ(button.rect->AnchoredPosition(), Vec2(40, 7));

    // A copy, so that Init and Destroy work on the test's own record and not on the entry in the
    // database.
    MapLevelData look = *GameData::Data()->levelDatabase->GetMapLevelData(LevelType::Hard);
    look.Init();
    EXPECT_TRUE(PoolManager::HasPool("map_Hard"));
    EXPECT_TRUE(look.Pool()->GetPooledComponent<MapLevelBehavior>());
    look.Destroy();
    EXPECT_FALSE(PoolManager::HasPool("map_Hard"));

    // From 10 away a 90 degree view is 20 high; the level needs 28 + 12.
    Camera::Main()->SetFieldOfView(90);
    const auto fit = Camera::Main()->Object().AddComponent<CameraController>();
    fit->offset = {0, 5, 0};
    fit->Reposition({0, 0, 0}, {4, 0, 28});
    // The 40 needed is twice the 20 in view, and twice the offset of 5 gives the height of 10.
    EXPECT_NEAR(fit->Object().Position().y, 10, 1e-3);
}

// Frame by frame until the page can be left: its Continue button shows only once the rest has arrived.
void ExpectTheButtonToArriveLast(GameApp& app) {
    ASSERT_TRUE(app.WaitUntil([] { return UIController::IsDisplayed<FeatureAnnouncementPopup>(); }));
    const auto page = UIController::GetPage<FeatureAnnouncementPopup>();
    const auto hasArrived = [](const SceneObject& object) { return object.LocalScale().x >= 0.99f; };
    // Steps a single frame at a time, because a longer wait could skip the moment when the button
    // starts to grow. From the first frame in which its scale is above zero, the title, picture
    // and description must already be there.
    while (!app.HasButton("Close")) {
        app.Step();
        if (page->closeButton2->Object().LocalScale().x <= 0) continue;
        ASSERT_TRUE(hasArrived(page->titleText->Object()));
        ASSERT_TRUE(hasArrived(page->previewImage->Object()));
        ASSERT_EQ(page->descriptionText->GetColor().a, 1);
    }
    EXPECT_TRUE(hasArrived(page->closeButton2->Object()));
}

TEST(Announcements, EachGetsAPageOnceAndThenTheWinScreenShows) {
    GameApp app({.levels = FixturePath("levels")});
    StartAtLevel(app, 1);
    FeatureAnnouncementPopup::RegisterFeature({true, Sprite("icons/hammer"), "First thing"});
    // The false marks a feature that is not to be announced, so the loop below meets just the
    // first and third.
    FeatureAnnouncementPopup::RegisterFeature({false, Sprite("icons/hint"), "Quiet thing"});
    FeatureAnnouncementPopup::RegisterFeature({true, Sprite("icons/magnet"), "Second thing"});
    SolveBoard(app);

    for (const char* text : {"First thing", "Second thing"}) {
        SCOPED_TRACE(text);
        ExpectTheButtonToArriveLast(app);
        app.WaitForButton("Close");
        EXPECT_TRUE(app.HasText(text));
        // The win screen has to wait until the last announcement is closed.
        EXPECT_FALSE(app.HasButton("Next"));
        app.TapButton("Close");
        EXPECT_FALSE(app.HasButton("Close")) << "locked until the next page has faded in";
    }
    EXPECT_EQ(TapIntoLevel(app, "Next")["level"], 2);
    EXPECT_FALSE(FeatureAnnouncementPopup::HasAnnouncement());
}

TEST(LevelSettings, StopTheClockUntilTheyAreClosedEvenAcrossARefusedReplay) {
    GameApp app({.settings = R"({"game": {"GameConstrain": "Time"}})", .levels = FixturePath("levels")});
    StartAtLevel(app, 1);
    ClearArrows(app, 1);
    // Replay and Menu each bring up a question, and Close turns it down. After both, the settings
    // are still open and the clock must still be standing.
    for (const char* button : {"Settings", "Replay", "Close", "Menu", "Close"}) app.TapButton(button);
    app.Wait(30);  // longer than the level allows
    EXPECT_EQ(app.State()["panel"], "SETTING_SCREEN");
    EXPECT_FALSE(ShowsPage(app.State(), "UIGameOver"));

    app.TapButton("Close");
    // The clock runs on once the settings are closed, so the level is lost after all. This shows
    // that it was stopped and not switched off.
    WaitForPage(app, "UIGameOver", 30);
}

TEST(LevelSettings, MakeWayForTheWinScreen) {
    for (const bool isAskedToLeave : {false, true}) {
        GameApp app({.levels = FixturePath("levels")});
        StartAtLevel(app, 1);
        // Takes every arrow off the board, so the win is already on its way when the settings
        // open.
        ClearArrows(app, static_cast<int>(app.State()["board"]["arrows"].Items().size()));
        app.Do("tap-button Settings");
        ASSERT_EQ(app.State()["panel"], "SETTING_SCREEN");
        // In the second round the way to the menu is tried as well, which must not hold up the win
        // screen or cost a life.
        if (isAskedToLeave) Scenes::FindFirst<SettingsMenuButton>()->OnClick();

        EXPECT_EQ(TapIntoLevel(app, "Next")["lives"], 5);
    }
}

TEST(LevelSettings, TheMenuButtonLeavesForALife) {
    GameApp app;
    StartAtLevel(app, 1);
    const auto button = SceneObject::Create("To Menu").AddComponent<Button>();
    button->Object().AddComponent<MenuButton>();
    // The level is untouched, so the button leaves without a question, and one of the 5 lives goes
    // with it.
    button->onClick();
    EXPECT_EQ(app.WaitForScene("Menu")["lives"], 4);
}

}  // namespace
}  // namespace Varnholt
