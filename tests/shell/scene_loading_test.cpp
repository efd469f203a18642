// The three general ways to load a scene behind a screen.
#include <gmock/gmock.h>

#include "core/views/loading_progress_view.h"
#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "scenes/kit/surfaces.h"
#include "scenes/loading/load_screens.h"
#include "shell/loading/loading_screen.h"
#include "shell/loading/loading_screen_ui.h"
#include "shell/loading/scene_controller.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;

class SceneLoading : public testing::Test {
protected:
    SceneLoading() {
        Scenes::Register("First", [] {});
        Scenes::Register("Second", [] {});
        Scenes::Load("First");
        app.Step();
    }

    // Handlers of several events append to one list, so a single comparison checks the names and
    // the order across events. The prefix is captured by value because the handler outlives this
    // call.
    void Record(Event<const std::string&>& event, std::string prefix) {
        event.Add([this, prefix](const std::string& scene) { events.push_back(prefix + scene); });
    }

    test::TestApp app;
    std::vector<std::string> events;
};

TEST_F(SceneLoading, TheLoaderKeepsItsScreenUpForTheMinimumTime) {
    SceneObject::Create("Loader").AddComponent<SceneLoader>();
    const auto screen = BuildSceneLoaderScreen();
    Record(SceneLoader::BeforeLoad, "before ");
    Record(SceneLoader::AfterLoad, "after ");
    // With time stopped, the load below finishes only if the loader and its screen count unscaled
    // time.
    Time::SetScale(0);

    // An unregistered name is refused within the call, before another frame runs. The event list
    // further down shows that it raises no "before" event either.
    SceneLoader::LoadAsync("Third", screen, {});
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[SceneLoader] Scene not found: Third"));

    // The lower-case name still finds the scene, and the events carry the registered spelling,
    // "Second". With only two tips, a text that differs from the first one proves that the 2 s
    // interval has taken effect.
    SceneLoader::LoadAsync("second", screen, {.tips = {"a", "b"}, .tipChangeInterval = 2});
    const std::string firstTip = screen->tipsText->Text();
    app.Wait(2.4);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_EQ(screen->percentageText->Text(), "83%");
    EXPECT_NE(screen->tipsText->Text(), firstTip);
    // The switch falls between 2.4 s and 2.6 s. An empty scene needs no such time to load, so it
    // is the minimum time that holds it back.
    app.Wait(0.2);
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_EQ(screen->statusText->Text(), "Completed");
    EXPECT_THAT(events, ElementsAre("before Second", "after Second"));
    app.Wait(0.6);
    EXPECT_EQ(screen->canvasGroup->Alpha(), 0);
    EXPECT_FALSE(screen->canvasGroup->BlocksRaycasts());

    // 0.125 is 12.5%, and the half is not rounded up.
    screen->SetProgress(0.125f);
    EXPECT_EQ(screen->percentageText->Text(), "12%");
}

TEST_F(SceneLoading, TheControllerPausesAroundALoadAndAnnouncesIt) {
    SceneObject& canvas = kit::RootCanvas("Loading");
    canvas.SetActive(false);
    const auto controller = SceneObject::Create("Controller").AddComponent<SceneController>();
    controller->loadingCanvas = canvas;
    controller->loadingView = canvas.AddComponent<LoadingProgressView>();
    controller->loadingView->loadingText = kit::Text(canvas, "", kit::Fill());
    controller->loadingView->slider = kit::ProgressBar(canvas, kit::Fill());
    Record(SceneController::OnNewLevelLoaded, "loaded ");
    Record(SceneController::OnUnloadSceneCompleted, "unloaded ");
    EXPECT_TRUE(app.Window().fullScreen);

    SceneProperties second("Second");
    // Additive loading leaves "First" in place, so "Second" can be unloaded again at the end.
    second.loadSceneMode = LoadSceneMode::Additive;
    SceneController::LoadScene(second, [this] { events.push_back("callback"); });
    app.Wait(0.9);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    // 1.9 s in, the scene has switched but the canvas is still up at 100%. It goes down within the
    // next 0.3 s, so the switch stays hidden behind it.
    app.Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_EQ(SceneController::CurrentScene(), "Second");
    EXPECT_EQ(controller->loadingView->loadingText->Text(), "Loading...100%");
    EXPECT_TRUE(canvas.ActiveSelf());
    app.Wait(0.3);
    EXPECT_FALSE(canvas.ActiveSelf());

    // The unload is a routine and needs an object to run on, here the controller. The list then
    // shows that the event for a loaded scene comes before the caller's callback.
    controller->StartRoutine(SceneController::WaitForUnloadScene("Second"));
    app.Step(3);
    EXPECT_THAT(events, ElementsAre("loaded Second", "callback", "unloaded Second"));
}

TEST_F(SceneLoading, ARequestedLoadShowsSlidesAndWaitsForATap) {
    const auto screen = BuildRequestedLoadScreen();
    screen->settings.waitForUserInput = true;
    screen->settings.backgroundSlides = {Sprite("coin"), Sprite("heart")};
    screen->backgroundImage = kit::Picture(screen->Object(), "star", kit::Fill());
    // The second picture starts transparent and lies over the first, ready for the slides to fade
    // through it.
    screen->nextBackgroundImage = kit::Picture(screen->Object(), "star", kit::Fill(), Color::White.WithAlpha(0));

    LoadingEvents::RequestSceneLoad("Second");
    // Long enough for the slides to reach the second one. After the fade "heart" has moved to the
    // background picture at full alpha, and the picture on top is transparent again for the next
    // change.
    app.Wait(9);
    EXPECT_TRUE(screen->SceneReady());
    EXPECT_EQ(screen->progressText->Text(), "Tap to Continue");
    EXPECT_EQ(screen->backgroundImage->GetSprite().Name(), "heart");
    EXPECT_EQ(screen->backgroundImage->Alpha(), 1);
    EXPECT_EQ(screen->nextBackgroundImage->Alpha(), 0);
    // The scene is loaded but not activated: only the tap below lets the switch happen.
    EXPECT_EQ(Scenes::ActiveName(), "First");

    app.Tap({100, 100});
    app.Step();
    EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(SceneLoading, AScreenThatGoesAwayLetsItsLoadThrough) {
    SceneObject::Create("Loader").AddComponent<SceneLoader>();
    const auto driven = BuildSceneLoaderScreen();
    SceneLoader::LoadAsync("Second", driven, {});
    app.Wait(1);
    // One second in, the minimum time is far from over, so only the loss of the screen can explain
    // a switch within four frames.
    driven->Object().Destroy();
    app.Step(4);
    EXPECT_EQ(Scenes::ActiveName(), "Second");

    const auto waiting = BuildRequestedLoadScreen();
    waiting->settings.waitForUserInput = true;
    LoadingEvents::RequestSceneLoad("First");
    app.Wait(1);
    // Here the screen is only deactivated. It could no longer receive the tap it asks for, so the
    // load must not go on waiting for one.
    waiting->Object().SetActive(false);
    app.Step(4);
    EXPECT_EQ(Scenes::ActiveName(), "First");
}

TEST_F(SceneLoading, AnUnknownSceneTakesTheScreenDownAgain) {
    const auto screen = BuildRequestedLoadScreen();
    LoadingEvents::RequestSceneLoad("Third");
    const auto controller = SceneObject::Create("Controller").AddComponent<SceneController>();
    // The canvas starts active, so finding it inactive below shows that the controller took it
    // down after the failed load.
    controller->loadingCanvas = SceneObject::Create("Loading");
    SceneController::LoadScene(SceneProperties("Third"), [this] { events.push_back("callback"); });
    app.Wait(3);

    // The two refused requests leave two errors between them, and the callback is not called for a
    // load that failed.
    EXPECT_THAT(app.TakeErrors(), testing::SizeIs(2));
    EXPECT_EQ(screen->canvasGroup->Alpha(), 0);
    EXPECT_FALSE(screen->canvasGroup->BlocksRaycasts());
    EXPECT_FALSE(controller->loadingCanvas->ActiveSelf());
    EXPECT_THAT(events, ElementsAre());
}

}  // namespace
}  // namespace Varnholt
