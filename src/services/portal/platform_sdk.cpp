/*
 * Stands in for a portal when the game runs alone: calls are written to the log, and queries get
 * fixed answers. No advertisement is shown, so the callbacks run inside the call itself, and a
 * caller must be ready for that before the call returns.
 */
#include "services/portal/platform_sdk.h"

#include "engine/base/log.h"

namespace Varnholt::Framework {

void MockPlatformAdapter::Initialize() {
    Log::Info("[MockPlatform] Initializing mock SDK.");
}

void MockPlatformAdapter::GameLoadingStart() {
    Log::Info("[MockPlatform] Game loading started.");
}

void MockPlatformAdapter::GameLoadingFinished() {
    Log::Info("[MockPlatform] Game loading finished.");
}

void MockPlatformAdapter::GameplayStart() {
    Log::Info("[MockPlatform] Gameplay started.");
}

void MockPlatformAdapter::GameplayStop() {
    Log::Info("[MockPlatform] Gameplay stopped.");
}

void MockPlatformAdapter::ShowInterstitial(std::string_view placement, Action onComplete) {
    Log::Info("[MockPlatform] Show Interstitial (placement: {}).", placement);
    // Runs before PlatformManager::ShowInterstitial goes on to add its own listener to
    // OnAdComplete.
    if (onComplete) onComplete();
}

void MockPlatformAdapter::ShowRewarded(std::string_view placement, std::function<void(bool)> onComplete) {
    Log::Info("[MockPlatform] Show Rewarded (placement: {}).", placement);
    // An empty std::function throws when called, hence the test. Passing true lets the reward's
    // path run without an advertisement.
    if (onComplete) onComplete(true);
}

void MockPlatformAdapter::ShowBanner(std::string_view placement) {
    Log::Info("[MockPlatform] Show Banner (placement: {}).", placement);
}

void MockPlatformAdapter::HideBanner(std::string_view placement) {
    Log::Info("[MockPlatform] Hide Banner (placement: {}).", placement);
}

std::string MockPlatformAdapter::GetLanguage() {
    Log::Info("[MockPlatform] GetLanguage called. Returning 'en'.");
    return "en";
}

bool MockPlatformAdapter::IsAdBlocked() {
    Log::Info("[MockPlatform] IsAdBlocked called. Returning false.");
    return false;
}

}  // namespace Varnholt::Framework
