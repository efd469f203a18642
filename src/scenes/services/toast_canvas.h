// The look of the toasts.
#pragma once

#include "services/toast/toast_message.h"

namespace Varnholt {

Ref<ToastMessage> BuildToastCanvas(SceneObject& parent);

}  // namespace Varnholt
