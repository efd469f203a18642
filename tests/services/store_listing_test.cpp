// The rating prompt and the in-app update.
#include "engine/app/preferences.h"
#include "engine/app/settings.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/slider.h"
#include "game/flow/current_level.h"
#include "scenes/kit/surfaces.h"
#include "scenes/services/store_prompts.h"
#include "services_app.h"

namespace Varnholt {
namespace {

using namespace platform;
using namespace testing;
using engine::Ref;
using enum UpdateAvailability;

ScriptedReviews& Reviews() {
    return Scripted<ScriptedReviews>(Device().reviews);
}

ScriptedUpdates& Updates() {
    return Scripted<ScriptedUpdates>(Device().updates);
}

template <class T>
Ref<T> Add(Ref<T> (*build)(SceneObject&), std::string_view section) {
    // Builds the component under the start-up root and then reads the settings section over it, so
    // a test changes its fields through the app's settings. T is deduced from the build function.
    const BuildScope scope;
    const Ref<T> component = build(StartupRoot());
    Settings::ReadInto(section, *component);
    return component;
}

Ref<InAppReview> LaunchWithReview(ServicesApp& app, bool storeAnswers = true) {
    app.Restart();
    // Set before the prompt is added, so that the prompt finds the store's answer waiting. Without
    // it the request stays open.
    if (storeAnswers) Reviews().info.Set(ReviewInfo{"ticket"});
    const auto review = Add(BuildRatingPrompt, "services.review");
    app.Step(2);
    return review;
}

void Offer(UpdateAvailability availability, std::uint64_t downloaded = 0, std::uint64_t total = 0) {
    // Replaces the answer to the checks that follow. The byte counts matter only while a download
    // is in progress.
    Updates().info = Reply(UpdateInfo{{}, availability, downloaded, total});
}

TEST(Rating, TheFifthLaunchAsksAndOnlyASuccessStartsTheCountAgain) {
    ServicesApp app;
    for (int launch = 1; launch <= 4; ++launch) {
        LaunchWithReview(app);
        EXPECT_EQ(Reviews().requests, 0);
    }
    LaunchWithReview(app, /*storeAnswers=*/false);
    EXPECT_EQ(Reviews().requests, 1);
    // The store has not answered, so the count stays at 5 and the next launch asks again. Only
    // that launch, which gets its ticket, puts the count back to 0.
    EXPECT_EQ(Preferences::GetInt("OpenCount"), 5);

    LaunchWithReview(app);
    EXPECT_THAT(Reviews().launchedTokens, ElementsAre("ticket"));
    EXPECT_EQ(Preferences::GetInt("OpenCount"), 0);
}

TEST(Rating, TheLevelModeAsksOnlyPastItsLevel) {
    // A new save is past level 0 but not past level 1, so of these two settings only the first
    // leads to a request.
    for (const int level : {0, 1}) {
        ServicesApp app(fmt::format(
            R"({{"services": {{"review": {{"LaunchChecks": "UseSessionCounts", "OpenAfterLevel": {}}}}}}})", level));
        StartupRoot().AddComponent<GetMirefellLevel>();
        Add(BuildRatingPrompt, "services.review");
        app.Step(2);
        EXPECT_EQ(Reviews().requests, level == 0 ? 1 : 0);
    }
}

TEST(Rating, EitherAnswerInThePopupEndsTheAskingForGood) {
    for (const std::string button : {"Later", "Rate"}) {
        ServicesApp app(R"({"services": {"review": {"IsOpenLink": true, "LinkToTheGame": "https://store.test/g"}}})");
        const auto review = LaunchWithReview(app);
        // The popup is opened by hand, so the test does not need five launches to reach it.
        review->CustomReviewPopup->SetActive(true);
        app.TapButton("Star3");
        std::string stars;
        for (const auto& star : review->CustomStars) {
            stars += star->GetComponent<Image>()->GetColor() == review->StarColor ? '*' : '.';
        }
        // Tapping the third of five stars colours it and the two before it.
        EXPECT_EQ(stars, "***..");

        app.TapButton(button);
        EXPECT_THAT(VisibleTexts(), IsEmpty());
        // The comparison is the vector's length: one copy of the link for Rate and an empty list
        // for Later.
        EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>(button == "Rate", "https://store.test/g"));
        LaunchWithReview(app);
        // Both answers stop the counting itself. After another launch the count is still 0, where
        // it would otherwise be 1.
        EXPECT_EQ(Preferences::GetInt("OpenCount"), 0);
    }
}

TEST(Update, AFlexibleUpdateShowsItsProgressThroughAFailureAndThenAsks) {
    for (const std::string button : {"Later", "InstallNow"}) {
        ServicesApp app;
        Offer(Available);
        const auto update = Add(BuildUpdatePrompts, "services.update");
        app.Wait(0.7);
        ASSERT_THAT(Updates().started, ElementsAre(Field(&UpdateOptions::isImmediate, false)));

        // One failed check in the middle must not end the checking, or the progress below would
        // never appear.
        Updates().info = Reply(UpdateInfo{.error = "Offline"});
        app.Wait(1);
        Offer(InProgress, 375, 1000);
        app.Wait(0.6);
        // 375 of 1000 bytes is 37.5%, and the bar shows the same share as 0.375.
        EXPECT_THAT(VisibleTexts(), ElementsAre("Downloading update: 37.5%"));
        EXPECT_FLOAT_EQ(update->progressBar->Value(), 0.375f);

        // The availability is still InProgress. It is the full byte count that brings up the
        // question whether to install.
        Offer(InProgress, 1000, 1000);
        app.Wait(0.6);
        app.TapButton(button);
        EXPECT_THAT(VisibleTexts(), IsEmpty());
        EXPECT_EQ(Updates().completions, button == "InstallNow" ? 1 : 0);
    }
}

TEST(Update, ADownloadFromAnEarlierRunIsInstalledOnce) {
    // With 400 of 1000 bytes the update has to wait for the rest, and with 1000 it is installed at
    // the first check.
    for (const std::uint64_t downloaded : {400, 1000}) {
        ServicesApp app(R"({"services": {"update": {"autoInstallAfterDownload": true}}})");
        Offer(InProgress, downloaded, 1000);
        Add(BuildUpdatePrompts, "services.update");
        app.Wait(1);
        EXPECT_EQ(Updates().completions, downloaded == 1000 ? 1 : 0);
        Offer(InProgress, 1000, 1000);
        app.Wait(2);
        // Both cases end at one. The first completes only now, and the second must not complete
        // again when it sees the same full download. No new download is started in either.
        EXPECT_EQ(Updates().completions, 1);
        EXPECT_THAT(Updates().started, IsEmpty());
    }
}

TEST(Update, TheProgressStripGoesWhenTheUpdateIsWithdrawn) {
    ServicesApp app;
    // The total is still 0 here, so no share can be worked out, yet the strip has to show its one
    // text.
    Offer(InProgress, 0, 0);
    Add(BuildUpdatePrompts, "services.update");
    app.Wait(1);
    EXPECT_THAT(VisibleTexts(), SizeIs(1));
    Offer(NotAvailable);
    app.Wait(1);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST(Update, EachFailureIsLoggedByName) {
    ServicesApp app(R"({"services": {"update": {"updateMode": "Immediate"}}})");
    Updates().info = Reply(UpdateInfo{.error = "Offline"});
    // The answers to starting and completing are set in advance, so each step fails as soon as it
    // is reached.
    Updates().start.Set("Refused");
    Updates().completion.Set("NotDownloaded");
    const auto update = Add(BuildUpdatePrompts, "services.update");
    app.Wait(1);
    Offer(Available);
    // The first check ended in an error, so a second one is run by hand to get as far as starting
    // the update.
    update->StartRoutine(update->CheckForUpdate());
    app.Wait(1);
    update->CompleteFlexibleUpdate();

    EXPECT_TRUE(Updates().started.at(0).isImmediate);
    // The list is exact: one error for each of the three steps, in the order they were reached.
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Error checking for update: Offline", "Error starting update: Refused",
                                              "Failed to complete update: NotDownloaded"));
}

}  // namespace
}  // namespace Varnholt
