// The canvases that outlive the boot scene stand above those of every other scene, in this order.
#pragma once

#include "varnholt.h"

namespace Varnholt {

inline constexpr int kStorePromptOrder = 29000;
inline constexpr int kDamagedSaveNoticeOrder = 29500;
inline constexpr int kTransitionOrder = 29990;
inline constexpr int kLoadingScreenOrder = 30000;
inline constexpr int kPaymentWaitingOrder = 30003;
inline constexpr int kToastOrder = 30005;
inline constexpr int kSystemMessageOrder = 30010;
inline constexpr int kNetworkCheckOrder = 30020;

}  // namespace Varnholt
