/*
 * Simulates flat particles and paints them. Each late update moves the living particles, then
 * emits new ones by rate and by burst, and finally applies the stop action once this system and
 * those below it have run dry. Each system has its own particles, clock and random source, while
 * Play, Stop and IsAlive reach down the object tree. Particle positions are relative to the
 * emitter and meet the object's transform only in Paint.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

// Reads the keys as evenly spaced over a life from 0 to 1 and blends the two neighbours. With
// three keys, a life of 0.75 falls at 1.5, halfway between the second and the third. At the end of
// life, or with a single key, both indices are the last one.
template <class T>
T Sample(const std::vector<T>& keys, float life, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const std::size_t last = keys.size() - 1;
    const float place = Clamp01(life) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, last)], place - static_cast<float>(before));
}

bool HasLiveSystem(const SceneObject& object) {
    const auto system = object.GetComponent<ParticleSystem>();
    if (system && (system->IsEmitting() || system->ParticleCount() > 0)) return true;
    const auto children = object.Children();
    return std::any_of(children.begin(), children.end(),
                       [](const SceneObject* child) { return HasLiveSystem(*child); });
}

// The upright screen box of the nearest mask above a canvas system, whose particles are painted apart from the tree
// and would otherwise fly out of the frame that holds them. A shaped mask clips to its box.
std::optional<Rect> MaskAbove(const SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Mask>() || above->GetComponent<RectMask>()) return above->WorldRect();
    }
    return std::nullopt;
}

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->StartEmitting();
}

// Without clearing, the particles in flight live out their time. hasPlayed is left as it is, so
// the stop action still follows in a later update, even after a clear.
void ParticleSystem::Stop(ParticleStop how) {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->isEmitting = false;
        if (how == ParticleStop::StopEmittingAndClear) system->particles.clear();
    }
}

bool ParticleSystem::IsAlive() const {
    return HasLiveSystem(Object());
}

void ParticleSystem::Emit(int count) {
    const auto draw = [this](ParticleSettings::Range range) { return random.Range(range.min, range.max); };
    const int colorCount = static_cast<int>(settings.colors.size());
    // Emits no more than there is room for, and the rest is dropped, not owed: with 490 of 500
    // alive, a call for 30 makes 10. A count of zero or less makes none.
    for (count = std::min(count, settings.maxParticles - ParticleCount()); count > 0; --count) {
        const float direction = draw(settings.direction) * kDegToRad;
        particles.push_back({.emitter = Object().Position(),
                             .position = settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
                             .velocity = Vec2(std::cos(direction), std::sin(direction)) * draw(settings.speed),
                             .rotation = draw(settings.rotation),
                             .spin = draw(settings.spin),
                             .size = draw(settings.size),
                             .lifetime = draw(settings.lifetime),
                             .color = colorCount > 0 ? settings.colors[random.Range(0, colorCount)] : Color::White});
    }
}

void ParticleSystem::Paint(Painter& painter, const Affine& worldToScreen) {
    Affine emitter = Object().LocalToWorld();
    for (const Particle& particle : particles) {
        // Only the origin goes back to the place of birth, so particles left behind still turn and
        // scale with the object as it is now.
        if (!settings.followsObject) emitter.origin = particle.emitter;
        painter.SetTransform(worldToScreen * emitter * Affine::From({particle.position, 0}, {0, 0, particle.rotation}));

        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const Vec2 size = Vec2(1, settings.aspect) * particle.size * Sample(settings.sizeOverLife, life, 1.0f);
        const Color color = Tinted(particle.color * Sample(settings.colorOverLife, life, Color::White));
        // Centred on the particle, so that its rotation turns it about its middle.
        const Rect rect{size / -2.f, size};
        if (settings.sprite) {
            painter.DrawSprite(settings.sprite, rect, color);
        } else {
            painter.DrawBox(rect, {.color = color, .radius = settings.roundness * std::min(size.x, size.y) / 2});
        }
    }
}

// On a canvas, world coordinates serve as screen coordinates, so Paint gets a transform that
// changes nothing and the mask's world box can be the clip.
void ParticleSystem::PaintLayer(Painter& painter) {
    const std::optional<Rect> clip = MaskAbove(Object());
    if (clip) painter.PushClip(*clip);
    Paint(painter, {});
    if (clip) painter.PopClip();
}

void ParticleSystem::OnEnable() {
    if (settings.onCanvas) {
        ShowLayer();
    } else {
        Renderer::OnEnable();
    }
    // Drawn anew at each enabling, so that systems with equal settings do not throw identical
    // particles.
    random = RandomSource(Random::Shared().Next());
    if (settings.playOnEnable) StartEmitting();
}

// Both ways of being drawn are undone whatever onCanvas says, as it may have changed since
// OnEnable. Resetting the state lets a later enabling start afresh.
void ParticleSystem::OnDisable() {
    HideLayer();
    Renderer::OnDisable();
    particles.clear();
    isEmitting = false;
    hasPlayed = false;
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = settings.unscaledTime ? std::min(Time::UnscaledDelta(), Time::kMaxDelta) : Time::Delta();
    // Moving comes before emitting, so new particles are first painted at age 0 in their starting
    // place.
    Move(seconds);
    if (isEmitting) RunEmission(seconds);
    // hasPlayed keeps a system that has not emitted yet from being finished at once. IsAlive looks
    // at descendants too, so a parent waits for the last particle below it.
    if (hasPlayed && !IsAlive()) Finish();
}

// The first particles come in the next update, by when the caller has put the object in its place.
void ParticleSystem::StartEmitting() {
    if (isEmitting || !IsActiveAndEnabled()) return;
    isEmitting = true;
    time = 0;
    owed = 0;
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes drag independent of the frame rate: two half steps slow a particle by
    // the same factor as one whole step.
    const float slowing = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    hasPlayed = true;
    // Without looping, only the time left in the round counts. At a rate of 10, with 0.05 seconds
    // left, a step of 0.1 adds 0.5 and not 1.
    owed += settings.rate * (settings.loop ? seconds : std::min(seconds, settings.duration - time));
    // Whole particles are emitted and the fraction is carried over, so low rates still come out
    // right over many short frames.
    const int whole = FloorToInt(owed);
    owed -= static_cast<float>(whole);
    Emit(whole);

    const float from = time;
    time += seconds;
    if (time < settings.duration) return EmitBursts(from, time);

    // The round is over, so the open end lets bursts set at or after the duration go off now. The
    // clock then returns to exactly 0, because a later start would pass over a burst at time 0 in
    // the next round.
    EmitBursts(from, std::numeric_limits<float>::infinity());
    isEmitting = settings.loop;
    time = 0;
}

void ParticleSystem::EmitBursts(float from, float until) {
    for (const auto& burst : settings.bursts) {
        // The start is included and the end is not, so a burst on the border of two steps goes off
        // once.
        if (burst.time >= from && burst.time < until) Emit(burst.count);
    }
}

void ParticleSystem::Finish() {
    // Cleared first, so the action runs once for each time the system has played.
    hasPlayed = false;
    if (settings.stopAction == ParticleStopAction::Disable) Object().SetActive(false);
    if (settings.stopAction == ParticleStopAction::Destroy) Object().Destroy();
}

}  // namespace engine
