// The pool of running shakes, and their sum.
#include "game/camera/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/base/noise.h"
#include "engine/base/quaternion.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace Varnholt {
namespace {

constexpr float kLargestSeed = 1000;
// The shifts make the axes read different stretches of the noise, so they don't move in step.
constexpr float kSeedShiftY = 77.7f;
constexpr float kSeedShiftZ = 155.5f;
constexpr float kRotationTimeShift = 100;  // so that the turn doesn't follow the push
// Compared with a squared length, so turns of up to 0.01 degrees are skipped.
constexpr float kSmallestRotationSquared = 0.0001f;
constexpr float kRandomNoisePace = 3.7f;

struct State {
    Ref<CameraShake> instance;
    std::shared_ptr<CameraShakePreset> quickPreset;
};
Static<State> state;

// Without the restart, quick shakes in quick succession add up, each in its own slot, although
// they share this preset.
std::shared_ptr<CameraShakePreset> CreateQuickPreset() {
    return std::make_shared<CameraShakePreset>(CameraShakePreset{.label = "Quick Shake", .restartIfActive = false});
}

// Assigns the whole struct, so a reused slot also loses its old elapsed time and fade-out.
void InitShake(CameraShake::ShakeInstance& shake, const CameraShake::Preset& preset) {
    const float seed =
        preset->seedOffset != 0 ? static_cast<float>(preset->seedOffset) : Random::Range(0.f, kLargestSeed);
    shake = {.isActive = true,
             .preset = preset,
             .delay = preset->delay,
             .duration = preset->duration,
             .seedX = seed,
             .seedY = seed + kSeedShiftY,
             .seedZ = seed + kSeedShiftZ};
}

// Moves the shake on by a frame and gives its amplitude, which is 0 while it waits and once it is over.
float Advance(CameraShake::ShakeInstance& shake) {
    // The frame that uses up the delay still gives 0. The shake's own clock starts on the next
    // one, and the overshoot isn't carried over.
    if (shake.delay > 0) {
        shake.delay -= Time::Delta();
        return 0;
    }
    shake.elapsed += Time::Delta();
    if (shake.isFadingOut) shake.fadeOutElapsed += Time::Delta();
    // Once a fade-out has begun, it alone decides the end: a 0.3 s shake stopped at 0.25 s with a
    // fade of 1 s stays active for that second, past its own duration.
    if (shake.isFadingOut ? shake.fadeOutElapsed >= shake.fadeOutDuration : shake.elapsed >= shake.duration) {
        shake.Reset();
        return 0;
    }
    // A shake that isn't fading has 0 for both fade values, so this counts on InverseLerp giving 0
    // for an empty range.
    const float faded = InverseLerp(0, shake.fadeOutDuration, shake.fadeOutElapsed);
    return shake.preset->envelope.Evaluate(InverseLerp(0, shake.duration, shake.elapsed)) * (1 - faded);
}

// Maps noise between 0 and 1 to between -1 and 1: 0.75 becomes 0.5.
float SignedNoise(float x, float y) {
    return 2 * (PerlinNoise(x, y) - 0.5f);
}

float AxisNoise(NoiseType type, float t, float seed, float nextSeed) {
    switch (type) {
        case NoiseType::Perlin: return SignedNoise(t + seed, 0);
        // One unit of t is a full cycle, so the preset's frequency is in cycles per second here.
        // The seed is a phase in radians.
        case NoiseType::Sine: return std::sin(2 * kPi * t + seed);
        case NoiseType::Random: {
            const float noise = SignedNoise(kRandomNoisePace * t + seed, nextSeed);
            return noise * std::abs(noise);  // favours small values
        }
    }
    return 0;
}

}  // namespace

Ref<CameraShake> CameraShake::Instance() {
    if (!state->instance) state->instance = Scenes::FindFirst<CameraShake>();
    return state->instance;
}

void CameraShake::Shake(const Preset& preset) {
    if (const auto shaker = Instance()) shaker->Play(preset);
}

void CameraShake::Shake(float duration, Vec3 strength) {
    if (const auto shaker = Instance()) shaker->PlayQuick(duration, strength);
}

void CameraShake::StopAll(float fadeOut) {
    if (const auto shaker = Instance()) shaker->StopAllShakes(fadeOut);
}

void CameraShake::OnCreate() {
    // Instance() may have found this shaker before it woke, so only a different one makes it
    // destroy itself.
    if (state->instance && state->instance.Get() != this) return Destroy();
    state->instance = this;
    // A negative size would turn into a huge unsigned one.
    pool.resize(std::max(poolSize, 0));
}

void CameraShake::OnDisable() {
    RestoreOriginals();
    ClearAllShakes();
}

void CameraShake::Play(const Preset& preset) {
    if (!preset) return;
    // Matches by pointer, not by content: two presets with equal values don't restart each other.
    // Idle slots hold a null preset and so never match.
    const auto running = preset->restartIfActive ? std::ranges::find(pool, preset, &ShakeInstance::preset) : pool.end();
    InitShake(running != pool.end() ? *running : GetFreeSlot(), preset);
}

// Each shake copies its duration when it starts, so running quick shakes keep theirs. The strength
// is read through the preset in every frame.
void CameraShake::PlayQuick(float duration, Vec3 strength) {
    if (!state->quickPreset) state->quickPreset = CreateQuickPreset();
    state->quickPreset->strength = strength;
    state->quickPreset->duration = duration;
    Play(state->quickPreset);
}

// The reference holds only until the pool next grows, so use it at once.
CameraShake::ShakeInstance& CameraShake::GetFreeSlot() {
    const auto idle = std::ranges::find(pool, false, &ShakeInstance::isActive);
    return idle != pool.end() ? *idle : pool.emplace_back();
}

void CameraShake::StopAllShakes(float fadeOut) {
    if (fadeOut <= 0) {
        // Puts the rest placement back right away instead of waiting for the next late update.
        ClearAllShakes();
        return RestoreOriginals();
    }
    for (ShakeInstance& shake : pool) {
        if (!shake.isActive) continue;
        shake.isFadingOut = true;
        shake.fadeOutDuration = fadeOut;
        shake.fadeOutElapsed = 0;
    }
}

bool CameraShake::HasActiveShakes() const {
    return std::ranges::any_of(pool, &ShakeInstance::isActive);
}

void CameraShake::ClearAllShakes() {
    for (ShakeInstance& shake : pool) shake.Reset();
}

void CameraShake::StoreOriginals() {
    originalLocalPos = Object().LocalPosition();
    originalLocalRot = Object().LocalEulerAngles();
    hasStoredOriginals = true;
}

void CameraShake::RestoreOriginals() {
    // Clearing the flag makes a second call do nothing, so a stale placement can't be written over
    // a later move.
    if (!std::exchange(hasStoredOriginals, false)) return;
    Object().SetLocalPosition(originalLocalPos);
    Object().SetLocalEulerAngles(originalLocalRot);
}

void CameraShake::OnLateUpdate() {
    if (!HasActiveShakes()) return RestoreOriginals();
    // The rest placement is taken once, when the first shake becomes active, and kept until none
    // is left. Offsets are added to it and not to the current placement, or they would pile up
    // from frame to frame. Other changes to the local placement in the meantime are overwritten.
    if (!hasStoredOriginals) StoreOriginals();

    Vec3 push(0);
    Vec3 turn(0);
    for (ShakeInstance& shake : pool) {
        const float amplitude = shake.isActive ? Advance(shake) : 0;
        // Also guards the next line: a shake that has just ended was reset by Advance and has no
        // preset left.
        if (amplitude == 0) continue;
        const CameraShakePreset& preset = *shake.preset;
        push += GetNoiseOffset(shake, shake.elapsed, preset.frequency) * preset.strength * amplitude;
        if (Dot(preset.rotationalStrength, preset.rotationalStrength) <= kSmallestRotationSquared) continue;
        const Vec3 noise = GetNoiseOffset(shake, shake.elapsed + kRotationTimeShift, preset.frequency);
        turn += noise * preset.rotationalStrength * amplitude;
    }
    // The limits apply to the sum of all shakes, not to each one.
    const Quaternion tilt = Quaternion::Euler(ClampVector3Magnitude(turn, maxRotationOffset));
    Object().SetLocalPosition(originalLocalPos + ClampVector3Magnitude(push, maxPositionOffset));
    Object().SetLocalEulerAngles((Quaternion::Euler(originalLocalRot) * tilt).EulerAngles());
}

Vec3 CameraShake::GetNoiseOffset(const ShakeInstance& shake, float time, float frequency) {
    const NoiseType type = shake.preset->noiseType;
    const float t = time * frequency;
    return {AxisNoise(type, t, shake.seedX, shake.seedY), AxisNoise(type, t, shake.seedY, shake.seedZ),
            AxisNoise(type, t, shake.seedZ, shake.seedX)};
}

Vec3 CameraShake::ClampVector3Magnitude(Vec3 vector, float max) {
    // With a limit of 0 or more, a zero vector is returned as it is and never normalized.
    return Length(vector) > max ? Normalized(vector) * max : vector;
}

}  // namespace Varnholt
