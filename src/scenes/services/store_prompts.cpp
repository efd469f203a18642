/*
 * Builds two canvases, one that asks for a rating and one for an update, and hands their parts to
 * the components that run them. Both use the same prompt card with a main answer and "Later"; the
 * rating adds a row of stars and the update an icon and a progress strip. The components sit on
 * the canvases, which stay active, while the popups and the strip below them start switched off.
 * The builders only assign parts and connect no clicks themselves.
 */
#include "scenes/services/store_prompts.h"

#include "engine/ui/slider.h"
#include "scenes/init/sorting_orders.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/press_feedback.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kStarCount = 5;

// A question on a card, with a main answer and "Later" at its foot.
struct Prompt {
    // References to objects that belong to the scene, so a Prompt is only a short-lived bundle for
    // passing the parts on.
    SceneObject& popup;
    SceneObject& card;
    Ref<Button> accept;
    Ref<Button> later;
};

// The dimmer goes in before the card to lie under it. The card's middle is left free at -300 for
// what the caller adds: the stars or the icon.
Prompt BuildPrompt(SceneObject& canvas, std::string_view title, std::string_view text, std::string acceptName,
                   std::string_view acceptText) {
    SceneObject& popup = Node(canvas, "Popup");
    popup.SetActive(false);
    Dimmer(popup);
    SceneObject& card = Card(popup, Vec2(880, 1000));
    Title(card, title);
    Paragraph(card, text, Top({0, -480}, {740, 130}));
    // A braced list is evaluated from left to right, so the main answer is always created before
    // "Later".
    return {popup, card, TextButton(card, std::move(acceptName), acceptText, Bottom({0, 310}, kButtonSize)),
            TextButton(card, "Later", "LATER", Bottom({0, 130}, {600, 130}), kLilac)};
}

SceneObject& BuildStar(SceneObject& row, int number) {
    const Ref<Image> image = Picture(row, "star", Sized({130, 130}), LipOf(kWell));
    // A picture has to be a raycast target before the button on it can be tapped. The star starts
    // in the unlit colour, and the lit one is given to the review as `StarColor`.
    image->SetRaycastTarget(true);
    SceneObject& star = image->Object();
    star.SetName("Star" + std::to_string(number));
    star.AddComponent<Button>();
    star.AddComponent<PressFeedback>(star);
    return star;
}

// It lets taps through: the game goes on during a download.
void BuildProgressStrip(SceneObject& canvas, GooglePlayInAppUpdate& update) {
    SceneObject& strip = Shape(canvas, "Download", Top({0, -340}, {820, 160}), kInk, 48)->Object();
    strip.SetActive(false);
    update.downloadProgressPanel = strip;
    update.progressText = Text(strip, "Downloading update", Top({0, -52}, {740, 60}), kCaptionSize);

    SceneObject& fill = ProgressBar(strip, Bottom({0, 46}, {720, 32}), kGo, kLilac)->Object();
    // ProgressBar returns the fill, so the slider goes on its parent, the track, and is told which
    // child to stretch.
    update.progressBar = fill.Parent()->AddComponent<Slider>();
    update.progressBar->fillRect = fill;
}

}  // namespace

Ref<InAppReview> BuildRatingPrompt(SceneObject& parent) {
    SceneObject& canvas = RootCanvas("Rating Prompt", kStorePromptOrder, &parent);
    const auto review = canvas.AddComponent<InAppReview>();
    const Prompt prompt =
        BuildPrompt(canvas, "Enjoying Mirefell?", "A rating helps other players find the game.", "Rate", "RATE");
    review->CustomReviewPopup = prompt.popup;
    review->CustomRateUIButton = prompt.accept;
    review->CustomLaterUIButton = prompt.later;
    review->StarColor = kGold;

    SceneObject& row = Row(prompt.card, "Stars", Top({0, -300}, {760, 140}), 16);
    // Star 1 goes in first, so the star at index 2 is the one named "Star3". Five stars of 130 and
    // four gaps of 16 take 714 of the row's 760; a sixth would not fit.
    for (int number = 1; number <= kStarCount; ++number) review->CustomStars.emplace_back(BuildStar(row, number));
    return review;
}

Ref<GooglePlayInAppUpdate> BuildUpdatePrompts(SceneObject& parent) {
    SceneObject& canvas = RootCanvas("Update Prompts", kStorePromptOrder, &parent);
    const auto update = canvas.AddComponent<GooglePlayInAppUpdate>();
    // Built before the prompt, so the prompt's dimmer and card lie over the strip if both are
    // showing.
    BuildProgressStrip(canvas, *update);

    const Prompt prompt = BuildPrompt(canvas, "Update ready", "The game restarts to install the new version.",
                                      "InstallNow", "INSTALL NOW");
    Picture(prompt.card, "icons/replay", Top({0, -300}, {180, 180}), kIconInk);
    update->installPromptPanel = prompt.popup;
    update->installNowButton = prompt.accept;
    update->installLaterButton = prompt.later;
    return update;
}

}  // namespace Varnholt
