// The real boot scene: the loading sequence, consent, the watchdog and system messages.
#include <gmock/gmock.h>

#include "core/consent/att_task_behavior.h"
#include "core/consent/consent_data.h"
#include "core/consent/sdk_initializer.h"
#include "core/remote_config/remote_config_controller.h"
#include "core/remote_config/remote_config_handler.h"
#include "core/save/save_init_module.h"
#include "core/save/simple_saves.h"
#include "core/startup/game_loading.h"
#include "core/startup/initializer.h"
#include "core/startup/loading_graphics.h"
#include "core/startup/system_message.h"
#include "economy/lives/lives_system.h"
#include "economy/lives/lives_system_init_module.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/dev_panel/dev_panel_enabler.h"
#include "platform/headless/scripted_consent.h"
#include "support/fixtures.h"
#include "support/loopback_server.h"
#include "support/player.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The loading screen's own existence is the sign: no flag is read, so this is false both before
// the screen is put up and after it is gone.
bool IsLoading() {
    return static_cast<bool>(Scenes::FindFirst<LoadingGraphics>());
}

// One frame runs before the wait, because until the screen is up IsLoading is false and the wait
// would end at once. A failed assertion returns from this helper alone, so the calling test still
// goes on to its own checks.
void FinishLoading(test::GameApp& app) {
    app.Step();
    ASSERT_TRUE(app.WaitUntil([] { return !IsLoading(); }));
}

// The doubled braces are fmt's escape for single ones; the lone pair takes the server's address,
// which makes the local server the one that is probed.
test::TestOptions Probing(const test::LoopbackServer& server) {
    return {.settings = fmt::format(R"({{"network": {{"probeUrl": "{}"}}}})", server.Url("/"))};
}

TEST(StartUp, GoesThroughItsStagesOfflineAndKeepsTheSave) {
    test::GameApp app;
    app.Step();
    const auto screen = Scenes::FindFirst<LoadingGraphics>();
    std::vector<std::string> stages;
    app.WaitUntil([&] {
        // The reference turns false once the screen is destroyed, and that ends the wait. Until
        // then the lambda returns false, so it looks at the texts again and again.
        if (!screen) return true;
        const std::string stage = screen->loadingText->Text() + " " + screen->loadingMessageText->Text();
        // A text that stays up over many frames is recorded once, so the list holds the changes in
        // order and its front and back are the first and last stages.
        if (stages.empty() || stages.back() != stage) stages.push_back(stage);
        return false;
    });
    EXPECT_EQ(stages.front(), "10% Loading Data..");
    EXPECT_THAT(stages, testing::Contains("90% Loading.."));
    EXPECT_EQ(stages.back(), "100% Completed");
    // The sum is 6.1, so the scene may be ready between 5.9 and 6.3 seconds on the clock that
    // ignores the time scale.
    EXPECT_NEAR(Time::UnscaledNow(), 0.5 + 5 + 0.6, 0.2);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_TRUE(app.Http().sent.empty());
    EXPECT_EQ(Initializer::InitSettings()->GetModule<SaveInitModule>()->autoSaveDelay, 5);

    SaveController::GetSaveObject<SimpleStringSave>("note")->SetValue("kept");
    // A new value alone isn't written on closing: without this mark the restart would bring back
    // the old note.
    SaveController::MarkAsSaveIsRequired();
    app.Restart();
    FinishLoading(app);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("note")->Value(), "kept");
}

// The threshold is inclusive: with 3 set, level 2 opens the game and level 3 the menu. Without a
// life the level doesn't count, so even level 0 gives the menu.
TEST(StartUp, OpensOnTheMenuFromItsLevelOnOrWithoutALife) {
    test::TestApp app;
    GameLoading::SetLevelRequiredUnlockMenuScreen(3);
    EXPECT_EQ(GameLoading::ChooseFirstScene(true, 2), GameLoading::kGameSceneIndex);
    EXPECT_EQ(GameLoading::ChooseFirstScene(true, 3), GameLoading::kMenuSceneIndex);
    EXPECT_EQ(GameLoading::ChooseFirstScene(false, 0), GameLoading::kMenuSceneIndex);
    // The getter gives 1 here, not the 3 set above, so code that runs after the choice can't count
    // on reading back what it set.
    EXPECT_EQ(GameLoading::LevelRequiredUnlockMenuScreen(), 1);
}

TEST(StartUp, ASaveWithThreeLevelsWonOpensOnTheMenu) {
    test::GameApp app;
    // Written before the first frame, so that the boot finds it. Its progress entry has
    // MaxReachedLevelIndex 3.
    app.data.Write("save", test::ReadFixture("saves/player.bin"));
    FinishLoading(app);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST(StartUp, APlayerWithoutALifeIsSentToTheMenuEvenOnTheFirstLevel) {
    test::GameApp app;
    FinishLoading(app);
    // The same player with lives goes to the game, so the menu after the restart can come only
    // from the lives taken, which the save has to carry over.
    ASSERT_EQ(Scenes::ActiveName(), "Game");
    while (LivesSystem::Lives() > 0) LivesSystem::TakeLife();
    app.Restart();
    FinishLoading(app);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
}

TEST(StartUp, GoesOnPastEmptyEntriesAndModulesWithoutSettings) {
    test::TestApp app;
    const auto lives = std::make_shared<LivesSystemInitModule>();
    // The null entry must be stepped over, and a module that logs an error must not stop those
    // behind it: the save module comes after two such modules and still loads. The errors come in
    // list order, with the lives one twice because that module is listed twice.
    const ProjectInitSettings list{{nullptr, lives, std::make_shared<DevPanelInitModule>(),
                                    std::make_shared<SaveInitModule>(), std::make_shared<LivesSystemInitModule>()}};
    list.Init();
    const std::string noLives = "LivesData is not assigned in Project Init Settings";
    EXPECT_THAT(app.TakeErrors(), ElementsAre(noLives, "Dev Panel settings is not set!", noLives));
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    // Of two modules of one type, the first in the list is returned.
    EXPECT_EQ(list.GetModule<LivesSystemInitModule>(), lives.get());
}

TEST(StartUp, StopsUntilTheProbeAnswers200) {
    // The counter lives in the lambda: the first request that arrives gets 204, later ones 200. A
    // 204 is a success in HTTP, yet the start-up must still treat it as no connection.
    const test::LoopbackServer server(
        [answers = 0](const auto&) mutable { return test::ServedReply{.status = ++answers == 1 ? 204 : 200}; });
    test::GameApp app(Probing(server));
    // Set before the first frame, so that the first probe fails without reaching the server and
    // doesn't use up the 204.
    app.Http().reachable = false;
    app.WaitForButton("Retry");
    EXPECT_TRUE(app.HasText("Connection error"));
    EXPECT_TRUE(server.Requests().empty());

    app.Http().reachable = true;
    const auto loading = Scenes::FindFirst<GameLoading>();
    loading->RetryConnection();
    // A second retry while the first is under way must not send another probe: the server has seen
    // one request when the button is back. Two would have used up the 204 and let the loading go
    // on.
    loading->RetryConnection();
    app.WaitForButton("Retry");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "HEAD");
    EXPECT_FALSE(SaveController::IsSaveLoaded());

    app.TapButton("Retry");
    FinishLoading(app);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
}

TEST(StartUp, WaitsForTheTestingAdsFlag) {
    const test::LoopbackServer server(test::ServedReply{.body = R"({"f":{"mirefelltestingads":{"v":{"b":true}}}})"});
    test::GameApp app({.settings = fmt::format(R"({{"network": {{"flagServiceUrl": "{}"}},
        "startup": {{"initializer": {{"UseTestingAds": true, "CONFIG_API_KEY": "key"}}}}}})",
                                               server.Url())});
    // The flag is checked as soon as the save is loaded, with no further wait, so the answer must
    // have arrived before the loading got as far as the save.
    ASSERT_TRUE(app.WaitUntil(SaveController::IsSaveLoaded));
    EXPECT_TRUE(Initializer::IS_TESTING_ADS());
}

TEST(StartUp, SurvivesAThrowingTaskAndHoldsTheScreenUnderManualControl) {
    struct Broken : LoadingTask {
        void OnTaskActivated() override { throw std::runtime_error("broken"); }
    };
    test::GameApp app({.settings = R"({"startup": {"loading": {"useManualControl": true}}})"});
    const auto task = std::make_shared<Broken>();
    GameLoading::AddTask(task);
    // Long enough for the loading to get past the failed task and for the reminder about
    // MarkAsReadyToHide to be logged. The reminder doesn't hide the screen; only the call below
    // does.
    app.Wait(17);
    EXPECT_EQ(task->Status(), LoadingTask::CompleteStatus::Failed);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("MarkAsReadyToHide")));
    EXPECT_TRUE(IsLoading());
    GameLoading::MarkAsReadyToHide();
    FinishLoading(app);
}

TEST(Consent, EveryOutcomeStartsTheWaitingServicesOnce) {
    struct Service : SDKBehavior {
        int starts = 0;
        void OnUserConsentReceived() override { ++starts; }
    };
    // In order: consent given, consent refused, the update failing before any form, the form
    // failing as it closes, and consent already there. An error is logged and the start goes on
    // without consent.
    const struct {
        bool allows;
        std::optional<std::string> updateError, formError, loggedError;
        bool wasGiven = false;  // before the task asks: no form, no request
    } cases[] = {
        {true},
        {false},
        {false, "offline", {}, "[Loading]: Failed to gather consent: offline"},
        {false, {}, "no form", "[Loading]: Failed to show consent: no form"},
        {true, {}, {}, {}, true},
    };
    for (const auto& each : cases) {
        test::GameApp app(
            {.settings = R"({"startup": {"consent": {"umpDebugMode": true, "umpDebugGeography": "EEA"}}})"});
        // Swapped in before the first frame, so that the boot asks this one; allowsAds set now
        // stands for an answer from an earlier launch.
        Device().consent = std::make_unique<platform::ScriptedConsent>();
        auto& consent = static_cast<platform::ScriptedConsent&>(*Device().consent);
        consent.updateError = each.updateError;
        consent.allowsAds = each.wasGiven;
        app.Step();
        const auto service = Initializer::RootObject()->AddComponent<Service>();

        app.Wait(1);
        if (each.wasGiven) {
            EXPECT_TRUE(consent.requests.empty());
        } else {
            EXPECT_EQ(consent.requests.at(0).debugSettings.value().geography, 1);
        }
        // A form is open unless the update failed or consent was there already. The "no form" case
        // has one too, since its error is handed over as the form closes.
        ASSERT_EQ(consent.IsFormOpen(), !each.updateError && !each.wasGiven);
        if (consent.IsFormOpen()) {
            EXPECT_EQ(service->starts, 0);
            EXPECT_EQ(Scenes::ActiveName(), "Init");
            consent.CloseForm(each.allows, each.formError);
        }
        ASSERT_TRUE(app.WaitUntil([&] { return service->starts > 0 && Scenes::ActiveName() == "Game"; }));
        // The services have started by now; completing the tasks a second time must not start them
        // again, or the count would be 2.
        Scenes::FindFirst<SDKInitializer>()->OnTasksCompleted();
        EXPECT_EQ(service->starts, 1);
        EXPECT_EQ(ConsentData::IsConsentGiven(), each.allows);
        if (each.loggedError) {
            EXPECT_THAT(app.TakeErrors(), ElementsAre(*each.loggedError));
        }
    }
}

TEST(Watchdog, StopsTheGameWhileOfflineEveryTime) {
    const test::LoopbackServer server(test::ServedReply{});
    test::GameApp app(Probing(server));
    FinishLoading(app);
    // While the connection holds, six seconds bring no further request, so the count stays at the
    // one from the loading.
    app.Wait(6);
    EXPECT_EQ(server.Requests().size(), 1u);  // that of start-up

    // A scale other than 1 shows that the watchdog puts back the value it found and doesn't just
    // reset it. The second round shows that it still watches after an outage has ended.
    Time::SetScale(0.5f);
    for (int outage = 0; outage < 2; ++outage) {
        app.Http().reachable = false;
        // A retry while still offline returns to the same panel, and the time must stay stopped
        // throughout.
        app.TapButton("Retry");
        EXPECT_TRUE(app.HasText("Connecting.."));
        app.Wait(1);
        EXPECT_TRUE(app.HasText("Check your connection"));
        EXPECT_EQ(Time::Scale(), 0);

        app.Http().reachable = true;
        app.TapButton("Retry");
        EXPECT_TRUE(app.WaitUntil([] { return Time::Scale() == 0.5f; }));
        EXPECT_FALSE(app.HasButton("Retry"));
    }
}

TEST(SystemMessages, FadeOnRealTimeAndGiveWayToTheLoadingPanel) {
    test::GameApp app;
    FinishLoading(app);
    // With game time stopped, a fade that ran on scaled time would never end.
    Time::SetScale(0);
    SystemMessage::ShowMessage("first");
    app.Wait(2);
    SystemMessage::ShowMessage("second");
    // The first message is 4.4 seconds old here and the second 2.4. A message is gone by 3.1
    // seconds, as the next wait shows, so the first one's timer must not take the second away.
    app.Wait(2.4);
    EXPECT_TRUE(app.HasText("second"));
    app.Wait(0.7);
    EXPECT_FALSE(app.HasText("second"));

    SystemMessage::ShowMessage("tapped");
    app.Tap(Vec2(Scenes::FindFirst<SystemMessage>()->messageText->Object().Position()));
    // Untapped, a message is still up after 2.4 seconds, so its absence after 0.4 is the tap's
    // doing.
    app.Wait(0.4);
    EXPECT_FALSE(app.HasText("tapped"));

    // Straight after a fade, which must not have taken the panel's opacity with it.
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage("Paying");
    // A message shown under the panel is dropped, not queued: it must not turn up once the panel
    // is hidden.
    SystemMessage::ShowMessage("dropped");
    app.Step();
    EXPECT_TRUE(app.HasText("Paying"));
    SystemMessage::HideLoadingPanel();
    app.Step();
    EXPECT_FALSE(app.HasText("Paying") || app.HasText("dropped"));
}

struct Pacing : RemoteConfigData {
    int minLevel = 4;
    std::vector<int> delays{1, 2};

    std::string_view Key() const override { return "ads"; }
};
BOOST_DESCRIBE_STRUCT(Pacing, (), (minLevel, delays))

TEST(RemoteConfig, EachObjectMemberIsASection) {
    // Sections keep their text as written, and the last of two with one name wins. Braces inside
    // strings don't count, objects inside lists are no sections, and neither is one with an empty
    // name. Text that is cut short or isn't an object gives none.
    const std::pair<const char*, RemoteConfigController::Sections> cases[] = {
        {R"({"a" : {"x":{"y":1}}, "n":3, "b":{}})", {{"a", R"({"x":{"y":1}})"}, {"b", "{}"}}},
        {R"({"a":{"x":1},"a":{"x":2}})", {{"a", R"({"x":2})"}}},
        {R"({"ads":{"note":"{"},"lives":{"maxCount":3}})",
         {{"ads", R"({"note":"{"})"}, {"lives", R"({"maxCount":3})"}}},
        {R"({"list":[{"inner":{}}],"text":"t", "":{}})", {}},
        {R"("a":{"text":"{"})", {}},
        {R"({"":{}, "cut)", {}},
        {"[]", {}},
    };
    for (const auto& [text, sections] : cases)
        EXPECT_EQ(RemoteConfigController::ParseJsonLikeString(text), sections) << text;
}

TEST(RemoteConfig, SectionsOverrideDefaultsOrAreRefusedWhole) {
    test::TestApp app;
    EXPECT_FALSE(RemoteConfigController::TryGetConfig<Pacing>("ads"));
    RemoteConfigController::Init(R"({"ads":{"delays":[9]},"bad":{"minLevel":[]}})");
    RemoteConfigController::Init("");
    // This text is cut after its "ads" section, so nothing of it is taken: delays stay at 9, not
    // 7. The empty text before it clears nothing either, and the two log one error between them.
    RemoteConfigController::Init(R"({"ads":{"delays":[7]}, "lives":)");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("[Remote Config] Remote config could not be read: ")));
    // A member missing from the section keeps its default, minLevel 4, while a list is replaced
    // whole: [9], not 9 merged into 1 and 2.
    EXPECT_EQ(ToJson(RemoteConfigController::TryGetConfig<Pacing>("ads")), R"({"minLevel":4,"delays":[9]})");
    EXPECT_FALSE(RemoteConfigController::TryGetConfig<Pacing>("Ads"));
    EXPECT_FALSE(RemoteConfigController::TryGetConfig<Pacing>("bad"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Failed to parse config for key 'bad'")));
}

TEST(RemoteConfig, ASilentSourceTimesOut) {
    struct Silent : RemoteConfigHandler {
        int timeouts = 0;
        void Init() override {}
        void OnConfigLoaded() override {}
        void OnTimeout() override { ++timeouts; }
        bool IsLoaded() const override { return false; }
    };
    test::TestApp app;
    const auto source = SceneObject::Create("Source").AddComponent<Silent>();
    std::vector<bool> reports;
    source->StartRoutine(source->LoadConfig([&](bool loaded) { reports.push_back(loaded); }));
    // The timeout falls between 19.9 and 20.1 seconds. It reports false once and calls OnTimeout
    // once.
    app.Wait(19.9);
    EXPECT_TRUE(reports.empty());
    app.Wait(0.2);
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_EQ(source->timeouts, 1);
}

TEST(LoadingTasks, TheIdentifierTaskNeverHoldsStartUp) {
    IDFALoadingTask task;
    // No app runs here, so no frame can finish the task later: it has to be done when Activate
    // returns.
    task.Activate();
    EXPECT_TRUE(task.IsFinished());
    EXPECT_EQ(task.Status(), LoadingTask::CompleteStatus::Skipped);
}

}  // namespace
}  // namespace Varnholt
