// The advertising networks that a kind of advertisement can be assigned to.
#pragma once

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

enum class AdProvider { Disable, Dummy, AdMob, EngineAdsLegacy, LevelPlay, Applovin };
BOOST_DESCRIBE_ENUM(AdProvider, Disable, Dummy, AdMob, EngineAdsLegacy, LevelPlay, Applovin)

}  // namespace Varnholt::Framework::Core
