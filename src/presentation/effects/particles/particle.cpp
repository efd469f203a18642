/*
 * Builds the pool of a particle when it is first needed and drops it in Destroy, after which Init
 * can build a new one. Playing is handed to ParticlesController, which calls Init itself, so a
 * particle that was never registered can be played too.
 */
#include "presentation/effects/particles/particle.h"

#include "engine/base/log.h"
#include "presentation/effects/particles/particles_controller.h"
#include "presentation/pool/pool.h"
#include "presentation/pool/pool_extensions.h"

namespace Varnholt::Framework::Core {

Particle::Particle(std::string particleName, PoolTemplate particleTemplate)
    : particleName(std::move(particleName)), particleTemplate(std::move(particleTemplate)) {}

void Particle::Init() {
    if (isInitialized) return;
    // Both refusals leave isInitialized false and the pool null, so a later Init tries again.
    if (particleName.empty()) {
        Log::Error("[Particles]: Particle name can't be empty!");
        return;
    }
    if (!particleTemplate) {
        Log::Error("[Particles]: The template of the particle {} is not linked!", particleName);
        return;
    }

    isInitialized = true;
    particlePool = std::make_shared<Pool>(particleTemplate, "Particle_" + particleName);
    specialBehaviour = particleTemplate.Has<ParticleBehaviour>();
    // This is only logged and the pool stays; ActivateParticle returns null if the pool yields no
    // ParticleSystem.
    if (!particleTemplate.Has<ParticleSystem>()) {
        Log::Error("[Particles]: Particle ({}) has a template that holds no particle system component!", particleName);
    }
}

void Particle::Destroy() {
    isInitialized = false;
    PoolExtensions::Destroy(particlePool.get());
    particlePool = nullptr;
}

ParticleCasePtr Particle::Play(float delay) {
    return ParticlesController::PlayParticle(this, delay);
}

}  // namespace Varnholt::Framework::Core
