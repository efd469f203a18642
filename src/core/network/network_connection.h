// A probe of the internet connection: a HEAD request that must be answered with status 200.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class NetworkConnection {
public:
    explicit NetworkConnection(std::string url) : SERVER_URL(std::move(url)) {}

    // Ends by calling back once.
    Routine CheckConnection(std::function<void(bool)> callback) const;

private:
    std::string SERVER_URL;
};

}  // namespace Varnholt::Framework::Core
