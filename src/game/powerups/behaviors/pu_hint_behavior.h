// The hint: points out an arrow that can leave.
#pragma once

#include "game/powerups/pu_behavior.h"

namespace Varnholt {

class PUHintBehavior final : public PUBehavior {
public:
    void Init() override {}
    // False, and so free, when it has nothing new to show.
    bool Activate() override;
};

}  // namespace Varnholt
