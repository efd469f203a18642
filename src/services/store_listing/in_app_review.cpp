/*
 * Decides at start whether to ask for a rating, and handles the popup's buttons and stars. Either
 * launches are counted in the preferences until the threshold is met, or a routine waits for the
 * save and compares the player's level. Both ways lead to HandleAndroidReview, which requests a
 * review from the store and then launches it. The rate button takes the same route or opens a
 * link.
 */
#include "services/store_listing/in_app_review.h"

#include <climits>

#include "core/save/save_controller.h"
#include "engine/app/device.h"
#include "engine/app/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/current_level.h"
#include "services/await_reply.h"

namespace Varnholt::Framework {
namespace {

constexpr std::string_view kOpenCountKey = "OpenCount";
constexpr std::string_view kIsAppOpenedKey = "IsAppOpened";
constexpr std::string_view kDoNotShowKey = "DoNotShowRatePopUp";

void ResetLaunchCount() {
    Preferences::SetInt(kOpenCountKey, 0);
    Preferences::SetInt(kIsAppOpenedKey, 0);
}

}  // namespace

void InAppReview::OnCreate() {
    // The original colours and sprites must be recorded before OnStarClick paints the stars, or
    // unlit ones couldn't be restored.
    for (const auto& object : CustomStars) {
        const auto image = object->GetComponent<Image>();
        stars.push_back({image, image->GetColor(), image->GetSprite()});
    }
    // The rating counts from 1 and the index from 0: 5 lights indexes 0 to 4, and 0 gives -1,
    // which lights none.
    OnStarClick(StarRatingsByDefault - 1);
}

void InAppReview::OnStart() {
    // Once the mark is set, the buttons are left unbound as well.
    if (Preferences::GetInt(kDoNotShowKey) != 0) return;
    HandleLaunchCountLogic();
    // With launch counts and a threshold of 5, the fifth counted launch asks. With session counts
    // openCount is still 0 here, so a threshold above 0 leaves the asking to the routine.
    if (openCount >= LaunchCountsBeforeShowingPopup) HandleAndroidReview();
    BindButtons();
}

void InAppReview::BindButtons() {
    if (CustomRateUIButton) CustomRateUIButton->onClick.Add(this, &InAppReview::OpenReviewLink);
    if (CustomLaterUIButton) CustomLaterUIButton->onClick.Add(this, &InAppReview::CloseReviewLink);
    for (int index = 0; index < std::ssize(CustomStars); ++index) {
        // The index is captured by value, as the loop's variable is gone by the time of a click.
        CustomStars[index]->GetComponent<Button>()->onClick.Add(this, [this, index] { OnStarClick(index); });
    }
}

void InAppReview::OnStarClick(int starIndex) {
    for (int index = 0; index < std::ssize(stars); ++index) {
        const Star& star = stars[index];
        const bool isLit = index <= starIndex;
        star.image->SetColor(isLit ? StarColor : star.originalColor);
        star.image->SetSprite(isLit && StarSprite ? StarSprite : star.originalSprite);
        if (isLit) star.image->SetEnabled(true);
    }
}

void InAppReview::HandleLaunchCountLogic() {
    if (LaunchChecks == Options::UseSessionCounts) {
        StartRoutine(AskOncePastLevel());
        return;
    }
    // Capped before the addition, so a stored INT_MAX stays INT_MAX and doesn't overflow.
    openCount = std::min(Preferences::GetInt(kOpenCountKey), INT_MAX - 1) + 1;
    Preferences::SetInt(kOpenCountKey, openCount);
    if (Preferences::GetInt(kIsAppOpenedKey) == 0) Preferences::SetInt(kIsAppOpenedKey, 1);
    Preferences::Save();
}

// The level is in the save, which start-up loads later than this component starts.
Routine InAppReview::AskOncePastLevel() {
    co_await Until(SaveController::IsSaveLoaded);
    const auto level = GetCurrentLevelAbstract::Instance();
    // The level must be past the limit: with OpenAfterLevel at 3, level 3 doesn't ask and level 4
    // does.
    if (level && level->GetLevel() > OpenAfterLevel) HandleAndroidReview();
}

void InAppReview::HandleAndroidReview() {
    if (UseNativeAndroidReviewPopUp) StartRoutine(RequestReview());
}

// After a failed request the count stands, so the next launch tries again.
Routine InAppReview::RequestReview() {
    const auto request = Device().reviews->RequestReviewFlow();
    co_await Answered(request);
    if (!request.Value()) co_return;
    // Reset before the launch, so whatever comes of it, the count begins again from 0.
    ResetLaunchCount();
    const auto launch = Device().reviews->LaunchReviewFlow(*request.Value());
    co_await Answered(launch);
}

void InAppReview::OpenReviewLink() {
    if (CustomReviewPopup) CustomReviewPopup->SetActive(false);
    if (IsOpenLink) {
        Device().urlOpener->Open(LinkToTheGame);
        // Following the link ends the asking for good too, as CloseReviewLink sets the do-not-show
        // mark.
        CloseReviewLink();
    } else {
        HandleAndroidReview();
    }
}

void InAppReview::CloseReviewLink() {
    if (CustomReviewPopup) CustomReviewPopup->SetActive(false);
    ResetLaunchCount();
    Preferences::SetInt(kDoNotShowKey, 1);
}

}  // namespace Varnholt::Framework
