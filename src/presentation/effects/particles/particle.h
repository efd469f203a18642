// A named particle effect and the pool of its objects.
#pragma once

#include <memory>
#include <string>

#include "presentation/pool/pool_template.h"

namespace Varnholt::Framework::Core {

class ParticleCase;
class Pool;

// Copies of an initialised particle share its pool.
class Particle {
public:
    Particle() = default;
    Particle(std::string particleName, PoolTemplate particleTemplate);

    // Makes the pool, once.
    void Init();
    void Destroy();
    std::shared_ptr<ParticleCase> Play(float delay = 0);

    const std::string& ParticleName() const { return particleName; }
    const PoolTemplate& ParticleTemplate() const { return particleTemplate; }
    bool SpecialBehaviour() const { return specialBehaviour; }  // whether the template has a ParticleBehaviour
    Pool* ParticlePool() const { return particlePool.get(); }

private:
    std::string particleName;
    PoolTemplate particleTemplate;
    bool specialBehaviour = false;
    std::shared_ptr<Pool> particlePool;
    bool isInitialized = false;
};

}  // namespace Varnholt::Framework::Core
