// Toasts, the internet check with its buttons, and the portal facade.
#include "engine/audio/audio_listener.h"
#include "engine/base/time.h"
#include "engine/motion/tween.h"
#include "engine/ui/screen_query.h"
#include "scenes/kit/controls.h"
#include "scenes/services/toast_canvas.h"
#include "services/internet/internet_required_button.h"
#include "services/portal/platform_manager.h"
#include "services_app.h"
#include "support/heard.h"

namespace Varnholt {
namespace {

using namespace testing;
using engine::Ref;

Ref<ToastMessage> AddToasts() {
    const BuildScope scope;
    return BuildToastCanvas(StartupRoot());
}

TEST(Toast, RisesStaysAndSinksByItselfWhileTheGameIsPaused) {
    ServicesApp app;
    const auto toasts = AddToasts();
    // With the time scale at 0, a toast moved by game time would stay where it is. The waits below
    // therefore show that it runs on real time.
    Time::SetScale(0);
    ToastMessage::Instance()->Show("First");
    const Ref<SceneObject> first = toasts->toastParent->Child(0);
    const float start = first->AnchoredPosition().y;

    app.Wait(1);
    EXPECT_FLOAT_EQ(first->AnchoredPosition().y, start + 250);
    toasts->Show("Second");
    app.Wait(1.27);
    // After 2.27 seconds the first toast is on its way down, about 40 below its resting height of
    // 250. The tolerance of 2 allows for the length of a frame.
    EXPECT_NEAR(first->AnchoredPosition().y, start + 210, 2);
    app.Wait(0.1);
    // The reference turns false once its object is destroyed, so the toast is removed and not just
    // hidden.
    EXPECT_FALSE(first);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Second"));

    // Ending all tweens cuts the second toast off in mid-course. It has to be removed then as
    // well, or it would stay on the screen for good.
    motion::KillAll();
    app.Step();
    EXPECT_EQ(toasts->toastParent->ChildCount(), 0);
}

TEST(Toast, AnIncompleteTemplateLeavesNothingBehind) {
    ServicesApp app;
    const auto toasts = AddToasts();
    // The copy made from this template has none of the parts a toast needs. Show must report one
    // error and take the half-made object away again.
    toasts->toastTemplate = [](SceneObject* parent) { return Ref(parent->AddChild("Bare")); };
    toasts->Show("Lost");
    app.Step();
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));
    EXPECT_EQ(toasts->toastParent->ChildCount(), 0);
}

TEST(Internet, GoingOfflineBlocksTheButtonsThatNeedItUntilTheDeviceIsBack) {
    ServicesApp app;
    AddToasts();
    const auto checker = StartupRoot().AddComponent<InternetCheckerService>();
    const auto sprites = StartupRoot().AddComponent<InternetButtonSpriteController>();
    sprites->InternetWatchAdsSprite = Sprite("icons/video");
    sprites->InternetOffSprite = Sprite("icons/lock");

    int clicks = 0;
    SceneObject& canvas = kit::RootCanvas("Screen");
    const auto addButton = [&](float height, bool needsInternet) {
        const BuildScope scope;
        SceneObject& object = kit::Node(canvas, needsInternet ? "Watch" : "Free", kit::Center({0, height}, {200, 200}));
        object.AddComponent<Button>()->onClick.Add([&] { ++clicks; });
        const auto guard = object.AddComponent<InternetRequiredButton>();
        guard->IsInternetButton = needsInternet;
        guard->IsAdsButton = true;
        guard->NoInternetMessage = "Go online first";
        return object.AddComponent<Image>();
    };
    const Ref<Image> watch = addButton(300, true);
    // A button that works without internet gets no child object, so nothing can cover it.
    EXPECT_EQ(addButton(600, false)->Object().ChildCount(), 0);

    app.Http().reachable = false;
    app.Wait(3);
    EXPECT_TRUE(InternetCheckerService::IsInternetAvailable());  // the device is not asked by default
    // Until this is set, the checker goes on answering that there is internet even though the
    // device has none, as the three seconds above showed.
    checker->useDeviceReachability = true;
    app.Wait(2);
    EXPECT_THAT(VisibleTexts(), ElementsAre("No Internet Connection"));
    EXPECT_EQ(watch->GetSprite(), sprites->InternetOffSprite);

    // Gives the offline toast time to leave, so that the next list holds only the button's own
    // message.
    app.Wait(2);
    // The blocker takes the tap in place of the button under it: the message appears, the motor
    // plays once and the click count stays 0.
    app.TapButton("InternetBlocker");
    app.Wait(0.5);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Go online first"));
    EXPECT_THAT(test::Motor().played, SizeIs(1));
    EXPECT_EQ(clicks, 0);

    app.Http().reachable = true;
    app.Wait(2);
    // TapButton throws unless the button can be reached, so this also shows that the blocker is
    // gone.
    app.TapButton("Watch");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watch->GetSprite(), sprites->InternetWatchAdsSprite);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST(Portal, AnswersAtOnceAndKeepsTheSoundOffWhileAnAdPlays) {
    test::TestApp app;
    PlatformManager& portal = PlatformManager::Instance();
    bool isRewarded = false;
    portal.ShowRewarded("chest", [&](bool result) { isRewarded = result; });
    portal.ShowInterstitial("level");
    // The callback has already run when ShowRewarded returns. No step of the app is needed in
    // between.
    EXPECT_TRUE(isRewarded);
    EXPECT_THAT(app.TakeLog(), Contains("[MockPlatform] Initializing mock SDK.").Times(1));

    app.SetForeground(false);
    EXPECT_TRUE(AudioListener::IsPaused());
    // The ad starts while the app is in the background. Coming back to the foreground alone must
    // then not bring the sound back.
    portal.SetIsAdPlaying(true);
    app.SetForeground(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    portal.SetIsAdPlaying(false);
    // The first call fetches the callback and the second runs it.
    portal.ActiveSDK().OnAdComplete()();
    EXPECT_FALSE(AudioListener::IsPaused());
}

}  // namespace
}  // namespace Varnholt
