// The card that the connection watchdog shows while the device is offline.
#pragma once

#include "core/network/network_check_popup.h"

namespace Varnholt {

Ref<NetworkCheckPopup> BuildNetworkCheckPopup(SceneObject* parent);

}  // namespace Varnholt
