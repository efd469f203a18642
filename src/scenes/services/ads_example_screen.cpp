/*
 * Builds a screen with three cards of buttons, each of which runs one advertising command, and a
 * log beneath them. Every card comes from the same builder, which takes a list of captions and
 * plain functions and returns the heading with its buttons for the script to keep. Some buttons
 * call AdsManager directly, while the status and show buttons of the two full-screen kinds go
 * through the script.
 */
#include "scenes/services/ads_example_screen.h"

#include "core/views/log_view.h"
#include "scenes/kit/controls.h"
#include "services/ads/ads_manager.h"

namespace Varnholt {
namespace {

using namespace kit;
using Script = AdsManagerExampleScript;

constexpr int kSortingOrder = 9000;  // just under the dummy provider's panels
// A card is 320 high, so 30 is left between one and the next.
constexpr float kSectionPitch = 350;

// Holds a plain function pointer, so only free or static functions and lambdas without captures
// fit.
struct Command {
    std::string_view caption;
    void (*run)();
};

// Its buttons are named "Banner:SHOW" and so on.
Script::Section BuildSection(SceneObject& canvas, int position, const std::string& name,
                             std::initializer_list<Command> commands) {
    // The cards are centred at -230, -580 and -930. The third ends at -1090 and the log begins at
    // 1130, so a fourth section would need the log to move.
    SceneObject& card = Card(canvas, Top({0, -230 - kSectionPitch * static_cast<float>(position)}, {1000, 320}));
    // The buttons start empty and are added in the order of the commands, so a button's index is
    // its command's position in the list.
    Script::Section section{Text(card, name, Top({0, -70}, {900, 80}), kHeadingSize, kInk), {}};
    SceneObject& row = Row(card, name, Bottom({0, 105}, {940, 130}), 20);
    for (const auto& [caption, run] : commands) {
        // The caption becomes a string first, because a string and a string view can't be joined
        // with a plus. Three buttons of 290 and two gaps of 20 take 910 of the row's 940.
        const Ref<Button> button = TextButton(row, name + ":" + std::string(caption), caption, Sized({290, 124}));
        button->onClick.Add(run);
        section.buttons.push_back(button);
    }
    return section;
}

}  // namespace

Ref<Script> BuildAdsExampleScreen(SceneObject* parent) {
    SceneObject& canvas = RootCanvas("Ads Example", kSortingOrder, parent);
    const auto script = canvas.AddComponent<Script>();
    Backdrop(canvas);
    script->banner = BuildSection(
        canvas, 0, "Banner",
        {{"SHOW", AdsManager::ShowBanner}, {"HIDE", AdsManager::HideBanner}, {"DESTROY", AdsManager::DestroyBanner}});
    script->interstitial = BuildSection(canvas, 1, "Interstitial",
                                        {{"STATUS", Script::InterstitialStatusButton},
                                         {"REQUEST", [] { AdsManager::RequestInterstitial(); }},
                                         {"SHOW", Script::ShowInterstitialButton}});
    script->rewardedVideo = BuildSection(canvas, 2, "Rewarded",
                                         {{"STATUS", Script::RewardedVideoStatusButton},
                                          {"REQUEST", AdsManager::RequestRewardBasedVideo},
                                          {"SHOW", Script::ShowRewardedVideoButton}});

    SceneObject& log = Shape(canvas, "Log", Fill(40, 1130, 40, 110), kShade, 40)->Object();
    // Starts empty: the LogView on the paragraph's own object is what has lines to show.
    Paragraph(log, "", Fill(30), kCaptionSize, kMist)->Object().AddComponent<LogView>();
    return script;
}

}  // namespace Varnholt
