// Arrows on a live board: taps, movements, move costs, looks and the end of a level.
#include <gmock/gmock.h>

#include "board_app.h"
#include "core/events/game_controller_events.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/label.h"
#include "game/arrow/arrow_color_palette.h"
#include "game/arrow/line_renderer_2d_arrow.h"
#include "game/feedback/move_system.h"
#include "game/flow/active_session.h"
#include "game/input/clickable_object.h"
#include "game/level/level_representation.h"
#include "support/heard.h"

namespace test {
namespace {

using namespace Varnholt;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using EventType = platform::WindowEvent::Type;

// The arrow must still be alive: neither lookup is checked, so a loop over a departing arrow has
// to test its Ref first.
LineRenderer& LineOf(const Arrow& arrow) {
    return *arrow.Object().Find("ArrowBody")->GetComponent<LineRenderer>();
}

// Sums the straight pieces between neighbouring points, so a line of fewer than two points has
// length zero.
float LengthOf(const LineRenderer& line) {
    float length = 0;
    for (int i = 1; i < line.PositionCount(); ++i) length += Distance(line.GetPosition(i - 1), line.GetPosition(i));
    return length;
}

// Numbers that have run their course are not listed, which lets a test tell a text now showing
// from one kept for later use.
std::vector<std::string> FloatingTexts() {
    std::vector<std::string> texts;
    for (const auto& text : Scenes::FindAll<TextMesh>()) texts.push_back(text->Text());
    return texts;
}

// The move system is looked up with the flag set, and each star counts just if its parents are
// active too, so a hidden display yields zero.
int StarsShown() {
    const auto& stars = Scenes::FindFirst<MoveSystem>(true)->Stars;
    return static_cast<int>(std::ranges::count_if(stars, [](const auto& star) { return star->ActiveInHierarchy(); }));
}

// Counts dispatches of the event rather than asking whether the level is won, so a second win
// would show up as 2.
int Wins() {
    return GameControllerEvents::OnLevelWin.DispatchCount();
}

TEST_F(BoardTest, AFreeArrowIsClearedAtOnceAndPaidForOnceOutOfView) {
    Start("Moves");
    EXPECT_EQ(Board().GetTotalArrows(), 4);
    EXPECT_TRUE(app->HasText("Moves\n8"));
    EXPECT_EQ(LevelController::LevelRepresentation()->FindHintArrow(), Board().GetArrowAt(kFree));
    const Ref<Arrow> arrow = ArrowAt(kFree);
    // Starting the level may already have vibrated, so the tap is measured against this count.
    const size_t vibrations = Motor().played.size();

    // The tap lands on the middle cell, not the tail, and still reaches the arrow. The board and
    // the save forget the arrow within the tap, while its object lives on to slide; the Ref taken
    // above is what tells the two apart.
    Tap({2, 5});
    EXPECT_FALSE(Board().GetArrowAt(kFree));
    EXPECT_TRUE(ActiveSession::Current().Save().IsArrowCleared(0, kFree));
    EXPECT_EQ(Speaker().TimesPlayed("arrow_slide"), 1);
    EXPECT_EQ(Motor().played.size(), vibrations + 1);
    EXPECT_THAT(FloatingTexts(), ElementsAre("x1"));
    // Dots come back as the tail passes: the tail's own cell is bare already, the head's cell is
    // still covered.
    EXPECT_TRUE(HasDot(kFree));
    EXPECT_FALSE(HasDot({3, 5}));
    Tap({2, 5});  // again, while it slides
    // The move is not paid until the arrow is out of view, and the second tap must add no payment
    // of its own: the count drops from 8 to 7 below, not to 6.
    EXPECT_EQ(MovesLeft(), 8);

    app->Wait(0.6);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(Board().GetCompletedArrows(), 1);
    EXPECT_TRUE(app->HasText("Move\n7"));
    EXPECT_TRUE(HasDot({3, 5}));
    // No arrow ever lay on (4, 5). The slide passes over it, but dots appear just where an arrow
    // has rested.
    EXPECT_FALSE(HasDot({4, 5}));
}

TEST_F(BoardTest, ASlidingLineKeepsItsLengthAndItsPath) {
    Start();
    // The blocker stands across the runner's row at (4, 2), so it has to be gone before the runner
    // can slide out.
    Tap(kBlocker, 1);
    const Ref<Arrow> arrow = ArrowAt(kRunner);
    const float length = LengthOf(LineOf(*arrow));
    Tap(kRunner);
    int frames = 0;
    // The Ref turns false when the arrow is destroyed, which ends the loop; the limit of 60 frames
    // keeps a stuck arrow from hanging the test.
    for (; arrow && frames < 60; ++frames, app->Step()) {
        const LineRenderer& line = LineOf(*arrow);
        EXPECT_NEAR(LengthOf(line), length, 1e-3);
        // Point 0 of the line is the head's end, so line and head sprite must move as one.
        EXPECT_NEAR(Distance(line.GetPosition(0), arrow->Object().Find("ArrowHead")->Position()), 0, 1e-3);
        // The runner's path goes up x = 0 and then along y = 2, so each point has x near 0 or y
        // near 2. A line cutting the corner would pass through somewhere like (0.5, 1.5), where
        // the smaller value is 0.5.
        for (const Vec3& point : line.Positions()) EXPECT_LT(std::min(point.x, 2 - point.y), 0.1f);
    }
    EXPECT_EQ(frames, 7);  // eight steps take the tail out of view: one at the tap, then one a frame
    EXPECT_FALSE(arrow);
    // Under the star condition cleared arrows cost nothing: the count is still at its starting 3
    // after two of them.
    EXPECT_EQ(MovesLeft(), 3);
}

TEST_F(BoardTest, ABlockedArrowRunsToTheObstacleAndBackAndCostsOnce) {
    Start();
    const Arrow& arrow = ArrowAt(kRunner);
    const Vec3 cameraAtRest = View().Object().Position();
    // The second round repeats the same mistake to show that it gets the red flash and the sound
    // again but costs no further star.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap({0, 2});
        EXPECT_EQ(LineOf(arrow).StartColor(), Color::Red);
        std::vector<int> headByFrame;
        for (int frame = 0; frame < 6; ++frame, app->Step()) headByFrame.push_back(arrow.Body().front().x);
        // The head rests at x = 1 and the blocker stands at x = 4, leaving two free cells. The
        // tap's own frame already takes the head to 2; it then reaches 3, stays a frame and
        // returns.
        EXPECT_THAT(headByFrame, ElementsAre(2, 3, 3, 2, 1, 1));
        app->Wait(0.5);
        EXPECT_EQ(arrow.Body(), arrow.RestingBody());
        EXPECT_EQ(LineOf(arrow).StartColor(), Color::Blue);
        EXPECT_FALSE(HasDot(kRunner));
        EXPECT_EQ(StarsShown(), 2);
    }
    // The event went out for the first mistake alone, while the sound below played for both.
    EXPECT_EQ(GameControllerEvents::OnWrongObjectClicked.DispatchCount(), 1);
    EXPECT_EQ(Speaker().TimesPlayed("wrong_tap"), 2);
    // A blocked tap may move the camera, but it has to end up where it started.
    EXPECT_LT(Distance(View().Object().Position(), cameraAtRest), 1e-4f);
}

// x=0 holds the head, pointing down at the arrow's own tail 38 cells below, and x=1 the way round to it. Blocked at
// rest, it bounces all the way down to the edge and back, which takes well over a second.
std::string HairpinLevel() {
    // Bodies are listed from head to tail. The head at (0, 38) comes from (0, 39), hence points
    // down; the loop adds the 40 cells of the other column, and the closing (0, 0) is the tail, 43
    // cells in all.
    std::string body = "[0,38],[0,39]";
    for (int y = 39; y >= 0; --y) body += fmt::format(",[1,{}]", y);
    return R"({"width": 2, "height": 40, "arrowPaths": [{"body": [)" + body + ",[0,0]]}]}";
}

TEST_F(BoardTest, ALongBounceTakesTapsAgainAfterHalfASecondAndJudgesThemFromRest) {
    Start("Moves", HairpinLevel());
    const Arrow& arrow = ArrowAt({0, 0});
    const int moves = MovesLeft();
    Tap({1, 20}, 0.3);
    // This tap comes about 0.3 s into the bounce and is swallowed: no second sound, and the line
    // stays red from the first.
    Tap({1, 20}, 0.1);
    EXPECT_EQ(Speaker().TimesPlayed("wrong_tap"), 1) << "the first half second is the bounce's own";
    EXPECT_EQ(LineOf(arrow).StartColor(), Color::Red);

    // Now past the half second: the colour is back to normal though the arrow is still under way.
    app->Wait(0.15);
    EXPECT_EQ(LineOf(arrow).StartColor(), Color::White);
    // Both assertions guard the test's point. If the bounce were over, or the arrow not free from
    // where it is now, the next tap would not show which position is judged.
    ASSERT_NE(arrow.Body(), arrow.RestingBody());
    ASSERT_TRUE(arrow.Body().front().y < 10 && arrow.CanMove()) << "from where the bounce has taken it, it is free";
    // Judged from its moving body the arrow would be cleared. Judged from rest, its own tail is in
    // the way, so this is a second wrong tap.
    Tap({1, 20});
    EXPECT_EQ(Speaker().TimesPlayed("wrong_tap"), 2);
    EXPECT_EQ(Board().GetCompletedArrows(), 0);
    EXPECT_EQ(LineOf(arrow).StartColor(), Color::Red);

    app->Wait(2);
    EXPECT_EQ(arrow.Body(), arrow.RestingBody());
    // Two wrong taps on the same arrow take one move between them.
    EXPECT_EQ(MovesLeft(), moves - 1);
}

TEST_F(BoardTest, EveryWayOffTheBoardRemovesAnArrowOnceAndOnlyAStrayRemovalIsWarnedOf) {
    Start();
    const auto warnings = [this] {
        return std::ranges::count_if(app->TakeLog(), [](const std::string& line) {
            return line.find("Tried to remove arrow that doesn't exist") != std::string::npos;
        });
    };
    Tap(kFree, 1);  // a slide out of view
    Tap(kBlocker);
    // Opening a screen finishes the blocker's slide on the spot, which must not remove it a second
    // time later.
    GameControllerEvents::OnScreenOpen.Dispatch(true);  // a slide cut short
    GameControllerEvents::OnScreenOpen.Dispatch(false);
    // These two go without a tap, through the arrow's own completion methods.
    ArrowAt(kStuck).CompletePathOutside();
    ArrowAt(kRunner).CompletePath();
    app->Wait(1);
    EXPECT_EQ(Board().GetCompletedArrows(), 4);
    EXPECT_EQ(warnings(), 0);

    // This arrow left with the first tap, so the board has nothing to remove: it logs one warning
    // and keeps its count at four.
    Board().RemoveArrow(kFree);
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(Board().GetCompletedArrows(), 4);
}

TEST_F(BoardTest, AnArrowFreedWhileStillRedLeavesOnceInItsOwnColour) {
    Start("Moves");
    const Ref<Arrow> arrow = ArrowAt(kStuck);
    // The arrow stands right against the blocker, so this tap is a mistake that turns it red. With
    // the blocker gone, the third tap lets it go while the red is still running, and the flash
    // must neither hold its colour nor end its slide.
    Tap(kStuck);
    Tap(kBlocker);
    Tap(kStuck);
    EXPECT_EQ(LineOf(*arrow).StartColor(), (Color{0, 1, 1, 1}));
    app->Wait(1);
    EXPECT_FALSE(arrow);
    // One wrong tap and two cleared arrows.
    EXPECT_EQ(MovesLeft(), 8 - 3);
}

TEST_F(BoardTest, CollectedArrowsLeaveAsValidOnesWhateverTheyWereDoing) {
    Start();
    // One arrow is in the middle of its bounce and the other is being drawn in when both are
    // collected; either animation, left running, could hold the arrow back.
    Tap(kRunner);
    ArrowAt(kStuck).PlayIntroAnimation();
    for (const GridCell& tail : {kRunner, kStuck}) ArrowAt(tail).OnArrowCollected();
    app->Wait(1);
    EXPECT_EQ(Board().GetCompletedArrows(), 2);
    // The flag brings inactive objects into the search, so the collected arrows are really gone
    // and not merely hidden.
    EXPECT_EQ(Scenes::FindAll<Arrow>(true).size(), 2u);
    EXPECT_EQ(MovesLeft(), 2);  // the one wrong tap
}

TEST_F(BoardTest, AScreenFinishesEveryMovementAndHidesTheBoard) {
    Start("Moves");
    // The next lines set a different movement going on each arrow, and a hint on top of the
    // runner's bounce, so that the screen has all of them to finish at once.
    Tap(kFree);
    Tap(kRunner);
    ArrowAt(kStuck).OnArrowCollected();
    ArrowAt(kBlocker).PlayIntroAnimation();
    ArrowAt(kRunner).ShowHint();
    // Without a runner away from its place here, finding it at rest later would prove nothing.
    ASSERT_NE(ArrowAt(kRunner).Body(), ArrowAt(kRunner).RestingBody());

    GameControllerEvents::OnScreenOpen.Dispatch(true);
    app->Wait(1);
    EXPECT_FALSE(Board().gridRoot->ActiveSelf());
    GameControllerEvents::OnScreenOpen.Dispatch(false);
    // The sliding and the collected arrow are gone; the runner and the blocker remain, at rest and
    // in their own colours.
    EXPECT_EQ(Scenes::FindAll<Arrow>().size(), 2u);
    EXPECT_EQ(ArrowAt(kRunner).Body(), ArrowAt(kRunner).RestingBody());
    EXPECT_EQ(LineOf(ArrowAt(kRunner)).StartColor(), Color::Blue);
    EXPECT_TRUE(HasDot({3, 5}) && HasDot({3, 1}));
    EXPECT_EQ(MovesLeft(), 7);
    // The board must take taps again after the screen closes, not just look right.
    Tap(kBlocker);
    EXPECT_EQ(Board().GetCompletedArrows(), 3);
}

TEST_F(BoardTest, ARebuiltBoardShowsVacatedCellsAndDrawsTheRestIn) {
    Start();
    Tap(kFree);
    // The rebuild leaves out the arrow recorded as cleared, so three of four return and the cells
    // of the missing one show their dots.
    Board().RestartLevel();
    app->Step();
    EXPECT_EQ(Board().GetAllArrows().size(), 3u);
    EXPECT_TRUE(HasDot({3, 5}));

    const Arrow& arrow = ArrowAt(kBlocker);
    EXPECT_FALSE(arrow.Object().Find("ArrowHead")->ActiveSelf());
    // The line grows from the tail at (4, 1) towards the head at (4, 3), and point 0 is its
    // growing end, so it starts low and the head sprite stays hidden.
    EXPECT_LT(LineOf(arrow).GetPosition(0).y, 1.5f);
    // A tap during the drawing-in does not clear the arrow, although its way is free; 0.3 s later
    // the line is at full length.
    Tap(kBlocker, 0.3);
    EXPECT_EQ(Board().GetCompletedArrows(), 0);
    EXPECT_TRUE(arrow.Object().Find("ArrowHead")->ActiveSelf());
    EXPECT_EQ(LineOf(arrow).GetPosition(0), Vec3(4, 3, 0));
}

TEST_F(BoardTest, TheWinFollowsTheWaveEvenWhileALongArrowsDotsStillPop) {
    std::string body = "[39,0]";
    for (int x = 38; x >= 0; --x) body += fmt::format(",[{},0]", x);
    Start("Star", R"({"width": 40, "height": 1, "arrowPaths": [{"body": [)" + body + "]}]}");
    Tap({20, 0}, 1.1);
    // The tail leaves x = 0 first, so x = 39, under the head, is the last cell to be vacated.
    EXPECT_TRUE(HasDot({39, 0}));
    EXPECT_EQ(Board().DotAt({39, 0})->GetComponent<SpriteRenderer>()->GetSprite(), Board().StarSprite);
    app->Wait(1.75);
    // About 2.85 s after the tap there is no win yet; a quarter of a second later there is exactly
    // one.
    EXPECT_EQ(Wins(), 0);
    app->Wait(0.25);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(BoardTest, ABoardWithNoDotsAndNothingLeftIsWon) {
    Start();
    // Every arrow is marked as cleared in the save, so the rebuild below finds none to place.
    for (const auto& arrow : Board().GetAllArrows())
        ActiveSession::Current().Save().ClearArrow(0, arrow->TailPosition());
    // Without a template there are no dots, and a wave over no dots reports no completion. The win
    // has to come without that signal, and still once.
    Board().gridDotTemplate = {};
    Board().RestartLevel();
    app->Wait(2.2);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(BoardTest, ArrowsRemovedWithoutASlideLeaveTheirDots) {
    Start();
    ArrowAt(kStuck).CompletePathOutside();
    ArrowAt(kRunner).CompletePath();
    app->Wait(0.6);
    EXPECT_EQ(Board().GetCompletedArrows(), 2);
    // The cells under both arrows' heads show dots even though nothing slid off them.
    EXPECT_TRUE(HasDot({3, 1}) && HasDot({1, 2}));
    EXPECT_EQ(MovesLeft(), 3);
}

TEST_F(BoardTest, OnlyAShortSingleFingeredPressIsATap) {
    Start();
    const Vec2 point = OnScreen({2, 5});
    // The finger may wander a little: 11 pixels make a drag, while 9.9 at the end of the test
    // still make a tap.
    app->Drag(point, point + Vec2(11, 0));
    Touch(EventType::TouchDown, 1, point);
    // A second finger spoils the press of the first, even when it lifts again before it.
    Touch(EventType::TouchDown, 2, point - Vec2(0, 200));
    Touch(EventType::TouchUp, 2, point - Vec2(0, 200));
    Touch(EventType::TouchUp, 1, point);
    // Going to the background drops a press that was never released, and coming back must not
    // finish it as a tap.
    app->Press(point);
    app->SetForeground(false);
    app->Step();
    app->SetForeground(true);
    app->Step();
    EXPECT_EQ(Board().GetCompletedArrows(), 0);

    app->Drag(point, point + Vec2(9.9f, 0));
    EXPECT_EQ(Board().GetCompletedArrows(), 1);
}

TEST_F(BoardTest, APressPicksTheNearestLine) {
    // Two diagonals side by side, whose targets overlap, and an arrow with a corner at (5, 0).
    Start("Star", R"({"width": 7, "height": 5, "arrowPaths": [{"body": [[2,3],[1,2],[0,1]]},
        {"body": [[3,3],[2,2],[1,1]]}, {"body": [[5,1],[5,0],[4,0]]}]})");
    // The diagonals run along y = x + 1 and y = x. At (1.35, 2.05) the first is about 0.21 away
    // and the second 0.49, so the first wins; (1.65, 1.95) mirrors that. The last two points lie
    // too far from any line.
    const std::pair<Vec2, std::optional<GridCell>> cases[] = {
        {{1.35f, 2.05f}, GridCell(0, 1)}, {{1.65f, 1.95f}, GridCell(1, 1)}, {{2.6f, 2.95f}, GridCell(1, 1)},
        {{2.3f, 3}, GridCell(0, 1)},      {{5, 0}, GridCell(4, 0)},         {{5.2f, -0.2f}, GridCell(4, 0)},
        {{3.6f, 0}, GridCell(4, 0)},      {{2, 1}, std::nullopt},           {{6, 0}, std::nullopt},
    };
    for (const auto& [point, tail] : cases) {
        const auto hit = PickClickable(View(), OnScreen(point));
        std::optional<GridCell> picked;
        // The hit is a part of the arrow, so the search goes up to the arrow itself, which its
        // tail cell identifies.
        if (hit) picked = hit->clickable.As<Component>()->Object().GetComponentInParent<Arrow>()->TailPosition();
        EXPECT_EQ(picked, tail) << point.x << ", " << point.y;
    }
}

TEST_F(BoardTest, ALineHasRoundedCornersAnOverhangAndATargetOnEachSegment) {
    Start();
    const Arrow& arrow = ArrowAt(kRunner);
    const auto points = LineOf(arrow).Positions();
    // Point 0 is the head, 1 to 11 go round the corner at (0, 2), starting and ending 0.3 from it,
    // and 13 is the end of the tail, 0.3 past its cell centre at y = 1.
    ASSERT_EQ(points.size(), 14u);
    EXPECT_LT(Distance(points[1], Vec3(0.3f, 2, 0)), 1e-5f);
    EXPECT_LT(Distance(points[11], Vec3(0, 1.7f, 0)), 1e-5f);
    EXPECT_LT(Distance(points[13], Vec3(0, 0.7f, 0)), 1e-5f);

    const auto body = arrow.Object().GetComponentInChildren<LineRenderer2DArrow>();
    // The middle of the line with its overhang: x from 0 to 1, y from 0.7 to 2.
    EXPECT_LT(Distance(body->GetArrowCenterBound(), Vec2(0.5f, 1.35f)), 1e-5f);
    const auto boxes = body->Object().GetComponentsInChildren<BoxCollider>();
    ASSERT_EQ(boxes.size(), 2u);
    // The second segment runs from y = 2 to 0.7, so its target covers the overhang as well.
    EXPECT_FLOAT_EQ(boxes[1]->size.x, 1.3f);
}

TEST_F(BoardTest, AHintBlinksAndEndsInTheThemesColour) {
    Start();
    Arrow& arrow = ArrowAt(kFree);
    const LineRenderer& preview = *arrow.Object().Find("ArrowBody/PreviewLine")->GetComponent<LineRenderer>();
    EXPECT_FALSE(preview.Enabled());
    arrow.ShowHint();
    // A second request during the blink must not disturb it.
    arrow.ShowHint();
    EXPECT_EQ(LineOf(arrow).StartColor(), Color::White);
    EXPECT_TRUE(preview.Enabled());
    // The preview goes on along the arrow's direction, 12 cells past the head at x = 3.
    EXPECT_EQ(preview.Positions().back(), Vec3(15, 5, 0));
    app->Wait(0.3);
    EXPECT_EQ(LineOf(arrow).StartColor(), Color::Green);
    // The theme changes in the middle of the hint, so the blink must end in the new colour and not
    // in the one it started from.
    Board().SetAllArrowsTheme(ArrowColorMode::Black);
    app->Wait(2.2);
    EXPECT_EQ(LineOf(arrow).StartColor(), Color::Black);

    // A stored theme takes effect when the board is rebuilt.
    StoreArrowTheme(ArrowColorMode::White);
    Board().RestartLevel();
    EXPECT_EQ(LineOf(ArrowAt(kFree)).StartColor(), Color::White);
}

TEST_F(BoardTest, AWordOfPraiseFollowsAQuickSecondArrowOnly) {
    Start();
    Tap(kFree, 0.8);  // the next tap's two frames make it too late
    Tap(kBlocker, 0.7);
    EXPECT_THAT(FloatingTexts(), ElementsAre("x2"));
    EXPECT_TRUE(app->HasText("x2"));
    EXPECT_FALSE(app->HasText("x1"));
    Tap(kStuck);
    // The second arrow came too late for praise, though the count went on to x2. The third follows
    // in time, and its word may be any of the four.
    EXPECT_THAT(FloatingTexts(), UnorderedElementsAre("x2", "x3", AnyOf("Nice!", "Excellent!", "Super!", "Awesome!")));
    EXPECT_EQ(Scenes::FindAll<TextMesh>(true).size(), 3u);  // the first number's text was used again
}

TEST_F(BoardTest, TheMoveDisplayFollowsTheConditionAndAResumedCount) {
    Start();
    Tap(kStuck, 1);
    // The game leaves the foreground before it restarts, and the next start resumes with the star
    // already lost.
    app->SetForeground(false);
    app->Restart();
    WaitForPlay();
    EXPECT_EQ(StarsShown(), 2);
    LevelController::OnRevivedMoves(4);
    // Four moves are granted, but the display has no more than three stars to show.
    EXPECT_EQ(StarsShown(), 3);

    Start("Star_and_Time");
    EXPECT_FALSE(Scenes::FindFirst<MoveSystem>());
    Start("Moves", R"({"width": 2, "height": 1, "infiniteMoves": true, "arrowPaths": [{"body": [[1,0],[0,0]]}]})");
    EXPECT_TRUE(app->HasText("∞"));
}

TEST(ArrowColorPalette, ReadsHexTextsAndFallsBackVisibly) {
    const TestApp app;
    const std::pair<std::string_view, Color> cases[] = {
        {"FF0000", Color::Red}, {"#0f0", Color::Green}, {"00f0", {0, 0, 1, 0}},
        {"", Color::White},     {"zz", {1, 0, 1, 1}},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(ArrowColorPalette::HexToColor(text), color) << text;
    // An index can have a colour of its own, as 29 has, or come out white, as 33 does.
    EXPECT_EQ(ArrowColorPalette::GetColor(29), Color::Hex(0x99CCFF));
    EXPECT_EQ(ArrowColorPalette::GetColor(33), Color::White);
}

}  // namespace
}  // namespace test
