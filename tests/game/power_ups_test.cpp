// The power-ups in the real Game scene: what each does to the board, the clock and the stock, and how they are sold.
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "core/timers/gameplay_timer.h"
#include "economy/claim/reward_handle.h"
#include "economy/claim/ui_rewards_confirmation.h"
#include "economy/currency/currency_controller.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ad_rewards/watch_ads_manager.h"
#include "game/arrow/arrow.h"
#include "game/board/grid_manager.h"
#include "game/feedback/combo_feedback_extension.h"
#include "game/flow/game_controller.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"
#include "game/powerups/bar/pu_ui_purchase_panel.h"
#include "game/powerups/behaviors/one_shot_animation.h"
#include "game/powerups/behaviors/pu_freeze_visuals_behavior.h"
#include "game/powerups/behaviors/pu_magnet_behavior.h"
#include "game/powerups/pu_behavior.h"
#include "game/powerups/pu_controller.h"
#include "game/powerups/pu_reward.h"
#include "game/powerups/pu_reward_view.h"
#include "game/waves/wave_animation_utility_3d.h"
#include "presentation/ui/ui_controller.h"
#include "support/fixtures.h"
#include "support/heard.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

using namespace test;
using testing::Contains;
using testing::HasSubstr;

// On the fixture's only board.
constexpr int kArrows = 7;
// The first can leave at once; the second is blocked, so a plain tap makes it bounce.
constexpr GridCell kFreeHead{5, 4};
constexpr GridCell kBlockedHead{2, 2};

// A level high enough for the tested buttons to work; at level 6 the hammer is still locked.
constexpr int kAllUnlocked = 10;

class PowerUps : public testing::Test {
protected:
    // Call this before any helper, since it creates the app. The condition decides which of clock,
    // moves or stars the level has, and powerUps is pasted in as raw JSON, so it must be a
    // complete object. Doubled braces are how fmt writes a single one.
    void Start(std::string_view condition = "Star", int level = kAllUnlocked, std::string_view powerUps = "{}") {
        app.emplace(TestOptions{
            .settings = fmt::format(R"({{"game": {{"GameConstrain": "{}"}}, "powerUps": {}}})", condition, powerUps),
            .levels = FixturePath("levels"),
        });
        StartAtLevel(*app, level);
    }

    void Press(PUType type) { app->Do("tap-button PU:" + EnumName(type)); }
    void TapCell(GridCell cell) { app->Do(fmt::format("tap-cell {} {}", cell.x, cell.y)); }
    static int Stock(PUType type) { return PUController::GetPUAmount(type); }
    static int ArrowsLeft() { return static_cast<int>(GridManager::Instance()->GetAllArrows().size()); }
    static bool IsBusy(PUType type) { return PUController::GetPowerUpBehavior(type)->IsBusy(); }
    static float TimeLeft() { return LevelController::GameplayTimer()->CurrentTime(); }

    // Measures by playing on for a tenth of a second, so each call also uses up game time; allow
    // for that wherever a test counts seconds.
    bool ClockRuns() {
        const float before = TimeLeft();
        app->Wait(0.1);
        return TimeLeft() < before;
    }

    static bool IsFrosty() {
        return Scenes::FindFirst<PUFreezeVisualsBehavior>()->overlayImage->Object().ActiveInHierarchy();
    }

    // Counts enabled renderers, not existing ones, so a line that is switched off but kept under
    // its arrow counts as none.
    static int PreviewLines() {
        int count = 0;
        for (const Ref<Renderer>& line : GridManager::Instance()->gridRoot->GetComponentsInChildren<Renderer>()) {
            count += line->Enabled() && line->Object().Name() == "PreviewLine";
        }
        return count;
    }

    // Optional because each test picks its own settings, and the app can't be built until they are
    // known.
    std::optional<GameApp> app;
};

TEST_F(PowerUps, ALockedButtonIsDeadUntilItsLevelIsAnnouncedAndReached) {
    Start("Star", 6);
    EXPECT_FALSE(app->HasButton("PU:FreezeTimer")) << "there is no clock to freeze";
    EXPECT_TRUE(app->HasText("LEVEL 7"));
    Press(PUType::Hammer);
    EXPECT_FALSE(PUController::SelectedPU());

    // Ends level 6 directly, without clearing its board. The announcement must come before the
    // completion page, and after Next the game is in level 7, where the same press selects the
    // hammer.
    GameController::GameComplete();
    WaitForPage(*app, "FeatureAnnouncementPopup");
    app->WaitForButton("Close");
    EXPECT_TRUE(app->HasText("The hammer smashes"));
    EXPECT_FALSE(app->HasButton("Next")) << "the completion page waits its turn";
    app->TapButton("Close");
    TapIntoLevel(*app, "Next");
    Press(PUType::Hammer);
    EXPECT_TRUE(PUController::SelectedPU());
}

// Runs on one board, so the order of the uses counts: the hammer takes one of seven arrows and the
// magnet five, which leaves a single arrow for the hint and the preview. The condition includes a
// clock because the freeze needs one.
TEST_F(PowerUps, EachIsHeardAndSeenAsItActs) {
    Start("Star_and_Time");
    const auto isShown = [](const auto& component) { return component && component->Object().ActiveInHierarchy(); };
    const struct {
        PUType type;
        std::vector<std::string> sounds;
        std::function<bool()> showsItself;
    } uses[] = {
        {PUType::FreezeTimer, {"power_up", "freeze"}, [] { return IsFrosty(); }},
        {PUType::Hammer,
         {"whoosh", "hammer", "arrow_break"},
         [&] { return isShown(Scenes::FindFirst<HammerAnimationBehavior>(true)); }},
        {PUType::Magnet,
         {"power_up", "magnet"},
         [&] { return isShown(Scenes::FindFirst<MagnetVisualsBehavior>(true)); }},
        {PUType::Hint, {"hint"}, [] { return PreviewLines() == 1; }},
        {PUType::PreviewLine, {"preview_line"}, [] { return PreviewLines() == ArrowsLeft(); }},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(EnumName(use.type));
        std::vector<int> before;
        // Counts are taken before each use because power_up belongs to both the freeze and the
        // magnet; an earlier play must not pass for a later one.
        for (const std::string& sound : use.sounds) before.push_back(Speaker().TimesPlayed(sound));
        Press(use.type);
        // The hammer does nothing until it has a target, and a blocked arrow shows that it needs
        // no free run.
        if (use.type == PUType::Hammer) TapCell(kBlockedHead);
        // The visuals are checked early, while they still show; the sounds get two more seconds,
        // since some of them come later in the animation.
        app->Wait(0.1);
        EXPECT_TRUE(use.showsItself());
        app->Wait(2);
        for (size_t i = 0; i < use.sounds.size(); ++i) {
            EXPECT_GT(Speaker().TimesPlayed(use.sounds[i]), before[i]) << use.sounds[i];
        }
    }
    EXPECT_EQ(ArrowsLeft(), 1);
}

TEST_F(PowerUps, EveryWayOutOfASelectionIsFree) {
    Start();
    // Pressing the button again and closing the prompt must both drop the selection and leave the
    // stock at its initial 3.
    for (const char* command : {"tap-button PU:Hammer", "tap-button Close"}) {
        SCOPED_TRACE(command);
        Press(PUType::Hammer);
        ASSERT_TRUE(app->HasText("Tap any arrow"));
        app->Do(command);
        EXPECT_FALSE(PUController::SelectedPU());
        EXPECT_FALSE(app->HasText("Tap any arrow"));
    }
    EXPECT_EQ(Stock(PUType::Hammer), 3);
    EXPECT_EQ(ArrowsLeft(), kArrows);
}

TEST_F(PowerUps, TheHammerHoldsTheClockAndItsArrowTakesNoTapDuringTheSwing) {
    Start("Star_and_Time");
    Press(PUType::Hammer);
    TapCell(kFreeHead);
    EXPECT_FALSE(ClockRuns());
    Press(PUType::Hammer);
    EXPECT_FALSE(PUController::SelectedPU()) << "it is busy";

    // This arrow could leave at once, so a tap that got through would send it off as well. It is
    // off the manager's list from the start of the swing, yet it must count as completed once, not
    // twice.
    TapCell(kFreeHead);
    EXPECT_EQ(ArrowsLeft(), kArrows - 1);
    app->Wait(1);
    EXPECT_FALSE(IsBusy(PUType::Hammer));
    EXPECT_TRUE(ClockRuns());
    EXPECT_EQ(GridManager::Instance()->GetCompletedArrows(), 1);
}

TEST_F(PowerUps, TheHammerIsSavedWithItsArrowGoneEvenWhenTheGameDiesMidSwing) {
    Start();
    Press(PUType::Hammer);
    TapCell(kBlockedHead);
    ASSERT_TRUE(IsBusy(PUType::Hammer));
    // Losing focus makes the game save in the middle of the swing. The writes must finish before
    // the kill, or the relaunch would read an older state. Stock and board have to agree
    // afterwards: 3 - 1 hammers and 7 - 1 arrows.
    app->Do("focus off");
    SaveController::WaitForWrites();
    app->Kill();
    app->Launch();
    WaitForHome(*app);
    TapIntoLevel(*app, "Play");
    EXPECT_EQ(Stock(PUType::Hammer), 2);
    EXPECT_EQ(ArrowsLeft(), kArrows - 1);
}

TEST_F(PowerUps, HammeringTheLastArrowWins) {
    Start();
    ClearArrows(*app, kArrows - 1);
    Press(PUType::Hammer);
    // The hammer removes arrows by another way than a tap, so the win has to be noticed there too.
    TapCell(GridManager::Instance()->GetAllArrows().front()->Body().front());
    WaitForPage(*app, "UIComplete");
}

TEST_F(PowerUps, TheLastMoveWinsWhileTheHammerStillSwingsAtTheOtherArrow) {
    Start("Moves");
    ClearArrows(*app, kArrows - 2);
    app->Wait(1);
    LevelController::GameplayMove()->SetCurrentMove(1);
    // A copy, because the manager's own list shrinks as soon as the hammer takes the first of the
    // two.
    const std::vector<Ref<Arrow>> lastTwo = GridManager::Instance()->GetAllArrows();
    Press(PUType::Hammer);
    TapCell(lastTwo[0]->Body().front());
    // Spends the last move while the swing is still running. Out of moves and out of arrows fall
    // together here, and the win must take precedence.
    TapCell(lastTwo[1]->Body().front());
    EXPECT_FALSE(ShowsPage(WaitForPage(*app, "UIComplete"), "UIGameOver"));
    TapIntoLevel(*app, "Next");
}

TEST_F(PowerUps, TheMagnetNeitherOverdrawsTheMovesNorPassesThemToTheNextLevel) {
    Start("Moves");
    const int budget = LevelController::GameplayMove()->MaxMove();
    // With one move left the magnet still takes five arrows, but the count must stop at 0, not at
    // -4. Two arrows remain, so the level is lost and not won.
    LevelController::GameplayMove()->SetCurrentMove(1);
    Press(PUType::Magnet);
    WaitForPage(*app, "UIGameOver");
    app->Wait(2);
    EXPECT_EQ(app->State()["movesLeft"], 0);

    app->TapButton("ReviveCoins");
    app->TapButton("PU:Magnet");
    // The second magnet clears the last two arrows and wins; the next level must start with its
    // full budget.
    EXPECT_EQ(TapIntoLevel(*app, "Next")["movesLeft"], budget);
}

TEST_F(PowerUps, TheMagnetCostsNoStarAndItsArrowsStayGoneUnderAScreen) {
    Start();
    // With no stock, pressing Hint opens its offer, which is the screen that covers the magnet
    // while its arrows are on their way.
    PUController::ResetPowerUp(PUType::Hint);
    TapCell(kBlockedHead);  // still bouncing when it is taken
    Press(PUType::Magnet);
    Press(PUType::Hint);
    app->TapButton("Close");
    app->Wait(3);
    // Looks at the objects under the grid and not at the manager's list, so an arrow left behind
    // in the scene would show: 7 - 5 = 2.
    EXPECT_EQ(GridManager::Instance()->gridRoot->GetComponentsInChildren<Arrow>().size(), 2u);
    EXPECT_EQ(app->State()["movesLeft"], 2);

    Press(PUType::Magnet);
    EXPECT_TRUE(GameController::IsGameFinished()) << "a short batch empties the board and wins at once";
}

// Where the letters of each floating text are drawn now, on the screen.
std::vector<std::pair<std::string, Rect>> FloatingTextsOnScreen() {
    const Camera& camera = *GridManager::Instance()->mainCamera;
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Ref<TextMesh>& text : Scenes::FindAll<TextMesh>()) {
        // Text that has almost faded out can't be read, so it may overlap or leave the view.
        if (text->GetColor().a < 0.05f || text->Text().empty()) continue;
        const TextInfo& info = text->Info();
        // Starts inside out, so a text without a visible letter keeps least above most and is
        // dropped at the end.
        Vec2 least(1e9f), most(-1e9f);
        for (const CharacterInfo& character : info.characters) {
            if (!character.isVisible) continue;
            for (int corner = 0; corner < 4; ++corner) {
                const Vec2 points = info.vertices[character.vertexIndex + corner];
                // Vertices are in text points: scale them to local units, then go through the
                // object's transform to the world and through the camera to pixels. That way the
                // text's own movement and scale and the camera's zoom all count.
                const Vec3 world = text->Object().TransformPoint(Vec3(points / TextMesh::kPointsPerUnit, 0));
                const Vec2 pixel(camera.WorldToScreenPoint(world));
                least = {std::min(least.x, pixel.x), std::min(least.y, pixel.y)};
                most = {std::max(most.x, pixel.x), std::max(most.y, pixel.y)};
            }
        }
        if (least.x < most.x) shown.emplace_back(text->Text(), Rect::FromCorners(least, most));
    }
    return shown;
}

bool IsPraise(const std::string& text) {
    // The words come from the component's own list, which tells them apart from the numbers that
    // float up beside them.
    return std::ranges::count(Scenes::FindFirst<ComboFeedbackExtension>()->comboTexts, text) > 0;
}

// Of the five heads that the magnet takes first, four stand one above the other, closer than a number is high, and
// one at the right edge, which the win's zoom would take out of view.
TEST_F(PowerUps, TheMagnetsNumbersAndItsOneWordStayApartAndInViewThroughTheWinsZoom) {
    Start();
    // Samples every tenth of a second, as the loop's step plays the game on. At each sample all
    // texts must be inside the screen and no two may overlap. At most one word may show at a time,
    // and the maximum over all samples must be 1, so a run without a word fails too.
    const auto expectReadable = [this](double seconds, std::string_view when) {
        int words = 0;
        for (double elapsed = 0; elapsed < seconds; elapsed += 0.1, app->Wait(0.1)) {
            const auto shown = FloatingTextsOnScreen();
            const Rect screen{{0, 0}, Screen::Size()};
            int praise = 0;
            for (size_t i = 0; i < shown.size(); ++i) {
                praise += IsPraise(shown[i].first);
                EXPECT_TRUE(screen.Contains(shown[i].second.Min()) && screen.Contains(shown[i].second.Max()))
                    << shown[i].first << " leaves the view " << when;
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second))
                        << shown[i].first << " and " << shown[j].first << " overlap " << when;
                }
            }
            EXPECT_LE(praise, 1) << when;
            words = std::max(words, praise);
        }
        EXPECT_EQ(words, 1) << when;
    };
    const auto comboSounds = [] {
        return std::ranges::count_if(Speaker().Voices(),
                                     [](const auto& voice) { return voice.sound.starts_with("combo_"); });
    };

    Press(PUType::Magnet);
    // Five arrows go at once, yet they share a single combo sound.
    EXPECT_EQ(comboSounds(), 1);
    expectReadable(0.5, "in play");
    Press(PUType::Magnet);  // while the first five numbers are still in the air
    ASSERT_TRUE(GameController::IsGameFinished());
    // The view still has its normal size at the moment of the win, so the samples that follow
    // cover the zoom from its start.
    EXPECT_FLOAT_EQ(GridManager::Instance()->mainCamera->OrthographicSize(), 5);
    expectReadable(1.2, "at the win");
}

TEST_F(PowerUps, AMagnetOnAnEmptyBoardLetsGo) {
    Start("Time");
    // The board is empty but the win page is not up yet, so the magnet can still be pressed. It
    // finds nothing to take and must not stay busy.
    ClearArrows(*app, kArrows);
    Press(PUType::Magnet);
    EXPECT_THAT(app->TakeLog(), Contains(HasSubstr("Dictionary is empty!")));
    EXPECT_FALSE(IsBusy(PUType::Magnet));
    WaitForPage(*app, "UIComplete");
}

TEST_F(PowerUps, TheFreezeLastsTenSecondsOfPlayAndIsNotSpentTwice) {
    Start("Time");
    PUController::ResetPowerUp(PUType::Hint);
    Press(PUType::FreezeTimer);
    const float frozenAt = TimeLeft();
    app->Wait(4);
    // A second press during the freeze must not be charged: the stock stays at 3 - 1 = 2.
    Press(PUType::FreezeTimer);
    EXPECT_EQ(Stock(PUType::FreezeTimer), 2);
    EXPECT_TRUE(IsFrosty());

    Press(PUType::Hint);  // shopping uses up neither the freeze nor the clock
    app->Wait(30);
    app->TapButton("Close");
    app->Wait(6);
    // Play so far is 4 + 6 = 10 seconds, and the 30 in the shop don't count. The comparison is
    // exact because the frozen clock may not move at all.
    EXPECT_EQ(TimeLeft(), frozenAt);
    app->Wait(1);
    EXPECT_TRUE(ClockRuns());
    EXPECT_FALSE(IsFrosty());
}

TEST_F(PowerUps, ARevivedLevelIsNotFrozenForGood) {
    Start("Time");
    Press(PUType::FreezeTimer);
    // The level is lost in the middle of a freeze. After the revival the freeze has to be over in
    // all three places: clock, overlay and busy state.
    GameController::GameOver(true, 0);
    app->TapButton("ReviveVideo");
    app->Wait(1);
    EXPECT_TRUE(ClockRuns());
    EXPECT_FALSE(IsFrosty());
    EXPECT_FALSE(IsBusy(PUType::FreezeTimer));
    EXPECT_EQ(WatchAdsManager::GetPowerUp("ExtraTime")->currentUses, 1);
}

TEST_F(PowerUps, ThePreviewIsChargedOnlyWhenItGoesOn) {
    Start();
    Press(PUType::PreviewLine);
    EXPECT_EQ(PreviewLines(), kArrows);
    TapArrow(*app, kFreeHead);
    EXPECT_EQ(PreviewLines(), 0);
    // Pressed right after the tap, it shows nothing, so the stock stays at 2. A second later the
    // same press lights the six remaining arrows and takes the stock to 1.
    Press(PUType::PreviewLine);
    EXPECT_EQ(PreviewLines(), 0);
    EXPECT_EQ(Stock(PUType::PreviewLine), 2);

    app->Wait(1);
    Press(PUType::PreviewLine);
    EXPECT_EQ(PreviewLines(), kArrows - 1);
    EXPECT_EQ(Stock(PUType::PreviewLine), 1);
}

TEST_F(PowerUps, AHintIsChargedOnlyWhenItPointsSomethingOut) {
    Start();
    Press(PUType::Hint);
    Press(PUType::Hint);
    EXPECT_EQ(Stock(PUType::Hint), 2) << "its arrow was still blinking";
    app->Wait(2.5);
    Press(PUType::Hint);
    EXPECT_EQ(Stock(PUType::Hint), 1);

    ClearArrows(*app, kArrows - 1);
    // The last arrow is on its way out, so the hint has nothing to point at and must leave the
    // stock alone.
    TapCell(GridManager::Instance()->GetAllArrows().front()->Body().front());
    Press(PUType::Hint);
    EXPECT_EQ(Stock(PUType::Hint), 1) << "no arrow was left";
    WaitForPage(*app, "UIComplete");
}

TEST_F(PowerUps, AFreeHintNeedsNoStock) {
    // A default amount of 0 proves the point: without IsFree the same press would have nothing to
    // spend.
    Start("Star", kAllUnlocked, R"({"Hint": {"IsFree": true, "defaultAmount": 0}})");
    Press(PUType::Hint);
    EXPECT_EQ(PreviewLines(), 1);
    EXPECT_EQ(Stock(PUType::Hint), 0);
}

TEST_F(PowerUps, AnOfferOpenedJustBeforeTheWinGivesWayToIt) {
    Start();
    PUController::ResetPowerUp(PUType::Magnet);
    ClearArrows(*app, kArrows);
    bool hasWaveEnded = false;
    WaveAnimationUtility3D::OnComplete.Add([&hasWaveEnded] { hasWaveEnded = true; });
    // The offer must open in the short gap between the end of the wave and the win page; at any
    // other time the test would miss the clash.
    ASSERT_TRUE(app->WaitUntil([&hasWaveEnded] { return hasWaveEnded; }));
    Press(PUType::Magnet);
    WaitForPage(*app, "UIComplete");
    EXPECT_FALSE(ShowsPage(app->WaitForButton("Next"), "PUUIPurchasePanel"));
}

TEST_F(PowerUps, APurchaseNeedsTheWholePriceAndAVideoNone) {
    Start("Time");
    const int price = PUController::FindSettings(PUType::Magnet)->Price();
    // Empties the stock so that the press opens the offer instead of using the magnet. The coins
    // are set first, so the panel opens with the balance under test.
    const auto openOffer = [this](int coins) {
        app->Wait(1);
        CurrencyController::Set(CurrencyType::Coins, coins);
        PUController::ResetPowerUp(PUType::Magnet);
        Press(PUType::Magnet);
    };

    // Leaves a hammer selected, to show that opening an offer for another power-up cancels the
    // selection.
    Press(PUType::Hammer);
    openOffer(price);
    EXPECT_FALSE(PUController::SelectedPU());
    EXPECT_FALSE(app->HasButton("WatchForPowerUp") || app->HasButton("WatchVideo"));
    app->TapButton("BuyPowerUp");
    EXPECT_EQ(Stock(PUType::Magnet), 3);
    EXPECT_EQ(app->State()["coins"], 0);

    openOffer(0);
    // Called directly because the panel shows no video button. A video gives one magnet, while the
    // price buys three.
    UIController::GetPage<PUUIPurchasePanel>()->OnPurchaseRVButtonClicked();
    EXPECT_EQ(Stock(PUType::Magnet), 1);
    EXPECT_EQ(WatchAdsManager::GetPowerUp("PowerUp")->currentUses, 1);

    // One coin short: nothing is bought, no coin is taken, and the store opens instead.
    openOffer(price - 1);
    app->TapButton("BuyPowerUp");
    EXPECT_EQ(Stock(PUType::Magnet), 0);
    EXPECT_EQ(WaitForPage(*app, "UIStore")["coins"], price - 1);
    app->Wait(1);
    EXPECT_FALSE(ClockRuns());
    app->TapButton("Close");
    app->Wait(1);
    EXPECT_TRUE(ClockRuns());
    // The board must take taps again once the store is closed.
    ClearArrows(*app, 1);
    EXPECT_EQ(ArrowsLeft(), kArrows - 1);
}

TEST_F(PowerUps, RewardsAreShownAndAddToTheStock) {
    Start();
    const auto reward = std::make_shared<PUReward>(std::vector<PUReward::PUData>{{PUType::PreviewLine, 4}});
    const auto label = SceneObject::Create("Amount").AddComponent<Label>();
    // The reward holds no hint, so just the second row matches and gets the text.
    PURewardView view({{.powerUpType = PUType::Hint}, {.powerUpType = PUType::PreviewLine, .amountText = label}});
    view.Init(reward, nullptr);
    EXPECT_EQ(label->Text(), "x4");
    UIRewardsConfirmation::Display(reward->GetRewardPreviews());
    app->Wait(1);
    EXPECT_TRUE(app->HasText("+4"));
    EXPECT_EQ(RewardBaseHandle::FlowRewards().at(0).icon.Name(), "power_ups/preview_line");
    reward->ApplyReward();
    // The stock goes from 3 to 7, not further, so showing the reward and reading its previews
    // added nothing.
    EXPECT_EQ(Stock(PUType::PreviewLine), 7);

    // The three rows stand for hint, hammer and magnet. Their different amounts, added to 3 each,
    // would reveal a mix-up.
    const std::vector<RewardItem> rows{{RewardType::Power1, 1}, {RewardType::Power2, 2}, {RewardType::Power3, 3}};
    Scenes::FindFirst<RewardHandle>(true)->SetReward(rows, false);
    EXPECT_EQ(Stock(PUType::Hint), 4);
    EXPECT_EQ(Stock(PUType::Hammer), 5);
    EXPECT_EQ(Stock(PUType::Magnet), 6);

    // The reward outlives the registered power-ups here: applying it has to end in a log line, and
    // its previews must come back empty.
    PUController::UnloadStatic();
    reward->ApplyReward();
    EXPECT_THAT(app->TakeLog(), Contains(HasSubstr("Power up with type PreviewLine isn't registered.")));
    EXPECT_TRUE(reward->GetRewardPreviews().empty());
}

}  // namespace
}  // namespace Varnholt
