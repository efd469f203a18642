// The scene's named particle effects. It plays them from their pools, and retires those that have ended.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/effects/particles/particle.h"
#include "presentation/effects/particles/particle_case.h"

namespace Varnholt::Framework::Core {

class ParticlesController final : public Component {
public:
    static constexpr int NOT_REGISTERED = -1;

    std::vector<Particle> particles;

    void Init();

    // The name's hash, or NOT_REGISTERED after logging why not.
    static int RegisterParticle(Particle& particle);
    static int RegisterParticle(std::string particleName, PoolTemplate particleTemplate);
    static bool HasParticle(std::string_view particleName);
    static bool HasParticle(int particleHash);

    // Null, after logging, when there is nothing to play. Delays are scaled time.
    static ParticleCasePtr PlayParticle(std::string_view particleName, float delay = 0);
    static ParticleCasePtr PlayParticle(int particleHash, float delay = 0);
    static ParticleCasePtr PlayParticle(Particle* particle, float delay = 0);
    // A system that is not pooled stays under its parent.
    static ParticleCasePtr PlayParticle(ParticleSystem* particleSystem, float delay = 0);

    static ParticleCasePtr ActivateParticle(Particle& particle, float delay);
    static ParticleCasePtr ActivateParticle(ParticleSystem& particleSystem, float delay, bool resetParent);

private:
    void OnDestroy() override;
    Routine CheckForActiveParticles();
};

namespace ParticlesExtensions {
inline ParticleCasePtr PlayCase(ParticleSystem& particleSystem, float delay = 0) {
    return ParticlesController::PlayParticle(&particleSystem, delay);
}
}  // namespace ParticlesExtensions

}  // namespace Varnholt::Framework::Core
