// The real game, started on one level and run until that level takes taps.
#pragma once

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/arrow/arrow.h"
#include "game/board/grid_manager.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"
#include "support/player.h"

namespace test {

// y=5  . F F > . .     F and B are free. R runs two cells into B, and S stands right against it.
// y=4  . . . . . .
// y=3  . . . . ^ .
// y=2  R > . . B .
// y=1  R . S > B .
// y=0  . . . . . x     x is a path of one cell, and so no arrow.
inline constexpr std::string_view kFourArrows = R"({"width": 6, "height": 6, "arrowPaths": [
    {"body": [[1,2],[0,2],[0,1]], "color": [0, 0, 1, 1]}, {"body": [[3,1],[2,1]], "color": [0, 1, 1, 1]},
    {"body": [[3,5],[2,5],[1,5]], "color": [0, 1, 0, 1]}, {"body": [[4,3],[4,2],[4,1]]}, {"body": [[5,0]]}]})";
// Their tails.
inline constexpr Varnholt::GridCell kRunner{0, 1}, kStuck{2, 1}, kFree{1, 5}, kBlocker{4, 1};

class BoardTest : public testing::Test {
protected:
    void Start(std::string_view condition = "Star", std::string_view level = kFourArrows) {
        StartWith(fmt::format(R"({{"game": {{"GameConstrain": "{}"}}}})", condition), level);
    }

    void StartWith(std::string settings, std::string_view level = kFourArrows) {
        app.reset();
        levels.Write("level.json", level);
        app.emplace(TestOptions{.settings = std::move(settings), .levels = levels.Path()});
        WaitForPlay();
    }

    void WaitForPlay() { app->WaitForButton("Settings"); }

    static Varnholt::GridManager& Board() { return *Varnholt::GridManager::Instance(); }
    static Varnholt::Arrow& ArrowAt(Varnholt::GridCell tail) { return *Board().GetArrowAt(tail); }
    static engine::Camera& View() { return *Board().mainCamera; }
    static int MovesLeft() { return Varnholt::LevelController::GameplayMove()->CurrentMove(); }
    static bool HasDot(Varnholt::GridCell cell) { return Board().DotAt(cell)->ActiveSelf(); }
    static engine::Vec2 OnScreen(engine::Vec2 world) { return engine::Vec2(View().WorldToScreenPoint({world, 0})); }

    void Tap(Varnholt::GridCell cell, double thenWait = 0) {
        app->Tap(OnScreen(cell));
        app->Wait(thenWait);
    }

    void Touch(platform::WindowEvent::Type type, int finger, engine::Vec2 point) {
        app->Window().Post({.type = type, .position = {point.x, View().PixelHeight() - point.y}, .finger = finger});
        app->Step();
    }

    TempFolder levels;
    std::optional<GameApp> app;
};

}  // namespace test
