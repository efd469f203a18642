/*
 * A developer's panel over AdsManager: it shows which provider each kind of advertisement is set
 * to, and lets the buttons ask for a status or start a show. OnStart fills the three sections
 * once, so a later change of the settings isn't seen. Status answers appear as a message on the
 * screen, while the outcomes of the shows go to the log alone.
 */
#include "services/ads/providers/ads_manager_example_script.h"

#include "core/startup/game_loading.h"
#include "core/startup/system_message.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float kStatusSeconds = 5;

// The member pointer picks the setting to read, so one function serves all three sections. With
// AdMob chosen, the banner's title reads "Banner (AdMob)". Missing settings count as Disable,
// which still gives a title but leaves the buttons unusable.
void Fill(const AdsManagerExampleScript::Section& section, std::string_view kind, AdProvider AdsSettings::*choice) {
    const AdsSettings* settings = AdsManager::Settings();
    const AdProvider provider = settings ? settings->*choice : AdProvider::Disable;
    section.title->SetText(fmt::format("{} ({})", kind, EnumName(provider)));
    for (const auto& button : section.buttons) button->SetInteractable(provider != AdProvider::Disable);
}

void ShowStatus(std::string_view kind, bool isLoaded) {
    const std::string message = fmt::format("[AdsManager]: {} {}", kind, isLoaded ? "is loaded" : "isn't loaded");
    SystemMessage::ShowMessage(message, kStatusSeconds);
}

}  // namespace

void AdsManagerExampleScript::InterstitialStatusButton() {
    ShowStatus("Interstitial", AdsManager::IsInterstitialLoaded());
}

void AdsManagerExampleScript::ShowInterstitialButton() {
    AdsManager::ShowInterstitial(
        [](bool isDisplayed) { Log::Info("[AdsManager]: Interstitial {} displayed!", isDisplayed ? "is" : "isn't"); });
}

void AdsManagerExampleScript::RewardedVideoStatusButton() {
    ShowStatus("RV", AdsManager::IsRewardBasedVideoLoaded());
}

void AdsManagerExampleScript::ShowRewardedVideoButton() {
    AdsManager::ShowRewardBasedVideo([](bool hasReward) {
        Log::Info(hasReward ? "[AdsManager]: Reward is received" : "[AdsManager]: Reward isn't received");
    });
}

void AdsManagerExampleScript::OnStart() {
    Fill(banner, "Banner", &AdsSettings::bannerType);
    Fill(interstitial, "Interstitial", &AdsSettings::interstitialType);
    Fill(rewardedVideo, "Rewarded Video", &AdsSettings::rewardedVideoType);
    // Comes last, so the sections are already filled when the loading screen may go.
    GameLoading::MarkAsReadyToHide();
}

}  // namespace Varnholt::Framework::Core
