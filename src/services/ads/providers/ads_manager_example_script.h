// A developer's screen for trying the advertising facade by hand. No scene of the game holds it.
#pragma once

#include <deque>
#include <mutex>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "services/ads/ad_provider.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {

class AdsManagerExampleScript final : public Component {
public:
    struct Section {
        Ref<Label> title;
        std::vector<Ref<Button>> buttons;  // usable only when the section's kind has a provider
    };

    Section banner;
    Section interstitial;
    Section rewardedVideo;
    Ref<Label> logText;  // newest line first

    // For the buttons. The others call AdsManager directly.
    static void InterstitialStatusButton();
    static void ShowInterstitialButton();
    static void RewardedVideoStatusButton();
    static void ShowRewardedVideoButton();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnLogLine(LogLevel level, std::string_view text);

    Log::Sink formerSink;
    std::mutex logMutex;  // any thread may log
    std::deque<std::string> logLines;
    bool isLogChanged = false;
};

}  // namespace Varnholt::Framework::Core
