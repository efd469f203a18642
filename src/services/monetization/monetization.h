// The settings of purchases and advertising, and the holder that publishes them once the player's consent has come.
#pragma once

#include <memory>
#include <vector>

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class AdsSettings;
class IAPSettings;

class MonetizationSettings {
public:
    // Each of these two is read from a section of its own.
    std::shared_ptr<Core::IAPSettings> iapSettings;
    std::shared_ptr<Core::AdsSettings> adsSettings;

    bool isModuleActive = true;
    bool verboseLogging = false;
    bool debugMode = false;
    std::vector<std::string> testDevices;
    std::string privacyLink;
    std::string termsOfUseLink;
    bool isShowAdsOnLevelComplete = false;  // ask for an interstitial when a level is left,
    int levelRequired = 0;                  // once the level's number is above this
    std::string rateUsPlayStoreUrl;
    std::string rateUsWebUrl;

    Core::IAPSettings* IAPSettings() const { return iapSettings.get(); }
    Core::AdsSettings* AdsSettings() const { return adsSettings.get(); }
    bool IsModuleActive() const { return isModuleActive; }
    bool VerboseLogging() const { return verboseLogging; }
    bool DebugMode() const { return debugMode; }
    const std::vector<std::string>& TestDevices() const { return testDevices; }
    const std::string& PrivacyLink() const { return privacyLink; }
    const std::string& TermsOfUseLink() const { return termsOfUseLink; }
    bool IsShowOnLevelComplete() const { return isShowAdsOnLevelComplete; }
    int LevelRequire() const { return levelRequired; }
    const std::string& RateUsPlayStoreUrl() const { return rateUsPlayStoreUrl; }
    const std::string& RateUsWebUrl() const { return rateUsWebUrl; }
};
BOOST_DESCRIBE_STRUCT(MonetizationSettings, (),
                      (isModuleActive, verboseLogging, debugMode, testDevices, privacyLink, termsOfUseLink,
                       isShowAdsOnLevelComplete, levelRequired, rateUsPlayStoreUrl, rateUsWebUrl))

// Before Init every flag is false and every pointer null.
class Monetization {
public:
    static void Init(std::shared_ptr<MonetizationSettings> settings);
    static void UpdateData(const MonetizationSettings& settings);

    static bool IsActive();
    static void SetIsActive(bool value);
    static bool DebugMode();
    static void SetDebugMode(bool value);
    static bool VerboseLogging();
    static void SetVerboseLogging(bool value);

    static const std::shared_ptr<MonetizationSettings>& Settings();
    static void SetSettings(std::shared_ptr<MonetizationSettings> settings);
    static Core::AdsSettings* AdsSettings() { return Settings() ? Settings()->AdsSettings() : nullptr; }
    static Core::IAPSettings* IAPSettings() { return Settings() ? Settings()->IAPSettings() : nullptr; }
};

inline bool IsMonetizationActive() {
    return Monetization::IsActive();
}

}  // namespace Varnholt::Framework::Core
