// The page controller with its popups, cached pages, overlay and safe area.
#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/pointer/event_system.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/overlay_panels.h"
#include "presentation/ui/screen_settings.h"
#include "presentation/ui/ui_animations.h"
#include "presentation/ui/ui_controller.h"
#include "presentation/ui/ui_utils.h"
#include "presentation/world_ui/raycast_graphics.h"
#include "scenes/kit/surfaces.h"
#include "scenes/overlay/overlay_panel.h"
#include "support/test_app.h"

namespace Varnholt::Framework::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Length in seconds of each page's fade, in and out.
constexpr float kFade = 0.1f;
// The centre of the 540 by 960 window that these tests run in.
constexpr Vec2 kMiddle{270, 480};

// A page whose show and hide take time. Neither is complete until the fade's callback reports to
// UIController, which is what lets the tests look at the state in between.
struct FadingPage : UIPage {
    void Init() override {
        fade = UIFadeAnimation(*this);
        ++inits;
    }
    void PlayShowAnimation() override {
        UIPage::PlayShowAnimation();
        ++shows;
        fade.Show(kFade, 0, false, [this] { UIController::OnPageOpened(this); });
    }
    void PlayHideAnimation() override {
        UIPage::PlayHideAnimation();
        fade.Hide(kFade, 0, false, [this] { UIController::OnPageClosed(this); });
    }

    UIFadeAnimation fade;
    int inits = 0;
    int shows = 0;
};
struct Popup : FadingPage, IPopupWindow {
    bool IsOpened() const override { return IsPageDisplayed(); }
};
struct PausePopup : Popup, IPausePopup {};
// The controller holds one page per type, so a second pause popup needs a type of its own.
struct OtherPausePopup : PausePopup {};

// Both an element of a page and the home screen's animator.
struct Witness : Component, IUIPageElement, IHomeUIAnimator {
    void Init(UIPage&) override { seen.push_back("init"); }
    void OnPageStateChanged(bool state) override { seen.push_back(state ? "shown" : "hidden"); }
    void Play() override { seen.push_back("items in"); }
    // Only notes the call and does not run the callback.
    void Hide(SimpleCallback) override { seen.push_back("items out"); }

    std::vector<std::string> seen;
};

// Puts up the tweens, a camera and a controller that is not yet initialised. A test first adds or
// links its pages and then calls Start, which is when the controller collects them.
class Pages : public testing::Test {
protected:
    Pages() {
        SceneObject::Create("Tweens").AddComponent<Tween>()->Init(8, 0, 0);
        SceneObject::Create("Camera").AddComponent<Camera>();
        BuildController();
    }

    // Kept apart from the constructor so that a test can destroy the root and put up a second one,
    // as a change of scene would.
    void BuildController() {
        root = kit::RootCanvas("UI");
        controller = root->AddComponent<UIController>();
    }
    template <class T>
    Ref<T> Add() {
        return kit::Page<T>(*root, "Page");
    }
    // Registers a builder instead of a page. With autoDestroy the built page is to be destroyed
    // once it has closed.
    template <class T>
    void Link(bool autoDestroy) {
        controller->cachedPages.Link<T>([](SceneObject* parent) { return kit::Page<T>(*parent, "Cached"); },
                                        autoDestroy);
    }
    void Start() {
        controller->Init();
        controller->InitPages();
    }
    // Waits for two fade lengths, so that a fade begun just before has certainly ended.
    void Settle() { app.Wait(2 * kFade); }

    test::TestApp app;
    Ref<SceneObject> root;
    Ref<UIController> controller;
};

TEST_F(Pages, APageShowsOnceTakesTapsWhileShownAndReportsItsClose) {
    const Ref<FadingPage> page = Add<FadingPage>();
    const Ref<Witness> witness = kit::Dimmer(page->Object())->Object().AddComponent<Witness>();
    page->ParticleEffect = page->Object().AddChild("Sparks");
    Start();
    // Pages start out hidden, so even the dimmer takes no tap yet.
    EXPECT_FALSE(EventSystem::Raycast(kMiddle));

    UIController::ShowPage<FadingPage>();
    // Showing a page that is already being shown must not start its animation again, hence a
    // single show below.
    UIController::ShowPage<FadingPage>();
    Settle();
    EXPECT_EQ(page->shows, 1);
    EXPECT_TRUE(EventSystem::Raycast(kMiddle));

    int closed = 0;
    // From the moment hiding begins the page takes no taps and its particles are off, yet it
    // counts as displayed, and the callback waits, until the fade has ended.
    UIController::HidePage<FadingPage>([&] { ++closed; });
    EXPECT_TRUE(UIController::IsDisplayed<FadingPage>());
    EXPECT_FALSE(EventSystem::Raycast(kMiddle));
    EXPECT_FALSE(page->ParticleEffect->ActiveSelf());
    EXPECT_EQ(closed, 0);
    Settle();
    EXPECT_FALSE(UIController::IsDisplayed<FadingPage>());
    // The page is closed already, so the callback runs within the call and no waiting is needed
    // before the count is read.
    UIController::HidePage<FadingPage>([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    // The items are put away before the page appears and come in after it. The second HidePage
    // adds no further "hidden".
    EXPECT_THAT(witness->seen, ElementsAre("init", "items out", "shown", "items in", "hidden"));
}

TEST_F(Pages, MisuseIsLoggedAndStillCallsBack) {
    int closed = 0;
    // Called before Start, when there is no initialised controller to ask. The callback must run
    // all the same, or a caller waiting for it would hang.
    UIController::HidePage<Popup>([&] { ++closed; });
    const Ref<FadingPage> first = Add<FadingPage>();
    Add<FadingPage>();
    // A child of a page, not of the root, so the controller does not collect it and Popup stays
    // unknown.
    kit::Page<Popup>(first->Object(), "Grandchild");
    Start();
    UIController::ShowPage<Popup>();
    UIController::HidePage<Popup>([&] { ++closed; });
    UIController::HidePage(nullptr, [&] { ++closed; });

    // One call each for the uninitialised controller, the unknown type and the null page.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(UIController::GetPage<FadingPage>(), first);
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(HasSubstr("Controller is not initialized"), HasSubstr("Page FadingPage is already added"),
                            HasSubstr("Page Popup not found in the scene"), HasSubstr("Page type Popup was not found"),
                            HasSubstr("cannot be null")));
}

TEST_F(Pages, TimeStandsStillUntilTheLastPausePopupClosesOrTheSceneEnds) {
    const Ref<PausePopup> first = Add<PausePopup>();
    Add<OtherPausePopup>();
    Add<Popup>();
    Start();
    int calls = 0;
    // Nothing is open, so the callback runs at once and there is no tween case to return. This is
    // the first of the two calls counted below.
    EXPECT_FALSE(UIController::WaitForPopupsClose([&] { ++calls; }));
    UIController::ShowPage<Popup>();
    UIController::ShowPage<PausePopup>();
    UIController::ShowPage<OtherPausePopup>();
    Settle();
    // Reports a popup that is open already. It must not be counted twice, or closing it once would
    // leave time standing still.
    UIController::OnPageOpened(first);
    EXPECT_EQ(controller->PausePopups().size(), 2u);
    const TweenCasePtr waiting = UIController::WaitForPopupsClose([&] { ++calls; });

    UIController::HidePage<PausePopup>();
    Settle();
    // One of the two pause popups is still open, so time stays stopped and the waiting callback
    // has not run.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(calls, 1);
    // Closes the last pause popup without an animation, so a single frame is enough for time to
    // resume.
    UIController::DisablePage<OtherPausePopup>();
    app.Step();
    waiting->Kill();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(calls, 2);
    // The plain popup is still open. It neither stops time nor holds up the wait.
    EXPECT_TRUE(UIController::IsPopupOpened());

    UIController::ShowPage<PausePopup>();
    Settle();
    // The scene ends with a pause popup open. The time scale is global, so it has to be put back
    // or the next scene would start frozen.
    root->DestroyNow();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Pages, ACloseCallbackCanHideTheNextPage) {
    Add<FadingPage>();
    Add<Popup>();
    Start();
    UIController::ShowPage<FadingPage>();
    UIController::ShowPage<Popup>();
    bool bothClosed = false;
    // The inner hide runs while the controller is still dealing with the outer one, so its
    // callback must not be lost or overwritten by that.
    UIController::HidePage<Popup>([&] { UIController::HidePage<FadingPage>([&] { bothClosed = true; }); });
    EXPECT_TRUE(app.WaitUntil([&] { return bothClosed; }, 1));
}

TEST_F(Pages, CachedPagesAreBuiltOnDemandAndDisposedOfWhenAsked) {
    Link<PausePopup>(true);
    Link<Popup>(false);
    Start();
    // A linked page counts as present before it is built, while the list of built pages is still
    // empty.
    EXPECT_TRUE(UIController::HasPage<Popup>());
    EXPECT_TRUE(controller->Pages().empty());

    UIController::ShowPage<Popup>();
    UIController::ShowPage<PausePopup>();
    const Ref<Popup> kept = UIController::GetPage<Popup>();
    const Ref<PausePopup> disposable = UIController::GetPage<PausePopup>();
    // The callback shows the page again in the very moment it closes. Its disposal has to notice
    // this and leave the page alone.
    UIController::HidePage(disposable, [] { UIController::ShowPage<PausePopup>(); });
    Settle();
    ASSERT_TRUE(disposable) << "it was shown again as it closed";

    UIController::HidePage(kept);
    // Now nothing shows it again, so this page goes, while the one linked without autoDestroy
    // stays.
    UIController::HidePage(disposable);
    Settle();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(disposable);
    // Asking for the type again builds a fresh page, initialised once.
    EXPECT_EQ(UIController::GetPage<PausePopup>()->inits, 1);
}

TEST_F(Pages, TheCanvasFollowsAResizedWindow) {
    Start();
    EXPECT_FALSE(UIController::IsTablet());
    EXPECT_EQ(UIController::ScaleFactor(), 0.5f);
    app.Resize({720, 480});
    EXPECT_TRUE(UIController::IsTablet());
    // At 960 pixels high and a factor of 0.5 the canvas measures 1920 units. At 480 pixels it
    // takes 0.25 to keep that height, which is what matching the height means.
    EXPECT_EQ(UIController::ScaleFactor(), 0.25f);
    EXPECT_EQ(UIController::CanvasScaler()->MatchWidthOrHeight(), 1);
}

TEST_F(Pages, AWorldPointBehindTheCameraStillLandsOnItsOwnSide) {
    // Only a perspective projection mirrors points behind the camera, so the case needs one.
    Camera::Main()->SetOrthographic(false);
    Start();
    const SceneObject& origin = SceneObject::Create("Target");
    // Projected as it is, a point behind the camera would land on the opposite side. The expected
    // value is that of a point with the same x and y in front of the camera.
    EXPECT_EQ(UIController::FixUIElementToWorld(origin, {0.1f, 0, -5}),
              Vec3(Vec2(Camera::Main()->WorldToScreenPoint({0.1f, 0, 1})), 0));
}

TEST_F(Pages, PanelsOfEverySceneKeepClearOfTheNotchAndTheBanner) {
    // In fractions of the window the left edge is 54 / 540 = 0.1 and the top is 912 / 960 = 0.95.
    Screen::SetSafeArea({{54, 0}, {486, 912}});
    // The second round checks that what NotchSaveArea keeps between scenes does not hinder a
    // rebuilt controller.
    for (int scene = 0; scene < 2; ++scene) {
        root->DestroyNow();
        BuildController();
        controller->notchSaveArea.safePanels = {root->AddChild("Safe")};
        Start();
        EXPECT_EQ(root->Find("Safe")->AnchorMin(), Vec2(0.1f, 0));
        EXPECT_EQ(root->Find("Safe")->AnchorMax(), Vec2(1, 0.95f));
        // The safe area ends 48 pixels below the top. At a canvas scale of 0.5 that is 96 units.
        EXPECT_NEAR(NotchSaveArea::TopOffset(), 96, 0.01);
    }

    SceneObject& late = root->AddChild("Late");
    controller->notchSaveArea.conformY = false;
    // A banner lifts the lower edge by 110 of the 960 pixels even with conformY off, while the
    // upper edge then stays at 1.
    NotchSaveArea::SetBannerQuery([] { return true; });
    NotchSaveArea::RegisterRectTransform(late);
    // An area that starts at a negative x is not applied: the panel keeps the horizontal anchors
    // 0.1 and 1 of the real safe area.
    NotchSaveArea::ApplySafeArea({{-5, 0}, {100, 100}});
    EXPECT_EQ(late.AnchorMin(), Vec2(0.1f, 110.f / 960));
    EXPECT_EQ(late.AnchorMax(), Vec2(1, 1));
}

TEST_F(Pages, EveryOverlayCoversTheScreenAndBlocksTapsEvenWhileTimeStandsStill) {
    const auto buildSwap = [](SceneObject& canvas) {
        const auto panel = kit::Layer(canvas, "Swap").AddComponent<SwapOverlayPanel>();
        panel->image = panel->Object().AddChild("Band").AddComponent<Image>();
        // Each key is an alpha and a time: the band goes from clear to opaque over its first half
        // and stays opaque over the second.
        panel->gradient.alphaKeys = {{0, 0}, {1, 0.5f}, {1, 1}};
    };
    // A scene without any overlay panel. Show must still cover the screen.
    const auto buildNone = [](SceneObject&) {};
    // The unary plus turns the captureless lambdas into function pointers, so that all three
    // entries have one type, as the list requires.
    for (const auto build : {&BuildOverlayPanel, +buildSwap, +buildNone}) {
        root->DestroyNow();
        BuildController();
        build(*root);
        Start();
        Time::SetScale(0);
        EXPECT_FALSE(EventSystem::Raycast(kMiddle));

        int completed = 0;
        Overlay::Show(kFade, [&] { ++completed; });
        Settle();
        const Ref<SceneObject> cover = EventSystem::Raycast(kMiddle);
        ASSERT_TRUE(cover);
        EXPECT_EQ(cover->GetComponent<Image>()->Alpha(), 1);
        // The band's opaque stretch is its upper half, which must end where the screen does.
        EXPECT_NEAR(cover->WorldRect().Max().y, 960, 0.01);

        Overlay::Hide(kFade, [&] { ++completed; });
        Settle();
        EXPECT_FALSE(EventSystem::Raycast(kMiddle));
        EXPECT_EQ(completed, 2);
    }
}

TEST_F(Pages, AScaleAnimationOvershootsOnItsWay) {
    SceneObject& object = root->AddChild("Card");
    UIScaleAnimation animation(object);
    animation.Show(1.5f, 1);
    EXPECT_EQ(object.LocalScale().x, 0);
    app.Wait(0.64);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 0.02);

    bool hidden = false;
    // With the flag set the hide is immediate, so the callback has run by the time the call
    // returns.
    animation.Hide(1.5f, 1, 0, true, [&] { hidden = true; });
    EXPECT_TRUE(hidden);
    // The show animation was 0.64 s into its one second when it was cut off. Waiting past its end
    // proves that it does not bring the card back.
    app.Wait(1);
    EXPECT_EQ(object.LocalScale().x, 0);
}

TEST_F(Pages, AFakedClickReachesTheButtonAndItsTriggers) {
    const Ref<Button> button = root->AddChild("Button").AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // A second way in beside onClick. The faked click must reach both, which makes two.
    UIExtensions::AddEvent(*button, PointerEventType::Click, [&](const PointerEvent&) { ++clicks; });
    UIExtensions::ClickButton(*button);
    app.Step(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(EventSystem::Selected());
    app.Wait(0.3);
    EXPECT_FALSE(EventSystem::Selected());
}

TEST(ScreenSettings, TheFrameRateFollowsADisplayThatNamesOne) {
    test::TestApp app;
    ScreenSettings settings;
    settings.setFrameRateAutomatically = true;
    settings.defaultFrameRate = ScreenSettings::AllowedFrameRates::Rate90;
    // A rate of 0 / 0 names no frame rate, so the default of 90 is used. Otherwise the fraction is
    // cut to a whole number: 120000 / 1000 gives 120 and 60000 / 1001, about 59.94, gives 59.
    for (const auto& [display, target] :
         {std::pair{platform::RefreshRate{0, 0}, 90}, {{120'000, 1000}, 120}, {{60'000, 1001}, 59}}) {
        app.Window().refreshRate = display;
        settings.CreateComponent();
        EXPECT_EQ(Application::TargetFrameRate(), target);
    }
    EXPECT_TRUE(app.Window().keepAwake);
}

TEST(RaycastGraphics, TakesTheTapsWithinItsRectangle) {
    test::TestApp app;
    SceneObject& area = kit::Node(kit::RootCanvas("Canvas"), "Area", kit::Center({0, 0}, {200, 200}));
    area.AddComponent<RaycastGraphics>();
    int taps = 0;
    area.AddComponent<Button>()->onClick.Add([&taps] { ++taps; });
    app.Step();
    // This tap, 100 pixels to the right of the centre, misses the area, so the button must not
    // count it.
    app.Tap(kMiddle + Vec2(100, 0));
    EXPECT_EQ(taps, 0);
    app.Tap(kMiddle);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Varnholt::Framework::Core
