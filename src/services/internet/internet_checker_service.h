// Checks every two seconds whether the device is online, and says so with a toast when it no longer is.
#pragma once

#include "engine/scene/component.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class InternetCheckerService final : public Component {
public:
    static constexpr std::string_view kNoInternetMessage = "No Internet Connection";

    static inline StaticEvent<bool> OnInternetStateChanged;

    // Off, the device always counts as online: nothing that this state guards needs the network.
    bool useDeviceReachability = false;

    static bool IsInternetAvailable();

private:
    void OnCreate() override;
    void CheckInternet() const;
};
BOOST_DESCRIBE_STRUCT(InternetCheckerService, (), (useDeviceReachability))

}  // namespace Varnholt::Framework
