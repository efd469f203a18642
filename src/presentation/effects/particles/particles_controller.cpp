/*
 * Runs all particle effects from one static state: registered particles by name hash, playing
 * cases, and the tweens of pending delays. Each PlayParticle that finds something to play ends in
 * the ActivateParticle that takes a ParticleSystem. It lists the case as active at once, or for a
 * positive delay leaves that to StartDelayed. The routine that Init starts is what retires ended
 * cases, so without Init they stay listed. OnDestroy ends the pending delays, destroys the
 * registered particles' pools and empties the state.
 */
#include "presentation/effects/particles/particles_controller.h"

#include <unordered_map>

#include "core/name_hash.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "presentation/pool/pool.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework::Core {
namespace {

// At 60 frames a second this is a check about every 0.12 seconds, so an ended effect can linger
// that long.
constexpr int FRAMES_BETWEEN_CHECKS = 7;

struct State {
    std::unordered_map<int, Particle> registerParticles;  // by name hash
    std::vector<ParticleCasePtr> activeParticles;
    std::vector<TweenCasePtr> delayedParticles;
};
Static<State> state;

void StartDelayed(const ParticleCasePtr& particleCase) {
    // Finished delays are swept out whenever another one ends, so the list does not grow with
    // every delayed play.
    std::erase_if(state->delayedParticles, [](const TweenCasePtr& tween) { return tween->IsCompleted(); });
    const Ref<ParticleSystem> system = particleCase->ParticleSystem();
    // The system may have been destroyed, or the case stopped by ForceDisable, while the delay
    // ran. Such a case never enters the active list.
    if (!system || particleCase->IsForceStopped()) return;
    system->Play();
    state->activeParticles.push_back(particleCase);
}

void RetireEndedParticles() {
    // From a copy, because a listener may play another effect.
    const std::vector<ParticleCasePtr> playing = state->activeParticles;
    for (auto each = playing.rbegin(); each != playing.rend(); ++each) {
        ParticleCase& particleCase = **each;
        const Ref<ParticleSystem> system = particleCase.ParticleSystem();
        const bool isCut = particleCase.IsForceDisabledRequired();
        // A case whose system is gone falls through and is erased below without any callback.
        if (system && !isCut && system->IsAlive()) continue;

        // Erased before its listeners run, so a listener that throws cannot cause the case to be
        // retired a second time.
        std::erase(state->activeParticles, *each);
        if (!system) continue;
        // A case stopped by ForceDisable has already raised Disabled, and going through OnDisable
        // would raise it again.
        if (isCut) {
            system->Stop();
        } else {
            Guarded([&] { particleCase.OnDisable(); });
        }
    }
}

}  // namespace

void ParticlesController::Init() {
    for (Particle& particle : particles) RegisterParticle(particle);
    StartRoutine(CheckForActiveParticles());
}

int ParticlesController::RegisterParticle(Particle& particle) {
    const std::string& name = particle.ParticleName();
    if (name.empty()) {
        Log::Error("[Particle Controller]: Particle can't be initialized with empty name!");
        return NOT_REGISTERED;
    }
    if (!particle.ParticleTemplate()) {
        Log::Error("[Particle Controller]: Particle can't be initialized without a linked template!");
        return NOT_REGISTERED;
    }
    const int hash = NameHash(name);
    // The check is by hash, so two different names with the same hash also count as duplicates,
    // and the first one stays.
    if (HasParticle(hash)) {
        Log::Error("[Particle Controller]: Particle with name {} already register!", name);
        return NOT_REGISTERED;
    }

    // Init comes before the copy into the map, so that the caller's particle and the registered
    // copy share one pool.
    particle.Init();
    state->registerParticles.emplace(hash, particle);
    return hash;
}

int ParticlesController::RegisterParticle(std::string particleName, PoolTemplate particleTemplate) {
    Particle particle(std::move(particleName), std::move(particleTemplate));
    return RegisterParticle(particle);
}

bool ParticlesController::HasParticle(std::string_view particleName) {
    return HasParticle(NameHash(particleName));
}

bool ParticlesController::HasParticle(int particleHash) {
    return state->registerParticles.contains(particleHash);
}

ParticleCasePtr ParticlesController::PlayParticle(std::string_view particleName, float delay) {
    if (HasParticle(particleName)) return PlayParticle(NameHash(particleName), delay);
    Log::Error("[Particles System]: Particle with type {} is missing!", particleName);
    return nullptr;
}

ParticleCasePtr ParticlesController::PlayParticle(int particleHash, float delay) {
    if (HasParticle(particleHash)) return ActivateParticle(state->registerParticles.at(particleHash), delay);
    Log::Error("[Particles System]: Particle with hash {0} is missing!", particleHash);
    return nullptr;
}

ParticleCasePtr ParticlesController::PlayParticle(Particle* particle, float delay) {
    if (particle) return ActivateParticle(*particle, delay);
    Log::Error("PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance.");
    return nullptr;
}

ParticleCasePtr ParticlesController::PlayParticle(ParticleSystem* particleSystem, float delay) {
    if (particleSystem) return ActivateParticle(*particleSystem, delay, false);
    Log::Error("PlayParticle error: 'particleSystem' cannot be null. Please provide a valid particle system.");
    return nullptr;
}

ParticleCasePtr ParticlesController::ActivateParticle(Particle& particle, float delay) {
    // Does nothing for a particle that is already initialised. One passed in directly gets its
    // pool here, and the pool stays null if its name or template is missing.
    particle.Init();
    if (!particle.ParticlePool()) return nullptr;
    const Ref<ParticleSystem> system = particle.ParticlePool()->GetPooledComponent<ParticleSystem>();
    return system ? ActivateParticle(*system, delay, true) : nullptr;
}

ParticleCasePtr ParticlesController::ActivateParticle(ParticleSystem& particleSystem, float delay, bool resetParent) {
    // The object is switched on before the case is built, because the case's constructor may play
    // the system straight away.
    particleSystem.Object().SetActive(true);
    const auto particleCase = std::make_shared<ParticleCase>(particleSystem, delay > 0, resetParent);
    if (delay > 0) {
        // The callback holds the case, so it lives through the delay even if the caller drops the
        // returned pointer.
        state->delayedParticles.push_back(Tween::DelayedCall(delay, [particleCase] { StartDelayed(particleCase); }));
    } else {
        state->activeParticles.push_back(particleCase);
    }
    return particleCase;
}

void ParticlesController::OnDestroy() {
    // Pending delays go first, so that none of them can start an effect whose pool has been
    // destroyed.
    TweenExtensions::KillActive(state->delayedParticles);
    for (auto& [hash, particle] : state->registerParticles) particle.Destroy();
    *state = State{};
}

Routine ParticlesController::CheckForActiveParticles() {
    while (true) {
        for (int frame = 0; frame < FRAMES_BETWEEN_CHECKS; ++frame) co_await NextFrame();
        RetireEndedParticles();
    }
}

}  // namespace Varnholt::Framework::Core
