// Sparks, confetti and the like: flat particles thrown out in the object's x-y plane.
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_layer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

// What happens to the object once its system has played and the last particle is gone.
enum class ParticleStopAction { None, Disable, Destroy };

// Lengths are in the object's units, times in seconds and angles in degrees.
struct ParticleSettings {
    // Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = min;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };

    float duration = 1;  // of the emission
    bool loop = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    float rate = 0;  // particles a second
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Vec2 area{0, 0};          // the box in which particles start
    Range direction{0, 360};  // anticlockwise from +x
    Range speed{1};
    Range lifetime{1};
    Range size{0.2f};
    Range rotation;
    Range spin;  // a second
    Vec2 gravity{0, 0};
    float drag = 0;             // the rate at which speed dies away
    bool followsObject = true;  // off, particles stay behind when the object moves

    Sprite sprite;                            // none draws a rounded box
    float roundness = 1;                      // of that box: 0 is square, 1 a disc
    float aspect = 1;                         // height to width
    std::vector<Color> colors{Color::White};  // each particle takes one
    // Factors at evenly spaced moments of a particle's life.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{Color::White, Color::White, Color::White.WithAlpha(0)};

    // For an object under a canvas: it is drawn among the canvases by its sorting order, and not by a camera.
    // Read when the component is enabled.
    bool onCanvas = false;
};

class ParticleSystem : public Renderer, private ScreenLayer {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    // These three take in the systems on descendants too. Playing a system that is emitting changes nothing.
    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    bool IsAlive() const;

    bool IsEmitting() const { return isEmitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    void Emit(int count);

    void Paint(Painter& painter, const Affine& worldToScreen) override;

    ParticleSettings settings;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 emitter;  // the object's world position at birth
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    void OnLateUpdate() override;
    int LayerOrder() const override { return SortingOrder(); }
    void PaintLayer(Painter& painter) override;

    void StartEmitting();
    void Move(float seconds);
    void RunEmission(float seconds);
    void EmitBursts(float from, float until);
    void Finish();

    std::vector<Particle> particles;
    RandomSource random;
    float time = 0;  // into the current round of emission
    float owed = 0;  // the fraction of a particle that the rate has built up
    bool isEmitting = false;
    bool hasPlayed = false;
};

}  // namespace engine
