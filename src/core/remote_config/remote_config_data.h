// The base of the typed sections of the remote configuration. A section describes its own fields alone.
#pragma once

#include <string_view>

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class RemoteConfigData {
public:
    virtual ~RemoteConfigData() = default;

    virtual std::string_view Key() const = 0;
    virtual bool PrettyPrint() const { return false; }
};

}  // namespace Varnholt::Framework::Core
