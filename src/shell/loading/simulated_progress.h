// Progress that creeps forward a step a frame, so that a bar moves while a load has nothing to report.
#pragma once

#include "engine/scene/scenes.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class SimulatedProgress {
public:
    // What to show this frame: the made-up value until the load is ready, then the load's own.
    float Step(const SceneLoad& load) {
        const float shown = load.IsReady() ? load.progress : simulated;
        simulated = Clamp(simulated + kStep, 0.f, SceneLoad::kReady);
        return shown;
    }
    float Value() const { return simulated; }

private:
    static constexpr float kStep = 0.1f;

    float simulated = kStep;
};

}  // namespace Varnholt::Framework
