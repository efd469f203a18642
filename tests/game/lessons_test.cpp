// The game's tutorials in the real Game scene, seen and driven as playtest sees and drives them.
#include <gmock/gmock.h>

#include <iterator>

#include "core/save/save_controller.h"
#include "engine/base/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/board/grid_manager.h"
#include "game/flow/game_controller.h"
#include "game/powerups/bar/pu_ui_behavior.h"
#include "game/powerups/bar/pu_ui_controller.h"
#include "game/powerups/pu_controller.h"
#include "game/tutorial/first_level_tutorial.h"
#include "game/tutorial/tutorial_canvas_controller.h"
#include "playtest/game_state.h"
#include "support/fixtures.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

using namespace test;
using engine::Json;

// On the fixture's only board.
constexpr GridCell kBlockedHead{2, 2};
constexpr GridCell kOtherBlockedHead{3, 2};
constexpr std::string_view kTapLine = "Tap an arrow to slide it off the board.";
constexpr std::string_view kStarLine = "A blocked arrow costs a star, and the third one loses the level.";
constexpr std::string_view kAway = "tap 270 54";  // the level's title, which does nothing

// Where the objects of that name are, from the top left of the screen, as playtest reports them.
std::vector<Rect> RectsOf(Player& player, std::string_view path) {
    std::vector<Rect> rects;
    const Json reply = player.Do(fmt::format("rects {}", path));
    for (const Json& rect : reply["rects"].Items()) {
        const auto number = [&rect](const char* name) { return static_cast<float>(rect[name].AsDouble()); };
        rects.push_back({{number("x"), number("y")}, {number("width"), number("height")}});
    }
    return rects;
}

std::string Text(const Rect& rect) {
    return fmt::format("x {:.0f}-{:.0f}, y {:.0f}-{:.0f}", rect.Min().x, rect.Max().x, rect.Min().y, rect.Max().y);
}

class Lessons : public testing::Test {
protected:
    void Start(int level = 1, std::string_view condition = "Star") {
        app.emplace(TestOptions{
            .settings = fmt::format(R"({{"game": {{"GameConstrain": "{}"}}}})", condition),
            .levels = FixturePath("levels"),
        });
        if (level == 1) {
            WaitForLevel(*app);
        } else {
            StartAtLevel(*app, level);
        }
        app->Wait(1.5);  // the arrows fly in, then the bar's buttons pop in
    }

    Json Shown() { return app->State()["tutorial"]; }
    void TapCell(GridCell cell) {
        app->Do(fmt::format("tap-cell {} {}", cell.x, cell.y));
        app->Wait(0.1);
    }
    void TapHand() {
        const Json shown = Shown();
        app->Do(fmt::format("tap {} {}", shown["x"].AsInt(), shown["y"].AsInt()));
        app->Wait(0.1);
    }
    void TapAway() {
        app->Do(kAway);
        app->Wait(0.1);
    }
    static TutorialBaseSave& SaveOf(TutorialID id) {
        return *SaveController::GetSaveObject<TutorialBaseSave>(GameTutorial::SaveName(id));
    }
    static bool IsDark() {
        return Scenes::FindFirst<TutorialCanvasController>()->fadeCanvasGroup->Object().ActiveInHierarchy();
    }
    static bool IsDarkAt(Vec2 screenPoint) {
        for (const Ref<SceneObject>& part : Scenes::FindFirst<TutorialCanvasController>()->darkParts) {
            if (part->ActiveInHierarchy() && RectContainsScreenPoint(*part, screenPoint)) return true;
        }
        return false;
    }
    static size_t ArrowsLeft() { return GridManager::Instance()->GetAllArrows().size(); }

    std::optional<GameApp> app;
};

TEST_F(Lessons, TheFirstLevelPointsAtAFreeArrowUntilOneLeaves) {
    Start();
    const Json shown = Shown();
    EXPECT_EQ(shown["id"], "FirstLevel");
    EXPECT_EQ(shown["text"], kTapLine);
    EXPECT_TRUE(IsDark());
    const Vec2 hand(shown["x"].AsInt(), engine::Screen::Size().y - shown["y"].AsInt());
    EXPECT_FALSE(IsDarkAt(hand)) << "the arrow is in the light";
    EXPECT_TRUE(IsDarkAt(*playtest::CellOnScreen(kBlockedHead)));

    const size_t arrows = ArrowsLeft();
    TapHand();
    EXPECT_EQ(ArrowsLeft(), arrows - 1) << "the hand was on an arrow that is free to go";
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_FALSE(IsDark());
    EXPECT_EQ(SaveOf(TutorialID::FirstLevel).progress, FirstLevelTutorial::kTapLearned);
    EXPECT_FALSE(SaveOf(TutorialID::FirstLevel).isFinished) << "the blocked tap is still to come";
}

TEST_F(Lessons, ABlockedTapDuringTheLessonSaysWhatItCostsAndTheHandStays) {
    Start();
    TapCell(kBlockedHead);
    const Json shown = Shown();
    EXPECT_EQ(shown["text"], kStarLine);
    EXPECT_FALSE(shown["x"].IsNull());
    EXPECT_TRUE(IsDark());

    TapHand();
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_TRUE(SaveOf(TutorialID::FirstLevel).isFinished);
    EXPECT_FALSE(SaveOf(TutorialID::FirstLevel).isActive);
}

// A player who knows how to tap meets the line at the first blocked tap, without the dark layer, and only once.
TEST_F(Lessons, TheFirstBlockedTapOfALifeIsExplainedOnceInTheLevelsTerms) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Star", kStarLine},
        {"Moves", "A blocked arrow bounces back, and the move is spent."},
        {"Time", "A blocked arrow bounces back. Look for one with a clear way out."},
    };
    for (const auto& [condition, line] : cases) {
        Start(2, condition);
        if (HasTimer(*engine::ParseEnum<GameConditionType>(condition))) {
            EXPECT_EQ(Shown()["id"], "PUExtraTime") << "the freeze is on the bar from the start";
            TapAway();
            app->Wait(GameTutorial::kSecondsBetween);
        }
        EXPECT_TRUE(Shown().IsNull()) << "whoever has won level 1 knows how to tap";
        TapCell(kBlockedHead);
        app->Wait(GameTutorial::kSecondsBetween);
        const Json shown = Shown();
        EXPECT_EQ(shown["text"], line) << condition;
        EXPECT_TRUE(shown["x"].IsNull());
        EXPECT_FALSE(IsDark());

        TapAway();
        EXPECT_TRUE(Shown().IsNull());
        EXPECT_TRUE(SaveOf(TutorialID::FirstLevel).isFinished);
        TapCell(kOtherBlockedHead);
        app->Wait(1);
        EXPECT_TRUE(Shown().IsNull()) << condition;
    }
}

TEST_F(Lessons, ARestartResumesAnUnfinishedLessonAndTappingAwayEndsIt) {
    Start();
    EXPECT_EQ(Shown()["id"], "FirstLevel");
    EXPECT_TRUE(SaveOf(TutorialID::FirstLevel).isActive);

    app->Restart();
    WaitForLevel(*app);
    app->Wait(1);
    EXPECT_EQ(Shown()["text"], kTapLine);

    const size_t arrows = ArrowsLeft();
    TapAway();
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_EQ(ArrowsLeft(), arrows);
    app->Restart();
    WaitForLevel(*app);
    app->Wait(1);
    EXPECT_TRUE(Shown().IsNull());
}

TEST_F(Lessons, APowerUpsButtonIsLiftedOnItsFirstLevelAndUsedOnceByItsTap) {
    Start(5);
    const Json shown = Shown();
    EXPECT_EQ(shown["id"], "PUHint");
    EXPECT_EQ(shown["text"], "Stuck? Tap the hint, and an arrow that is free to go blinks.");
    const Ref<PUUIBehavior> button = PUController::PowerUpsUIController()->GetPanel(PUType::Hint);
    EXPECT_EQ(button->Object().Parent(), &Scenes::FindFirst<TutorialCanvasController>()->Object());
    const Rect area = button->Object().WorldRect();
    EXPECT_NEAR(shown["x"].AsInt(), area.Center().x, 1) << "the hand points at the button";

    app->Do("tap-button PU:Hint");
    app->Wait(0.1);
    EXPECT_EQ(PUController::GetPUAmount(PUType::Hint), 2);
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_TRUE(SaveOf(TutorialID::PUHint).isFinished);
    EXPECT_EQ(button->Object().Parent(), PUController::PowerUpsUIController()->containerTransform.Get());
    EXPECT_LT(Distance(button->Object().WorldRect().Center(), area.Center()), 0.5f) << "it went back to its place";

    GameController::LoadGameGameScene();
    WaitForLevel(*app);
    app->Wait(2);
    EXPECT_TRUE(Shown().IsNull());
}

// As when the clock runs out while a lesson is up: the failure page has the screen, and a revive gives it back.
TEST_F(Lessons, ALessonStepsAsideForAScreenAndNeverStandsInTheWayOfAPurchase) {
    Start(5);
    GameController::GameOver(true, 0);
    app->Wait(1);
    EXPECT_TRUE(ShowsPage(app->State(), "UIGameOver"));
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_FALSE(Scenes::FindFirst<TutorialCanvasController>()->GetComponent<Canvas>()->Enabled());
    EXPECT_TRUE(SaveOf(TutorialID::PUHint).isActive);

    GameController::ReviveMoves(3);
    app->Wait(1);
    EXPECT_EQ(Shown()["id"], "PUHint");
    PUController::SetPowerUpAmount(PUType::Hint, 0);
    app->Do("tap-button PU:Hint");
    app->Wait(1);
    EXPECT_TRUE(ShowsPage(app->State(), "PUUIPurchasePanel"));
    EXPECT_TRUE(Shown().IsNull());
    EXPECT_TRUE(SaveOf(TutorialID::PUHint).isFinished);
    EXPECT_TRUE(app->HasButton("BuyPowerUp")) << "nothing covers the offer";
}

// Each lesson's line on the level where a player meets it (the first tap's on the first level, each power-up's on
// the first level with it on the bar, the earlier ones with it when they are still unseen, and the blocked tap's
// after them), on level 12's board and on the largest, at each size that the game supports, under the shipped rule
// and under the one with a clock, as playtest finds them: on the screen and clear of every arrow as it is drawn, head
// and body, of the HUD's controls and readouts, of the power-up bar and of the lesson's own hand.
class LessonLines : public testing::TestWithParam<std::tuple<Vec2Int, std::string_view>> {};

TEST_P(LessonLines, LieClearOfEveryArrowAndTheHudAtEverySupportedSize) {
    const auto& [size, condition] = GetParam();
    // The HUD's pills and buttons, the stars or the moves, the countdown, the bar, and the hand.
    const std::string_view uncovered[] = {"Safe Area/Coins",    "Safe Area/Lives",     "Safe Area/Level",
                                          "Safe Area/Settings", "Safe Area/Countdown", "Safe Area/Moves",
                                          "Power-ups/Bar",      "Pointer/Picture"};
    const bool hasClock = HasTimer(*engine::ParseEnum<GameConditionType>(condition));
    const struct {
        int level;
        // In the order shown, the freeze's only where there is a clock. The first level has no blocked arrow; on
        // the others the blocked tap's line comes after the power-ups'.
        std::vector<std::string> lessons;
    } boards[] = {
        {1, {"FirstLevel", "PUExtraTime"}},
        {2, {"PUExtraTime", "FirstLevel"}},
        {5, {"PUExtraTime", "PUHint", "FirstLevel"}},
        {7, {"PUExtraTime", "PUHint", "PUHammer", "FirstLevel"}},
        {9, {"PUExtraTime", "PUHint", "PUHammer", "PUMagnet", "FirstLevel"}},
        {12, {"PUExtraTime", "PUHint", "PUHammer", "PUMagnet", "FirstLevel"}},
        {264, {"PUExtraTime", "PUHint", "PUHammer", "PUMagnet", "FirstLevel"}},
    };
    for (const auto& [level, allLessons] : boards) {
        SCOPED_TRACE(fmt::format("level {} at {}x{} under {}", level, size.x, size.y, condition));
        std::vector<std::string> lessons = allLessons;
        if (!hasClock) std::erase(lessons, "PUExtraTime");
        GameApp app({.settings = fmt::format(R"({{"game": {{"GameConstrain": "{}"}}}})", condition), .size = size});
        StartAtLevel(app, level);
        const auto pitch = [] { return playtest::CellOnScreen({1, 0})->x - playtest::CellOnScreen({0, 0})->x; };
        const float fittedPitch = pitch();  // before any lesson is due
        app.Wait(1.5);
        std::vector<std::string> seen;
        const auto expectClear = [&] {
            app.Wait(0.4);  // its bounce is over
            const Json state = app.State();
            seen.push_back(state["tutorial"]["id"].AsText());
            const std::vector<Rect> lines = RectsOf(app, "Message");
            ASSERT_EQ(lines.size(), 1U);
            const Rect& line = lines[0];
            EXPECT_TRUE(line.Min().x >= 0 && line.Min().y >= 0 && line.Max().x <= size.x && line.Max().y <= size.y)
                << seen.back() << " is off the screen";
            EXPECT_GE(pitch(), fittedPitch * GridManager::kSmallestWithRoom - 0.01f)
                << "the board made room for " << seen.back() << ", but too much";
            // A body is a box for each straight stretch and a few for each bend; a head is one.
            std::vector<Rect> arrows = RectsOf(app, "ArrowBody");
            const std::vector<Rect> heads = RectsOf(app, "ArrowHead");
            const size_t count = state["board"]["arrows"].Items().size();
            EXPECT_EQ(heads.size(), count) << "each arrow's head is drawn";
            EXPECT_GE(arrows.size(), count) << "each arrow's body is drawn";
            std::ranges::copy(heads, std::back_inserter(arrows));
            for (const Rect& arrow : arrows) {
                EXPECT_FALSE(line.Overlaps(arrow))
                    << seen.back() << " at " << Text(line) << " covers the arrow drawn at " << Text(arrow);
            }
            for (const std::string_view path : uncovered) {
                for (const Rect& rect : RectsOf(app, path)) {
                    EXPECT_FALSE(line.Overlaps(rect)) << seen.back() << " covers " << path;
                }
            }
        };
        while (!app.State()["tutorial"].IsNull() && seen.size() < lessons.size()) {
            expectClear();
            app.Do(fmt::format("tap {} 2", size.x / 2));  // above the level's title
            app.Wait(GameTutorial::kSecondsBetween + 0.1);
        }
        if (level > 1) {
            TapArrow(app, BlockedArrows(app.State()).at(0));
            app.Wait(GameTutorial::kSecondsBetween);
            if (!app.State()["tutorial"].IsNull()) expectClear();
        }
        EXPECT_EQ(seen, lessons);
    }
}

std::string SizeAndRule(const testing::TestParamInfo<LessonLines::ParamType>& info) {
    return fmt::format("{}x{}_{}", std::get<0>(info.param).x, std::get<0>(info.param).y, std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EverySizeAndRule, LessonLines,
                         testing::Combine(testing::Values(Vec2Int{540, 960}, Vec2Int{360, 800}, Vec2Int{768, 1024},
                                                          Vec2Int{1280, 720}),
                                          testing::Values(std::string_view("Star"), std::string_view("Star_and_Time"))),
                         SizeAndRule);

TEST_F(Lessons, PowerUpsThatArriveTogetherAreShownOneAfterAnother) {
    Start(10, "Star_and_Time");
    std::vector<std::string> seen;
    for (Json shown = Shown(); !shown.IsNull() && seen.size() < 5; shown = Shown()) {
        seen.push_back(shown["id"].AsText());
        TapAway();
        EXPECT_TRUE(Shown().IsNull()) << "a moment passes between two";
        app->Wait(GameTutorial::kSecondsBetween + 0.1);
    }
    EXPECT_THAT(seen, testing::ElementsAre("PUExtraTime", "PUHint", "PUHammer", "PUMagnet"));
}

}  // namespace
}  // namespace Varnholt
