// Shakes the camera on whose object it sits: noise is added to its rest placement, late in each frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt {

enum class NoiseType { Perlin, Random, Sine };
BOOST_DESCRIBE_ENUM(NoiseType, Perlin, Random, Sine)

struct CameraShakePreset {
    std::string label = "Default Shake";
    float duration = 0.3f;
    float delay = 0;
    Vec3 strength{0.15f, 0.15f, 0};                                // world units
    Vec3 rotationalStrength{0};                                    // degrees
    AnimationCurve envelope = AnimationCurve::Linear(0, 1, 1, 0);  // over the shake's time, from 0 to 1
    float frequency = 25;
    NoiseType noiseType = NoiseType::Perlin;
    int seedOffset = 0;  // 0 draws a new seed for each shake
    bool restartIfActive = true;
};
BOOST_DESCRIBE_STRUCT(CameraShakePreset, (),
                      (label, duration, delay, strength, rotationalStrength, envelope, frequency, noiseType, seedOffset,
                       restartIfActive))

class CameraShake final : public Component {
public:
    using Preset = std::shared_ptr<const CameraShakePreset>;

    struct ShakeInstance {
        bool isActive = false;
        Preset preset;
        float elapsed = 0;
        float delay = 0;
        float duration = 0;
        float fadeOutDuration = 0;
        float fadeOutElapsed = 0;
        bool isFadingOut = false;
        float seedX = 0;
        float seedY = 0;
        float seedZ = 0;

        void Reset() { *this = {}; }
    };

    float maxPositionOffset = 1;
    float maxRotationOffset = 5;  // degrees
    int poolSize = 8;             // at first; it grows as needed

    static Ref<CameraShake> Instance();
    // These do nothing in a scene without a shaker.
    static void Shake(const Preset& preset);
    static void Shake(float duration, float strength) { Shake(duration, Vec3(strength, strength, 0)); }
    static void Shake(float duration, Vec3 strength);
    static void StopAll(float fadeOut = 0);

    void Play(const Preset& preset);
    // Quick shakes share one preset, so a new one sets the strength of those still running.
    void PlayQuick(float duration, float strength) { PlayQuick(duration, Vec3(strength, strength, 0)); }
    void PlayQuick(float duration, Vec3 strength);
    void StopAllShakes(float fadeOut);
    bool HasActiveShakes() const;

    // Each axis lies between -1 and 1.
    static Vec3 GetNoiseOffset(const ShakeInstance& shake, float time, float frequency);
    static Vec3 ClampVector3Magnitude(Vec3 vector, float max);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    ShakeInstance& GetFreeSlot();
    void StoreOriginals();
    void RestoreOriginals();
    void ClearAllShakes();

    std::vector<ShakeInstance> pool;
    Vec3 originalLocalPos{0};
    Vec3 originalLocalRot{0};  // Euler angles
    bool hasStoredOriginals = false;
};

}  // namespace Varnholt
