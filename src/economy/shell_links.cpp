#include "economy/shell_links.h"

namespace Varnholt::Framework::ShellLinks {

void OpenStore() {}
void HideStore() {}
void HideNoAdsOffer() {}

Action BeginRewardCollection() {
    return [] {};
}

void SetRewardFlowPlaying(bool) {}

}  // namespace Varnholt::Framework::ShellLinks
