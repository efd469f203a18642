// Keeps its object across scene loads.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class DoNotDestroy final : public Component {
    void OnCreate() override { Object().KeepAcrossLoads(); }
};

}  // namespace Varnholt::Framework
