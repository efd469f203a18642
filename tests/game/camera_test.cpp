// The camera's fit, zoom, pan and shake.
#include "board_app.h"
#include "engine/base/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "game/board/camera_fit.h"
#include "game/camera/camera_shake.h"
#include "game/camera/zoom_controller.h"
#include "game/level/level_data.h"
#include "scenes/kit/controls.h"
#include "support/puzzle.h"

namespace test {
namespace {

using namespace Varnholt;
using EventType = platform::WindowEvent::Type;

// The one arrow sits in the bottom left corner, which leaves the middle of the board clear for
// drags and presses.
constexpr std::string_view kLargeBoard = R"({"width": 14, "height": 20, "arrowPaths": [{"body": [[1,0],[0,0]]}]})";
constexpr Vec2 kMiddle{270, 480};

class CameraTest : public BoardTest {
protected:
    // The screen between the HUD's top 330 and bottom 300 canvas units.
    static Rect FreeArea() {
        // The canvas is 1080 by 1920 units, scaled by the tighter side. At 540 x 960 the scale is
        // 0.5, so the free area runs from y = 150 to 960 - 165 = 795.
        const float scale = std::min(Screen::Size().x / 1080, Screen::Size().y / 1920);
        return Rect::FromCorners({0, 300 * scale}, Screen::Size() - Vec2(0, 330 * scale));
    }

    // The share of the fitted size now in view: 1 shows the whole board, and smaller values are
    // closer in.
    float Zoom() const { return View().OrthographicSize() / Board().GetInitialOrthoSize(); }
};

TEST(CameraFit, WithoutAHudTheTighterSideDecides) {
    const TestApp app;
    // Both results match a 9:16 window and one extra cell on each measure: (8 + 1) / 2 / 0.5625 =
    // 8 from the width, (19 + 1) / 2 = 10 from the height.
    EXPECT_FLOAT_EQ(FittedOrthoSize({8, 10}, {}), 8);
    EXPECT_FLOAT_EQ(FittedOrthoSize({4, 19}, {}), 10);
}

// Nothing but the camera's own fit sizes the board: not the opening of the first level or of those where a power-up
// first stands on the bar, nor the first blocked tap, at the sizes of common phones.
TEST(CameraFit, EachLevelKeepsTheCamerasOwnFitAtEverySize) {
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(720, 1280), Vec2Int(1080, 1920)}) {
        for (const int level : {1, 5, 7, 9}) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.x, size.y));
            GameApp app({.settings = R"({"game": {"GameConstrain": "Star_and_Time"}})", .size = size});
            StartAtLevel(app, level);
            const Ref<GridManager> board = GridManager::Instance();
            const float fitted = FittedOrthoSize({board->CurrentLevel()->width, board->CurrentLevel()->height}, *board);
            const auto expectFitted = [&](std::string_view when) {
                EXPECT_FLOAT_EQ(board->GetInitialOrthoSize(), fitted) << when;
                // The camera itself is allowed a small relative error, since it gets to its size
                // by way of an animation.
                EXPECT_NEAR(Camera::Main()->OrthographicSize(), fitted, fitted * 1e-4f) << when;
            };
            app.Wait(3);  // the level has opened, and its intro zoom is over
            expectFitted("as the level opens");
            // A level where no arrow is blocked has no wrong tap to offer, and is checked at its
            // opening alone.
            if (const std::vector<Vec2Int> blocked = BlockedArrows(app.State()); !blocked.empty()) {
                TapArrow(app, blocked.front());
                app.Wait(1);
                expectFitted("after a blocked tap");
            }
        }
    }
}

TEST_F(CameraTest, TheWholeBoardStaysClearOfTheHudInEveryWindow) {
    Start("Star", kLargeBoard);
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(540, 1260), Vec2Int(768, 1024), Vec2Int(1600, 900)}) {
        app->Resize(size);
        app->Wait(0.5);
        // Cells are centred on whole numbers, so the board's outer corners lie half a cell beyond
        // the first and last.
        EXPECT_TRUE(FreeArea().Contains(OnScreen({-0.5f, -0.5f}))) << size.x << "x" << size.y;
        EXPECT_TRUE(FreeArea().Contains(OnScreen({13.5f, 19.5f}))) << size.x << "x" << size.y;
    }
}

TEST_F(CameraTest, AZoomedBoardFollowsTheDragAsFarAsItsCorners) {
    Start("Star", kLargeBoard);
    app->Drag(kMiddle, kMiddle + Vec2(100, 0));
    app->Wait(0.5);
    // At the full fit there is nothing to pan to: the board ends up centred again, at (14 - 1) / 2
    // = 6.5.
    EXPECT_NEAR(View().Object().Position().x, 6.5f, 1e-3);

    // Far more scroll than needed, so the zoom stops at its closest, 0.3 of the fitted size.
    app->Scroll(kMiddle, 100);
    EXPECT_TRUE(ZoomController::IsZooming());
    app->Wait(1);
    EXPECT_NEAR(Zoom(), 0.3f, 1e-3);
    // The board point under the finger is noted before the drag; afterwards it must lie where the
    // finger let go, to within a pixel.
    const Vec2 grabbed(View().ScreenToWorldPoint({kMiddle, 0}));
    app->Drag(kMiddle, kMiddle + Vec2(90, -120), 0.5);
    app->Wait(0.5);
    EXPECT_LT(Distance(OnScreen(grabbed), kMiddle + Vec2(90, -120)), 1);

    // Dragging down and left brings the top right corner into view. Four such drags would go well
    // past it, so the limit decides where the board stops: the corner is inside the free area, a
    // point just beyond it is not.
    for (int drags = 0; drags < 4; ++drags) app->Drag({500, 760}, {40, 200});
    app->Wait(0.5);
    EXPECT_TRUE(FreeArea().Contains(OnScreen({13.5f, 19.5f})));
    EXPECT_FALSE(FreeArea().Contains(OnScreen({14.1f, 19})));

    app->Resize({768, 1024});
    app->Wait(0.5);
    // The zoom is kept relative to the fit of the new window.
    EXPECT_NEAR(Zoom(), 0.3f, 1e-3);
}

TEST_F(CameraTest, APinchZoomsByHowFarTheFingersSpread) {
    Start("Star", kLargeBoard);
    Touch(EventType::TouchDown, 1, kMiddle);
    Touch(EventType::TouchDown, 2, kMiddle + Vec2(0, 100));
    app->Wait(0.5);
    // Two fingers resting on the screen do not zoom; just a change in their distance does.
    EXPECT_NEAR(Zoom(), 1, 1e-4);
    // The fingers go from 100 to 250 pixels apart, and those 150 pixels take 3 off the
    // orthographic size.
    Touch(EventType::TouchMove, 2, kMiddle + Vec2(0, 250));
    app->Wait(1);
    EXPECT_NEAR(View().OrthographicSize(), Board().GetInitialOrthoSize() - 3, 0.01);
}

TEST_F(CameraTest, TheIntroTheSliderAndAHeldButtonSetTheZoom) {
    Start("Star", kLargeBoard);
    // The level's own controller makes way for one with a button, a slider and a text. These are
    // assigned before SetUp is called.
    Scenes::FindFirst<ZoomController>()->Object().Destroy();
    SceneObject& canvas = kit::RootCanvas("Zoom controls", 50);
    const auto zoom = SceneObject::Create("Zoom").AddComponent<ZoomController>();
    zoom->zoomInButton = kit::RoundButton(canvas, "In", "icons/plus", kit::Sized({120, 120}));
    zoom->zoomSlider = canvas.AddChild("Slider").AddComponent<Slider>();
    zoom->zoomProgressText = kit::Text(canvas, "", kit::TopBand(60));
    zoom->SetUp();
    app->Wait(2.5);
    EXPECT_EQ(zoom->zoomProgressText->Text(), "50%");
    EXPECT_NEAR(zoom->zoomSlider->Value(), 0.5f, 0.01);

    // The slider's zero is the whole board in view.
    zoom->zoomSlider->SetValue(0);
    app->Wait(1);
    EXPECT_NEAR(Zoom(), 1, 1e-3);
    // The button sits in the middle of its canvas, so a press at the middle of the window holds it
    // down.
    app->Press(kMiddle);
    app->Wait(1);
    app->Release(kMiddle);
    app->Wait(1);
    EXPECT_NEAR(View().OrthographicSize(), Board().GetInitialOrthoSize() - 3 - 1, 0.1);  // the hold and the click
}

TEST(CameraShake, ShakesAddUpWithinTheLimitAndLeaveTheCameraWhereItWas) {
    TestApp app;
    const Vec3 rest(1, 2, -10);
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPosition(rest);
    const auto shaker = camera.AddComponent<CameraShake>();
    const auto furthestWithin = [&](int frames) {
        float furthest = 0;
        // Looks at the camera in each frame and keeps the largest distance from rest, so a peak
        // between two checks is not missed.
        for (; frames > 0; --frames, app.Step()) furthest = std::max(furthest, Distance(camera.Position(), rest));
        return furthest;
    };

    // Twenty strong shakes together reach the limit but do not pass it, and after 25 frames they
    // have run out and left the camera exactly at rest.
    for (int count = 0; count < 20; ++count) CameraShake::Shake(0.3f, 5.f);
    EXPECT_NEAR(furthestWithin(25), shaker->maxPositionOffset, 1e-4);
    EXPECT_EQ(camera.Position(), rest);

    // With a duration of 9 s, this shake does not end by itself during the test; what stops it
    // below is StopAll.
    const auto preset = std::make_shared<CameraShakePreset>(CameraShakePreset{
        .duration = 9, .strength = {0.1f, 0, 0}, .frequency = 3, .noiseType = NoiseType::Sine, .seedOffset = 1});
    CameraShake::Shake(preset);
    CameraShake::Shake(preset);
    EXPECT_NEAR(furthestWithin(20), 0.1f, 0.005);  // restarted, not doubled

    CameraShake::StopAll(0.5f);
    // With 0.4 s of the 0.5 s fade gone, about a fifth of the 0.1 strength is left, some 0.02. The
    // ten frames measured next also use up the rest of the fade.
    app.Wait(0.4);
    EXPECT_TRUE(shaker->HasActiveShakes());
    EXPECT_LT(furthestWithin(10), 0.025f);
    EXPECT_FALSE(shaker->HasActiveShakes());

    CameraShake::Shake(preset);
    app.Step(2);
    // A fade of zero puts the camera back within the call: no frame passes before the check.
    CameraShake::StopAll(0);
    EXPECT_EQ(camera.Position(), rest);
}

}  // namespace
}  // namespace test
