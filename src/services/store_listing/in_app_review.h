// Asks for a rating: through the store's own sheet once the game has been launched often enough, or through a popup
// of ours, which whoever wants it switches on. Declining in the popup ends all asking for good.
#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnholt::Framework {

class InAppReview final : public Component {
public:
    // Count launches, or wait for the player to pass OpenAfterLevel.
    enum class Options { UseAppOpenCounts, UseSessionCounts };
    BOOST_DESCRIBE_NESTED_ENUM(Options, UseAppOpenCounts, UseSessionCounts)

    bool IsOpenLink = false;  // the rate button opens LinkToTheGame in place of the store's sheet
    bool UseNativeAndroidReviewPopUp = true;
    bool UseNativeIosReviewPopUp = true;
    std::string LinkToTheGame;
    Options LaunchChecks = Options::UseAppOpenCounts;
    int LaunchCountsBeforeShowingPopup = 5;
    int OpenAfterLevel = 0;

    Ref<SceneObject> CustomReviewPopup;  // optional, like its two buttons
    Ref<Button> CustomRateUIButton;
    Ref<Button> CustomLaterUIButton;
    int StarRatingsByDefault = 5;
    Color StarColor = Color::Hex(0xFFEB04);
    std::vector<Ref<SceneObject>> CustomStars;  // each with an image and a button
    Sprite StarSprite;                          // of a lit star; optional

    // Lights the stars up to that one, and restores the rest.
    void OnStarClick(int starIndex);
    void OpenReviewLink();
    void CloseReviewLink();

    void HandleLaunchCountLogic();
    void HandleAndroidReview();
    // Neither has anything to do on this platform.
    void HandleIOSReview() {}
    void ShowReviewPopup() {}

private:
    struct Star {
        Ref<Image> image;
        Color originalColor;
        Sprite originalSprite;
    };

    void OnCreate() override;
    void OnStart() override;
    void BindButtons();
    Routine AskOncePastLevel();
    static Routine RequestReview();

    int openCount = 0;
    std::vector<Star> stars;
};
BOOST_DESCRIBE_STRUCT(InAppReview, (),
                      (IsOpenLink, UseNativeAndroidReviewPopUp, UseNativeIosReviewPopUp, LinkToTheGame, LaunchChecks,
                       LaunchCountsBeforeShowingPopup, OpenAfterLevel, StarRatingsByDefault))

}  // namespace Varnholt::Framework
