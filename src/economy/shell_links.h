// Everything that the economy asks of the shell, which otherwise builds on it. A scene may lack the store, the
// no-ads offer and the panel manager: what isn't there is left alone.
#pragma once

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework::ShellLinks {

void OpenStore();
void HideStore();
void HideNoAdsOffer();

// Puts the open panel away and holds the queued ones back. Returns the call that undoes both.
Action BeginRewardCollection();
void SetRewardFlowPlaying(bool isPlaying);
// For a scene that ends mid-flight: the flags outlive it, and would hold the next one's panels back for good.
void AbandonRewardFlow();

}  // namespace Varnholt::Framework::ShellLinks
