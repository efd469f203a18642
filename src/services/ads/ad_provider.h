// The kinds of advertisement, and the networks that each can be assigned to. Settings store these numbers.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

enum class AdProvider { Disable, Dummy, AdMob, EngineAdsLegacy, LevelPlay, Applovin };
BOOST_DESCRIBE_ENUM(AdProvider, Disable, Dummy, AdMob, EngineAdsLegacy, LevelPlay, Applovin)

enum class AdType { Banner, Interstitial, RewardedVideo, VideoInterstitial };
BOOST_DESCRIBE_ENUM(AdType, Banner, Interstitial, RewardedVideo, VideoInterstitial)

}  // namespace Varnholt::Framework::Core
