// The advertising facade, its two providers, and the rewards that touch it.
#include "core/remote_config/remote_config_controller.h"
#include "core/save/save_controller.h"
#include "core/startup/initializer.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_query.h"
#include "game/ad_rewards/watch_ads_power.h"
#include "platform/desktop/absent_services.h"
#include "scenes/kit/controls.h"
#include "scenes/services/ads_example_screen.h"
#include "services/ads/ad_saves.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"
#include "services/monetization/ads_rewards_holder.h"
#include "services/monetization/is_ad_disable.h"
#include "services/monetization/no_ads_reward.h"
#include "services_app.h"

namespace Varnholt {
namespace {

using namespace platform;
using namespace testing;

// Every ad type that can be chosen here goes to AdMob. The short unit ids are there to be
// recognised in the tests below.
constexpr const char* kAllAdMob = R"({
    "monetization": {"testDevices": ["phone-1"]},
    "ads": {"bannerType": "AdMob", "interstitialType": "AdMob", "videoInterstitialType": "AdMob",
            "rewardedVideoType": "AdMob",
            "adMobContainer": {"androidBannerID": "strip", "androidVideoInterstitialID": "film",
                               "bannerType": "Leaderboard", "bannerPosition": "Top"}}})";
// Only interstitials go to AdMob, so the app-open ad and they are the only loads to reckon with.
constexpr const char* kWithAppOpenAd =
    R"({"ads": {"interstitialType": "AdMob", "adMobContainer": {"useAppOpenAd": true}}})";

ScriptedAdNetwork& Network() {
    return Scripted<ScriptedAdNetwork>(Device().adNetwork);
}

AdProviderHandler& Provider(AdProvider type) {
    return *AdsManager::GetAdProvider(type);
}

// A reference into the save object, so a test can set the stored time as well as read it.
double& DisabledUntil() {
    return SaveController::GetSaveObject<AdSave>(AdSave::kName)->ForcedAdDisabledUntil;
}

// The facade's events and stored callbacks, as "closed Banner" and "answer Interstitial true".
struct Reports : Tracked {
    Reports() {
        Listen(AdsManager::AdLoaded, "loaded ");
        Listen(AdsManager::AdDisplayed, "displayed ");
        Listen(AdsManager::AdClosed, "closed ");
    }
    void Listen(AdsManager::AdsEventsCallback& event, std::string word) {
        // The provider is left out of the text, so these reports tell ad types apart but not who
        // served them.
        event.Add(this, [this, word](AdProvider, AdType type) { heard.push_back(word + EnumName(type)); });
    }
    // Leaves a callback for the next result of this type. It holds this object by address, so the
    // object must still be there when the answer comes.
    void Expect(AdType type) {
        AdsManager::ExpectReport(
            type, [this, type](bool result) { heard.push_back(fmt::format("answer {} {}", EnumName(type), result)); });
    }
    // Hands over the list and leaves it empty, so each call shows only what was heard since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

// Measured on the unscaled clock, so it also works while the time scale is 0. If the condition
// never holds, the failure is recorded and the time spent is still returned.
double SecondsUntil(ServicesApp& app, const std::function<bool()>& condition) {
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(app.WaitUntil(condition, 60));
    return Time::UnscaledNow() - start;
}

// Each callback adds its own letter, or a dash for false, so "abcd" proves that all four got true,
// in order, with no frame between.
TEST(AdsFacade, EveryShowAnswersItsOwnCallbackAtOnceBeforeAndAfterInit) {
    ServicesApp app;
    for (const bool isStarted : {false, true}) {
        if (isStarted) app.StartMonetization();
        std::string answers;
        const auto note = [&](char mark) { return [&answers, mark](bool result) { answers += result ? mark : '-'; }; };
        AdsManager::ShowRewardBasedVideo(note('a'));
        AdsManager::ShowRewardBasedVideo(note('b'));
        AdsManager::ShowInterstitial(note('c'));
        AdsManager::ShowVideoInterstitial(note('d'));
        // An empty callback is allowed and must not set off one of the earlier ones.
        AdsManager::ShowRewardBasedVideo({});
        EXPECT_EQ(answers, "abcd");
        // Two more frames would reveal a late second answer, which would make the text longer.
        app.Step(2);
        EXPECT_EQ(answers, "abcd");
    }
}

TEST(AdsFacade, InitLinksTheChosenProvidersWithoutStartingThemAndDisablesForcedAds) {
    ServicesApp app;
    AdsManager::DisableBanner();
    // Before Init the call to hide the banner changes nothing but the log.
    EXPECT_TRUE(AdsManager::IsBannerActive());
    EXPECT_THAT(app.TakeLog(), Contains("[AdsManager]: Mobile monetization is disabled!"));

    int disables = 0;
    AdsManager::ForcedAdDisabled.Add([&] { ++disables; });
    app.StartMonetization();
    // The second start must be turned away with a log line, and must not fire the disabling event
    // again.
    app.StartMonetization();
    app.Wait(3);
    EXPECT_THAT(app.TakeLog(), Contains("[AdsManager]: Module already exists!"));
    EXPECT_TRUE(AdsManager::IsModuleActive(AdProvider::Dummy));
    EXPECT_FALSE(AdsManager::IsModuleActive(AdProvider::AdMob));
    // Being linked is not being started: three seconds after Init the provider in use is still
    // waiting for InitializeModules.
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::Dummy));

    // A timed disable must leave the stored -1 alone and not replace it with a time sixty seconds
    // ahead. The event count stays at one for both starts and this call together.
    AdsManager::DisableForcedAd(60);
    EXPECT_EQ(DisabledUntil(), -1);
    EXPECT_EQ(disables, 1);
}

TEST(AdsFacade, MissingAdsSettingsLeaveItUninitialised) {
    ServicesApp app;
    // Settings made by default hold no ads settings. Init then logs one error, and asking for ads
    // afterwards returns false instead of failing.
    AdsManager::Init(MonetizationSettings());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[AdsManager]: Settings don't exist!"));
    EXPECT_FALSE(AdsManager::LoadFirstAds());
}

TEST(AdsFacade, ATimedDisableOnlyEverExtendsTheStoredOne) {
    ServicesApp app;
    app.StartMonetization();
    // Starting monetization leaves -1 here, which a timed disable would not change, so the test
    // begins again from 0.
    DisabledUntil() = 0;
    AdsManager::DisableForcedAd(-5);
    EXPECT_EQ(DisabledUntil(), 0);
    // A length of zero stores the present moment, which gives the base for the sums below.
    AdsManager::DisableForcedAd(0);
    const double now = DisabledUntil();
    EXPECT_GT(now, 0);
    NoAdsReward(false, 600, false).ApplyReward();
    AdsManager::DisableForcedAd(60);
    // The shorter call that came last changes nothing: adding it would give now + 660, and
    // overwriting would give now + 60.
    EXPECT_EQ(DisabledUntil(), now + 600);
}

TEST(AdsFacade, PacingFollowsTheLaunchAndThenTheRemoteSection) {
    ServicesApp app(R"({"ads": {"interstitialFirstStartDelay": 3, "interstitialStartDelay": 2,
                                "bannerType": "AdMob"}})");
    app.StartMonetization();
    EXPECT_NEAR(SecondsUntil(app, AdsManager::CheckInterstitialTime), 3, 0.05);
    // The save outlives the restart, so this counts as a later launch and the shorter delay of 2
    // applies.
    app.Restart();
    app.StartMonetization();
    EXPECT_NEAR(SecondsUntil(app, AdsManager::CheckInterstitialTime), 2, 0.05);
    EXPECT_TRUE(AdsManager::IsModuleActive(AdProvider::AdMob));

    app.Restart();
    // The remote section has to be in place before monetization starts, since the start reads it.
    // With useBanner off, AdMob is not linked at all, as the banner was its only use.
    RemoteConfigController::Init(R"({"ads": {"intDelay": 10, "useBanner": false}})");
    app.StartMonetization();
    EXPECT_FALSE(AdsManager::IsModuleActive(AdProvider::AdMob));
    EXPECT_NEAR(SecondsUntil(app, AdsManager::CheckInterstitialTime), 40, 0.05);
    // Closing a banner leaves the pause between interstitials as it was, while closing a rewarded
    // video starts it afresh with the remote delay of 10.
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::Banner);
    EXPECT_TRUE(AdsManager::CheckInterstitialTime());
    AdsManager::OnProviderAdClosed(AdProvider::Dummy, AdType::RewardedVideo);
    EXPECT_NEAR(SecondsUntil(app, AdsManager::CheckInterstitialTime), 10, 0.05);

    EXPECT_TRUE(AdsManager::CheckExtraInterstitialCondition());
    // With no conditions the check passes. With several, all must hold, so a single false is
    // enough to refuse.
    AdsManager::InterstitialConditions() = {[] { return true; }, [] { return false; }};
    EXPECT_FALSE(AdsManager::CheckExtraInterstitialCondition());
}

TEST(AdsFacade, TheQueueWaitsForInitAndSurvivesAFaultyCall) {
    ServicesApp app;
    std::string order;
    AdsManager::CallEventInMainThread([&] {
        order += 'a';
        // Queued from inside a running call, this must wait its turn behind 'b' but still run in
        // the same step.
        AdsManager::CallEventInMainThread([&] { order += 'c'; });
        // Thrown after 'a' is noted and 'c' is queued. The error must reach the log once, and the
        // calls behind it must still run.
        throw std::runtime_error("faulty");
    });
    // An empty call is allowed in the queue and adds no error of its own.
    AdsManager::CallEventInMainThread({});
    AdsManager::CallEventInMainThread([&] { order += 'b'; });
    // Nothing may run before monetization starts, however many frames pass, yet the calls are kept
    // until then.
    app.Step(2);
    EXPECT_EQ(order, "");
    app.StartMonetization();
    app.Step();
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("faulty")));

    // Two ways for a queued call to be lost: 'x' goes with ClearMainThread and 'y' with the
    // restart. Neither may appear in the text afterwards.
    AdsManager::CallEventInMainThread([&] { order += 'x'; });
    AdsManager::ClearMainThread();
    app.Step();
    AdsManager::CallEventInMainThread([&] { order += 'y'; });
    app.Restart();
    app.StartMonetization();
    app.Step();
    EXPECT_EQ(order, "abc");
}

TEST(AdsFacade, TheFirstAdsAreAskedForOnceEveryChosenProviderHasStarted) {
    ServicesApp app(R"({"ads": {"rewardedVideoType": "AdMob"}})");
    app.StartMonetization();
    // The network answers its start without a usable status, so the provider has to try again and
    // at last reports failure.
    Network().startsWithStatus = false;
    AdsManager::InitializeModules(true);
    app.Wait(3);  // attempts after 1 and 2 seconds; the next comes after 4
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[AdsManager]: AdMob failed to initialize."));
    // One provider's failure does not hold back the other.
    EXPECT_TRUE(AdsManager::IsModuleInititalized(AdProvider::Dummy));

    Network().startsWithStatus = true;
    // A failed start can be repeated by calling this again, and the first ads are then asked for
    // once the provider is up.
    AdsManager::InitializeModules(true);
    EXPECT_NEAR(SecondsUntil(app, [] { return !Network().loads.empty(); }), 1, 0.2);
    EXPECT_TRUE(Provider(AdProvider::AdMob).InitAsync().Result());
    app.Wait(10);
    // Two calls to InitializeModules account for just two starts, and ten quiet seconds add
    // neither a start nor a load. The single load is for rewarded video, the only type that AdMob
    // serves here.
    EXPECT_EQ(Network().starts, 2);
    ASSERT_EQ(Network().loads.size(), 1);
    EXPECT_EQ(Network().loads[0].format, AdFormat::Rewarded);
}

TEST(AdMob, FailedLoadsBackOffOnUnscaledTimeAndGiveUpAtTheFifth) {
    ServicesApp app(kAllAdMob);
    app.StartProviders();
    // A game paused by its time scale must not hold up the retries.
    Time::SetScale(0);
    // Fails the pending load and returns the seconds until the provider asks for the next one.
    const auto failAndWait = [&] {
        Network().FailLoad("no fill");
        return SecondsUntil(app, [] { return !Network().loads.empty(); });
    };
    Provider(AdProvider::AdMob).RequestInterstitial();
    // The wait doubles with each failure in a row: 4, then 8.
    for (const double seconds : {4, 8}) EXPECT_NEAR(failAndWait(), seconds, 0.1);
    const auto ad = Network().FillLoad();
    app.Step();

    Provider(AdProvider::AdMob).RequestInterstitial();
    // A new request gives up the ad that was already loaded. That load succeeded, so the waits
    // below begin at 4 again.
    EXPECT_TRUE(ad->isDestroyed);
    for (const double seconds : {4, 8, 16, 32}) EXPECT_NEAR(failAndWait(), seconds, 0.1);
    // The fifth failure in a row. Another doubling would ask again after 64 seconds, so waiting 70
    // shows that no more retries come.
    Network().FailLoad("no fill");
    app.Wait(70);
    EXPECT_THAT(Network().loads, IsEmpty());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[AdsManager]: Interstitial failed after 5 retries."));
}

TEST(AdMob, ADesktopsNetworkStartsButFillsNothing) {
    ServicesApp app(kAllAdMob);
    // Swapped in before the providers start, so that AdMob starts on the network that never has an
    // ad.
    Device().adNetwork = std::make_unique<NoAdNetwork>();
    app.StartProviders();
    ASSERT_TRUE(AdsManager::IsModuleInititalized(AdProvider::AdMob));
    Monetization::SetVerboseLogging(true);
    Reports reports;
    Provider(AdProvider::AdMob).ShowBanner();
    AdsManager::RequestRewardBasedVideo();
    app.Step();
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre(HasSubstr("Failed to load banner ad"), HasSubstr("RewardedVideo failed to load")));
    // A failed load appears in the log only: none of the facade's events fires.
    EXPECT_THAT(reports.Take(), IsEmpty());
}

TEST(AdMob, AnInterstitialReportsOnTheMainThreadAndIsFollowedByTheNext) {
    ServicesApp app(kAllAdMob);
    app.StartProviders();
    EXPECT_THAT(Network().configuration.testDeviceIds, ElementsAre("phone-1"));
    AdProviderHandler& provider = Provider(AdProvider::AdMob);
    Reports reports;
    // This answer is never given, which shows that closing a video interstitial does not answer a
    // callback left for another type.
    reports.Expect(AdType::Interstitial);
    reports.Expect(AdType::VideoInterstitial);

    // Nothing is loaded yet, so this show must not use up the waiting callback. An early answer
    // would stand first in the list below.
    provider.ShowVideoInterstitial({});
    provider.RequestVideoInterstitial();
    EXPECT_EQ(Network().loads.at(0).unitId, "film");
    const auto ad = Network().FillLoad();
    // The network has filled the load, but the provider learns of it only in the next step, on the
    // main thread.
    EXPECT_FALSE(provider.IsVideoInterstitialLoaded());
    app.Step();
    EXPECT_TRUE(provider.IsVideoInterstitialLoaded());

    // Comes after the first load, which used the unit id from the settings. The load that follows
    // the closing must use the test id instead.
    StartupRoot().GetComponent<Initializer>()->OnConfigLoaded(/*isTestingAds=*/true);
    provider.ShowVideoInterstitial({});
    // Comes from another thread, as a network's own events may. The step after it passes the
    // closing on and asks for the next ad.
    ReportFromAnotherThread(ad->events.closed);
    app.Step();
    EXPECT_THAT(reports.Take(), ElementsAre("loaded VideoInterstitial", "displayed VideoInterstitial",
                                            "closed VideoInterstitial", "answer VideoInterstitial true"));
    EXPECT_EQ(Network().loads.at(0).unitId, AdMobContainer::ANDROID_INTERSTITIAL_TEST_ID);

    // An answer that outlives its provider is dropped.
    AdsManager::UnloadStatic();
    app.StartMonetization();
    // Fills the load that the earlier provider had asked for. The new provider must not take that
    // ad for its own.
    Network().FillLoad();
    app.Step();
    EXPECT_FALSE(Provider(AdProvider::AdMob).IsVideoInterstitialLoaded());
}

TEST(AdMob, ARewardedVideoPaysOnceOrFailsAndIsLoadedAgain) {
    ServicesApp app(kAllAdMob);
    app.StartProviders();
    Reports reports;
    // Fills the pending load, lets the main thread hear of it, and shows the ad with a fresh
    // callback waiting. It needs a load to be pending already.
    const auto loadAndShow = [&] {
        const auto ad = Network().FillLoad();
        app.Step();
        reports.Expect(AdType::RewardedVideo);
        Provider(AdProvider::AdMob).ShowRewardedVideo({});
        return ad;
    };
    AdsManager::RequestRewardBasedVideo();
    const auto watched = loadAndShow();
    ReportFromAnotherThread(watched->rewardEarned);
    app.Step();
    // The reward comes before the viewer closes the ad, so the ad has to live on until the closing
    // is reported.
    EXPECT_FALSE(watched->isDestroyed);
    ReportFromAnotherThread(watched->events.closed);
    // The reward has already been answered, so this second answer finds no callback. The list
    // below holds only one.
    AdsManager::ExecuteRewardVideoCallback(true);
    app.Step();
    EXPECT_THAT(reports.Take(), ElementsAre("loaded RewardedVideo", "displayed RewardedVideo",
                                            "answer RewardedVideo true", "closed RewardedVideo"));

    // The fill inside works only because closing the first video asked for another. An ad that
    // cannot open answers false, is neither displayed nor closed, and is asked for again after the
    // first wait of 4 seconds.
    ReportFromAnotherThread(loadAndShow()->events.failedToOpen, "broken");
    EXPECT_NEAR(SecondsUntil(app, [] { return !Network().loads.empty(); }), 4, 0.1);
    EXPECT_THAT(reports.Take(), ElementsAre("loaded RewardedVideo", "answer RewardedVideo false"));
}

TEST(AdMob, TheBannerIsMadeOnDemandFromTheSettings) {
    ServicesApp app(kAllAdMob);
    app.StartProviders();
    Reports reports;
    Provider(AdProvider::AdMob).ShowBanner();
    // The second show must use the banner that is already there.
    Provider(AdProvider::AdMob).ShowBanner();
    ASSERT_EQ(Network().banners.size(), 1);
    // The scripted network keeps its banners, so this reference can still be read after the
    // provider has destroyed the banner.
    const ScriptedBanner& banner = *Network().banners[0];
    EXPECT_EQ(std::tie(banner.unitId, banner.size, banner.edge),
              std::tuple("strip", BannerSize::Leaderboard, BannerEdge::Top));
    EXPECT_TRUE(banner.isLoadAsked && banner.isShown);
    ReportFromAnotherThread(banner.events.loaded);
    app.Step();
    EXPECT_THAT(reports.Take(), ElementsAre("loaded Banner"));

    // Disabling the banner only hides it, while disabling forced ads for good destroys it.
    AdsManager::DisableBanner();
    EXPECT_FALSE(banner.isShown);
    AdsManager::DisableForcedAdForever();
    EXPECT_TRUE(banner.isDestroyed);
}

TEST(AdMob, TheAppOpenAdSkipsTheReturnFromAnotherAdAndExpires) {
    ServicesApp app(kWithAppOpenAd);
    app.StartProviders();
    const auto comeBack = [&] {
        Network().ChangeAppState(AppState::Foreground);
        app.Step();
    };
    // Starting the providers has already asked for the app-open ad, so this is the load that gets
    // filled.
    const auto first = Network().FillLoad();
    Provider(AdProvider::AdMob).RequestInterstitial();
    const auto interstitial = Network().FillLoad();
    app.Step();
    // The closing is queued before the return to the foreground. That return is taken as the way
    // back from the ad and shows nothing, and only the next one shows the app-open ad.
    ReportFromAnotherThread(interstitial->events.closed);
    comeBack();
    EXPECT_FALSE(first->wasShown);
    comeBack();
    EXPECT_TRUE(first->wasShown);
    // The banner makes way while the app-open ad is up and returns once it has closed.
    EXPECT_FALSE(AdsManager::IsBannerActive());

    // Forgets the loads asked for so far, so that the next fill goes to the app-open ad requested
    // after the closing.
    Network().loads.clear();
    ReportFromAnotherThread(first->events.closed);
    app.Step();
    EXPECT_TRUE(AdsManager::IsBannerActive());
    const auto second = Network().FillLoad();
    app.Step();
    // One second past four hours, when the loaded ad is too old to be shown.
    app.SkipClock(4 * 3600 + 1);
    comeBack();
    EXPECT_FALSE(second->wasShown);
}

TEST(DummyAds, ThePanelsAnswerThroughTheirButtons) {
    ServicesApp app;
    app.StartProviders();
    AdProviderHandler& provider = Provider(AdProvider::Dummy);
    const struct {
        AdType type;
        void (AdProviderHandler::*show)(const AdsManager::AdvertisementCallback&);
        std::string title, button, answer;
    } cases[] = {
        {AdType::VideoInterstitial, &AdProviderHandler::ShowVideoInterstitial, "TEST VIDEO INTERSTITIAL",
         "Close Button", "true"},
        {AdType::Interstitial, &AdProviderHandler::ShowInterstitial, "TEST INTERSTITIAL", "Close Button", "true"},
        {AdType::RewardedVideo, &AdProviderHandler::ShowRewardedVideo, "TEST REWARDED VIDEO", "Close Button", "false"},
        {AdType::RewardedVideo, &AdProviderHandler::ShowRewardedVideo, "TEST REWARDED VIDEO", "Get Reward Button",
         "true"},
    };
    Reports reports;
    // The rewarded video runs twice, as its two buttons must give opposite answers: closing gives
    // false and taking the reward gives true.
    for (const auto& [type, show, title, button, answer] : cases) {
        reports.Expect(type);
        (provider.*show)({});
        EXPECT_THAT(VisibleTexts(), Contains(title));
        app.TapButton(button);
        const std::string name = EnumName(type);
        // The dummy reports the closing before the answer, unlike a rewarded AdMob video, whose
        // reward is earned while it is still open.
        EXPECT_THAT(reports.Take(),
                    ElementsAre("displayed " + name, "closed " + name, "answer " + name + " " + answer));
        // The panel must be gone before the next case, or its title and buttons would mix with
        // those that follow.
        EXPECT_THAT(VisibleTexts(), IsEmpty());
    }
}

TEST(DummyAds, TheBannerLiesAlongTheChosenEdge) {
    for (const std::string edge : {"Bottom", "Top"}) {
        // Each edge gets a game of its own, since the position comes from the settings given at
        // launch.
        ServicesApp app(R"({"ads": {"dummyContainer": {"bannerPosition": ")" + edge + R"("}}})");
        app.StartProviders();
        Provider(AdProvider::Dummy).ShowBanner();
        app.Step();
        const SceneObject& canvas = *Scenes::FindObject("[ADS DUMMY CANVAS]");
        const Rect strip = canvas.Find("Banner")->WorldRect();
        const Rect screen = canvas.WorldRect();
        // Compares the upper edges for Top and the lower ones for Bottom, so a strip on the wrong
        // side fails by the whole gap between them.
        EXPECT_NEAR(edge == "Top" ? strip.Max().y - screen.Max().y : strip.Min().y - screen.Min().y, 0, 0.01);
        AdsManager::HideBanner();
        EXPECT_THAT(VisibleTexts(), IsEmpty());
    }
}

TEST(AdsExample, ItsButtonsFollowTheSettingsAndItsLogShowsTheNewestFirst) {
    ServicesApp app(R"({"ads": {"bannerType": "Disable"}})");
    app.StartMonetization();
    Instantiate(BuildAdsExampleScreen);
    app.TapButton("Interstitial:SHOW");
    app.TapButton("Rewarded:SHOW");
    app.TapButton("Rewarded:STATUS");
    // With its type set to Disable, the banner's button cannot be tapped, and the helper reports
    // that by throwing.
    EXPECT_THROW(app.TapButton("Banner:SHOW"), std::runtime_error);
    app.Wait(0.5);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Banner (Disable)", "Rewarded Video (Dummy)"}));
    EXPECT_THAT(VisibleTexts(), Contains("[AdsManager]: RV isn't loaded"));
    // The interstitial was shown first and the reward came second, so the reward's line must stand
    // above it.
    EXPECT_THAT(VisibleTexts(),
                Contains(StartsWith("[AdsManager]: Reward is received\n[AdsManager]: Interstitial is displayed!")));
    EXPECT_THAT(app.TakeLog(), Contains("[AdsManager]: Reward is received"));
}

TEST(VideoOffer, EachTapGrantsTheSetAtOnceAndCountsAsAUse) {
    ServicesApp app;
    int grants = 0;
    int uses = 0;
    {
        const BuildScope scope;
        const auto offer = kit::TextButton(kit::RootCanvas("Screen"), "Watch", "FREE", kit::Sized(kit::kButtonSize));
        const auto limit = offer.Object().AddChild("Limit").AddComponent<WatchAdsPower>();
        limit->RewardBtn = offer;
        // Counts uses through the limiter and grants through the reward set, so the test can see
        // that one tap leads to exactly one of each.
        limit->ClaimRewardEvent.Add([&] { ++uses; });
        const auto holder = offer.Object().AddComponent<AdsRewardsHolder>();
        holder->adsButton = offer;
        holder->showPopup = false;
        holder->rewardSet = std::make_shared<RewardsSet>();
        holder->rewardSet->RewardRecieved.Add([&] { ++grants; });
    }
    // Monetization has not been started, and the reward is still granted on the tap itself.
    app.TapButton("Watch");
    EXPECT_EQ(grants, 1);
    app.TapButton("Watch");
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(uses, 2);
}

TEST(NoAds, ThePreviewNamesTheDuration) {
    ServicesApp app;
    // Durations round down: 59 seconds give 0 minutes, and 3659 give 60. Hours take over from the
    // 61st full minute, so 3660 seconds read as 1hrs.
    const std::pair<NoAdsReward, std::string> cases[] = {
        {{true, 0, false}, "Ads Disabled"}, {{false, 59, false}, "0mins"},  {{false, 3659, false}, "60mins"},
        {{false, 3660, false}, "1hrs"},     {{false, 7200, false}, "2hrs"},
    };
    for (const auto& [reward, text] : cases) EXPECT_EQ(reward.GetRewardPreviews().at(0)->Text(), text);

    // The icon is there only after monetization has started, while the text needs no start.
    EXPECT_FALSE(NoAdsReward().GetRewardPreviews().at(0)->Icon());
    app.StartMonetization();
    EXPECT_TRUE(NoAdsReward().GetRewardPreviews().at(0)->Icon());
}

TEST(NoAds, OffersThatDependOnForcedAdsGoAway) {
    // Counts the marks instead of keeping a flag, so that being marked twice would show.
    struct Holder : IRewardHolder {
        bool IsDirty() const override { return marks > 0; }
        void MarkAsDirty() override { ++marks; }
        int marks = 0;
    } holder;

    ServicesApp app;
    SceneObject& offer = kit::RootCanvas("Offer");
    offer.AddComponent<IsAdDisable>();
    NoAdsRewardView view(kit::Text(offer, "", kit::Fill()));
    view.Init(std::make_shared<NoAdsReward>(true, 0, true), &holder);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Disable Ads"));

    // Starting disables forced ads, which is what both the view and the offer react to.
    app.StartMonetization();
    EXPECT_TRUE(view.Reward()->CheckDisableState());
    // A reward made by default does not ask to be disabled. The one above does, having been made
    // with true as its last argument.
    EXPECT_FALSE(NoAdsReward().CheckDisableState());
    // Released before the reward is applied, so the second disabling must not add to the holder's
    // single mark.
    view.Release();
    view.Reward()->ApplyReward();
    EXPECT_EQ(holder.marks, 1);
    // The offer is looked at after one more step, by which time it must have switched itself off.
    app.Step();
    EXPECT_FALSE(offer.ActiveSelf());
}

}  // namespace
}  // namespace Varnholt
