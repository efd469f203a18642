/*
 * Instantiates the popup and hands it the address, which starts its checks; lacking either, it
 * creates nothing.
 */
#include "core/network/network_check_init_module.h"

namespace Varnholt::Framework::Core {

void NetworkCheckInitModule::CreateComponent() {
    if (!popupTemplate || probeUrl.empty()) return;
    const Ref<NetworkCheckPopup> popup = Instantiate(popupTemplate);
    popup->Object().SetName("[Network Check Popup]");
    popup->Init(probeUrl);
}

}  // namespace Varnholt::Framework::Core
