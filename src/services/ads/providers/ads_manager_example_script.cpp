#include "services/ads/providers/ads_manager_example_script.h"

#include "core/startup/game_loading.h"
#include "core/startup/system_message.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float kStatusSeconds = 5;
constexpr std::size_t kLogLines = 12;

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

void AdsManagerExampleScript::OnCreate() {
    formerSink = Log::SetSink({});
    Log::SetSink([this](LogLevel level, std::string_view text) { OnLogLine(level, text); });
}

void AdsManagerExampleScript::OnStart() {
    Fill(banner, "Banner", &AdsSettings::bannerType);
    Fill(interstitial, "Interstitial", &AdsSettings::interstitialType);
    Fill(rewardedVideo, "Rewarded Video", &AdsSettings::rewardedVideoType);
    GameLoading::MarkAsReadyToHide();
}

void AdsManagerExampleScript::OnUpdate() {
    std::string text;
    {
        const std::lock_guard lock(logMutex);
        if (!std::exchange(isLogChanged, false)) return;
        for (const std::string& line : logLines) text += line + '\n';
    }
    logText->SetText(text);
}

void AdsManagerExampleScript::OnDestroy() {
    Log::SetSink(formerSink);
}

void AdsManagerExampleScript::OnLogLine(LogLevel level, std::string_view text) {
    if (formerSink) {
        formerSink(level, text);
    } else {
        Log::WriteToStandardError(level, text);
    }
    const std::lock_guard lock(logMutex);
    logLines.emplace_front(text);
    if (logLines.size() > kLogLines) logLines.pop_back();
    isLogChanged = true;
}

}  // namespace Varnholt::Framework::Core
