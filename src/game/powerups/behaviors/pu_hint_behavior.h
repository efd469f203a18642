// The hint: points out an arrow that can leave.
#pragma once

#include "game/powerups/pu_behavior.h"

namespace Varnholt {

class PUHintBehavior final : public PUBehavior {
public:
    void Init() override {}
    // It is spent even when no arrow can move.
    bool Activate() override;
};

}  // namespace Varnholt
