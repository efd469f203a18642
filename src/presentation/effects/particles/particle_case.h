// The handle of one playing particle effect.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/quaternion.h"
#include "engine/particles/particle_system.h"
#include "presentation/values/callbacks.h"

namespace Varnholt::Framework::Core {

// A component on an effect's template that wants to know when the effect starts and ends.
class ParticleBehaviour : public Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

class ParticleCase;
using ParticleCasePtr = std::shared_ptr<ParticleCase>;

class ParticleCase : public std::enable_shared_from_this<ParticleCase> {
public:
    // A delayed effect is held stopped; any other starts.
    ParticleCase(engine::ParticleSystem& particleSystem, bool isDelayed, bool resetParent);

    ParticleCasePtr SetOnDisabled(SimpleCallback callback);  // in place of any subscribers
    ParticleCasePtr SetPosition(Vec3 position);              // in the world
    ParticleCasePtr SetScale(Vec3 scale);
    ParticleCasePtr SetRotation(Quaternion rotation);  // local
    // Cuts the effect after this much scaled time from now.
    ParticleCasePtr SetDuration(float duration);
    ParticleCasePtr SetTarget(SceneObject& followTarget, Vec3 localPosition);

    // Stops the effect. Its object stays on until its own stop action switches it off.
    void ForceDisable(ParticleStop stopBehavior = ParticleStop::StopEmitting);
    // The effect has played out: its object is switched off.
    void OnDisable();
    bool IsForceDisabledRequired() const;
    // The main system first, then those below it.
    void ApplyToParticles(const std::function<void(engine::ParticleSystem&)>& action) const;

    Ref<engine::ParticleSystem> ParticleSystem() const { return system; }
    Ref<ParticleBehaviour> SpecialBehavior() const { return specialBehavior; }
    bool ResetParent() const { return resetParent; }
    bool IsForceStopped() const { return isForceStopped; }

    Event<> Disabled;

private:
    void Stop(ParticleStop stopBehavior);

    std::optional<double> disableTime;
    Ref<engine::ParticleSystem> system;
    Ref<ParticleBehaviour> specialBehavior;
    bool resetParent;
    bool isForceStopped = false;
};

}  // namespace Varnholt::Framework::Core
