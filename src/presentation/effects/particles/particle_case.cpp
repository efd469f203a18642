/*
 * Wraps one ParticleSystem from its start to its end. The setters return the same case through
 * shared_from_this, so calls can be chained, but the case must already be held by a shared_ptr.
 * Ending a case here does not take it off the list of playing effects: ParticlesController does
 * that when it polls IsForceDisabledRequired and the system.
 */
#include "presentation/effects/particles/particle_case.h"

#include "engine/base/time.h"

namespace Varnholt::Framework::Core {

ParticleCase::ParticleCase(engine::ParticleSystem& particleSystem, bool isDelayed, bool resetParent)
    : system(particleSystem),
      specialBehavior(particleSystem.GetComponent<ParticleBehaviour>()),
      resetParent(resetParent) {
    if (isDelayed) {
        system->Stop(ParticleStop::StopEmittingAndClear);
    } else {
        system->Play();
    }
    // A delayed effect reports its activation here as well, before its delay has run out.
    if (specialBehavior) specialBehavior->OnParticleActivated();
}

ParticleCasePtr ParticleCase::SetOnDisabled(SimpleCallback callback) {
    Disabled.Clear();
    if (callback) Disabled.Add(std::move(callback));
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetPosition(Vec3 position) {
    system->Object().SetPosition(position);
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetScale(Vec3 scale) {
    system->Object().SetLocalScale(scale);
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetRotation(Quaternion rotation) {
    system->Object().SetLocalEulerAngles(rotation.EulerAngles());
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetDuration(float duration) {
    // Counted from this call even if the effect is delayed: with a delay of 2 and SetDuration(3)
    // right after, about 1 second is left to play.
    disableTime = Time::Now() + duration;
    return shared_from_this();
}

ParticleCasePtr ParticleCase::SetTarget(SceneObject& followTarget, Vec3 localPosition) {
    system->Object().SetParent(&followTarget);
    system->Object().SetLocalPosition(localPosition);
    return shared_from_this();
}

void ParticleCase::ForceDisable(ParticleStop stopBehavior) {
    // The flag makes the controller drop the case at its next check, or never start it if its
    // delay is still running.
    isForceStopped = true;
    if (system) Stop(stopBehavior);
    Disabled.Invoke();
}

void ParticleCase::OnDisable() {
    if (system) {
        Stop(ParticleStop::StopEmitting);
        system->Object().SetActive(false);
    }
    if (specialBehavior) specialBehavior->OnParticleDisabled();
    Disabled.Invoke();
}

bool ParticleCase::IsForceDisabledRequired() const {
    return isForceStopped || (disableTime && Time::Now() > *disableTime);
}

void ParticleCase::ApplyToParticles(const std::function<void(engine::ParticleSystem&)>& action) const {
    action(*system);
    for (const auto& child : system->Object().GetComponentsInChildren<engine::ParticleSystem>()) {
        // Keeps the main system from getting the action twice if the search returns it too.
        if (child != system) action(*child);
    }
}

void ParticleCase::Stop(ParticleStop stopBehavior) {
    // A pooled object must not stay under the target that SetTarget gave it.
    if (resetParent) system->Object().SetParent(nullptr);
    system->Stop(stopBehavior);
}

}  // namespace Varnholt::Framework::Core
