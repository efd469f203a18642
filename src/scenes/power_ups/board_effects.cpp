// The pictures, their clips and their particles. Lengths are in tenths of the screen's width.
#include "scenes/power_ups/board_effects.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/camera/camera_shake.h"
#include "game/powerups/behaviors/one_shot_animation.h"
#include "game/powerups/behaviors/pu_hammer_behavior.h"
#include "game/powerups/behaviors/pu_magnet_behavior.h"
#include "presentation/tween/ease.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/palette.h"

namespace Varnholt {
namespace {

// The magnet's rays use two orders less and the particles one less, so at 18, 19 and 20 the rays
// lie under the sparks and the sparks under the picture.
constexpr int kPictureOrder = 20;  // above the arrows and their rising numbers
constexpr Color kIce = Color::Hex(0xA8E6FF);

constexpr float kHammerSize = 3;
constexpr float kHammerArtAngle = 45;  // anticlockwise from upright, as it is drawn
constexpr Vec3 kGrip{1.8f, 0.85f, 0};  // from the point of the blow
constexpr float kWindUpSeconds = 0.28f;
// The fall takes 0.09 s, from 0.28 to 0.37. The hammer then lies still for 0.07 s until the swing
// ends, so the three times must stay in rising order.
constexpr float kBlowSeconds = 0.37f;
constexpr float kSwingSeconds = 0.44f;

constexpr Vec3 kMagnetPlace{0, -4.6f, 0};  // below the combo word that its arrows set off
constexpr float kMagnetSeconds = 0.75f;
constexpr float kMagnetLeaveSeconds = 0.3f;
constexpr float kSnowflakeSeconds = 1;

// Scales its object so that ten local units span the camera's view. Children can then be placed
// and sized in tenths of the width, whatever the zoom.
class ScreenSized final : public Component {
    static constexpr float kUnitsAcross = 10;

    // Runs again at every late update, so a zoom during an effect is followed. With an
    // orthographic size of 8 and an aspect of 0.5 the view is 8 units wide and the scale 0.8, so a
    // picture of size 3 covers 2.4 units, three tenths of the width. It needs a main camera.
    void OnLateUpdate() override {
        const Camera& camera = *Camera::Main();
        // A screen wider than the reference shape counts as having that shape. Otherwise the
        // effects would grow with the extra width while the height stayed the same.
        const float aspect = std::min(camera.Aspect(), kit::kReferenceSize.x / kit::kReferenceSize.y);
        Object().SetLocalScale(2 * camera.OrthographicSize() * aspect / kUnitsAcross);
    }
};

// The offset is the stage's own local position, which its scale doesn't touch. It is therefore in
// the parent's units, while everything below the stage is in tenths of the width.
SceneObject& AddStage(SceneObject& parent, Vec3 offset = Vec3(0)) {
    SceneObject& stage = parent.AddChild("Stage");
    stage.SetLocalPosition(offset);
    stage.AddComponent<ScreenSized>();
    return stage;
}

Ref<SpriteRenderer> AddPicture(SceneObject& parent, std::string_view art, float size, int order = kPictureOrder) {
    const auto picture = parent.AddChild("Picture").AddComponent<SpriteRenderer>();
    picture->SetSprite(Sprite(art));
    picture->SetSize(Vec2(size));
    picture->SetSortingOrder(order);
    return picture;
}

Ref<ParticleSystem> AddParticles(SceneObject& parent, ParticleSettings settings) {
    const auto particles = parent.AddChild("Particles").AddComponent<ParticleSystem>(std::move(settings));
    particles->SetSortingOrder(kPictureOrder - 1);
    return particles;
}

// How far `time` has come from one moment to the other, from 0 to 1.
float Between(float from, float to, float time, Ease::Type easing = Ease::Type::Linear) {
    return Ease::Interpolate(InverseLerp(from, to, time), easing);
}

// It pops in, leans back and comes down flat. The angle is the handle's, anticlockwise from upright.
void PoseHammer(SceneObject& arm, float time) {
    // The second step starts from the first one's result, so the lean and the fall join without a
    // jump. The angle goes from 30 to -20 at 0.28 s and then to 90 at 0.37 s. Halfway through the
    // fall QuadIn gives 0.25, so the angle is only 7.5 and most of the turn comes just before the
    // blow.
    const float leaning = Lerp(30.f, -20.f, Between(0, kWindUpSeconds, time, Ease::Type::SineOut));
    const float angle = Lerp(leaning, 90.f, Between(kWindUpSeconds, kBlowSeconds, time, Ease::Type::QuadIn));
    // The art already leans 45 degrees, so that much is taken off: a handle angle of 90 turns the
    // picture by 45.
    arm.SetLocalEulerAngles({0, 0, angle - kHammerArtAngle});
    arm.SetLocalScale(Between(0, 0.16f, time, Ease::Type::BackOut));
}

// Settings for one burst of `count` particles at time 0, thrown only when something plays the
// system. Callers change the fields that differ before they hand it on.
ParticleSettings Burst(int count, ParticleSettings::Range speed, ParticleSettings::Range size) {
    return {
        .duration = 0.1f,
        .playOnEnable = false,
        .bursts = {{0, count}},
        .speed = speed,
        .lifetime = {0.4f, 0.7f},
        .size = size,
        .rotation = {0, 90},
        .spin = {-300, 300},
        .drag = 4,
        .sizeOverLife = {1, 1, 0.2f},
    };
}

}  // namespace

Ref<HammerAnimationBehavior> BuildHammerSwing(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Swing");
    // The strike offset is taken back here and in BuildHammerSparks alike, so the stages of both
    // have their origin at the same point, where the blow lands. Change one and the sparks leave
    // the hammer's head.
    SceneObject& arm = AddStage(root, -PUHammerBehavior::kStrikeOffset).AddChild("Arm");
    arm.SetLocalPosition(kGrip);
    // Moves the picture up and to the left of the arm's origin, so that the arm turns about the
    // handle and not about the picture's middle. At the blow the shift of (-0.81, 0.81) has turned
    // to about (-1.15, 0), which puts the middle at (0.65, 0.85) from the struck point.
    AddPicture(arm, "power_ups/hammer", kHammerSize)->Object().SetLocalPosition(Vec3(-0.27f, 0.27f, 0) * kHammerSize);

    // Made before the clip, because the end marker holds it and reports to it. The pose refers to
    // the arm, which is a descendant of the object that carries the animator.
    const auto swing = root.AddComponent<HammerAnimationBehavior>();
    root.AddComponent<Animator>()->AddClip({
        .name = "Hit",
        .length = kSwingSeconds,
        .pose = [&arm](float time, float) { PoseHammer(arm, time); },
        .markers = {{kBlowSeconds, [] { CameraShake::Shake(0.25f, 0.3f); }},
                    {kSwingSeconds, [swing] { swing->OnHitAnimationEnded(); }}},
    });
    return swing;
}

Ref<ParticleSystem> BuildHammerSparks(SceneObject& parent) {
    // The root throws nothing itself: it plays the two systems below it, which sit where the blow lands.
    const auto root = AddParticles(parent, {.duration = 0.1f, .playOnEnable = false});
    SceneObject& stage = AddStage(root->Object(), -PUHammerBehavior::kStrikeOffset);

    ParticleSettings chips = Burst(26, {4, 12}, {0.14f, 0.3f});
    chips.gravity = {0, -14};
    chips.roundness = 0.4f;
    chips.colors = {kit::kCard, kit::kMist, kit::kAlert};
    AddParticles(stage, chips);

    ParticleSettings sparks = Burst(10, {5, 10}, {0.5f, 0.9f});
    sparks.sprite = Sprite("sparkle");
    sparks.colors = {kit::kGold};
    AddParticles(stage, sparks);
    return root;
}

Ref<MagnetVisualsBehavior> BuildMagnetPull(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Pull");
    // Place holds the position and Body takes the scale. The sparks hang on Place, so they keep
    // their size while Body pops in or shrinks.
    SceneObject& place = AddStage(root).AddChild("Place");
    place.SetLocalPosition(kMagnetPlace);
    SceneObject& body = place.AddChild("Body");
    const auto rays = AddPicture(body, "rays", 7, kPictureOrder - 2);
    rays->SetColor(kit::kGold.WithAlpha(0.7f));
    SceneObject& magnet = AddPicture(body, "power_ups/magnet", 2.8f)->Object();

    // A count of 0 leaves the burst empty, and the steady rate does the work. At 50 a second and
    // about a third of a second of life, some 16 sparks are alive at once. Without drag they fly
    // between 1.25 and 3.6 units.
    ParticleSettings sparks = Burst(0, {5, 9}, {0.3f, 0.6f});
    sparks.loop = true;
    sparks.rate = 50;
    sparks.lifetime = {0.25f, 0.4f};
    sparks.drag = 0;
    sparks.sprite = Sprite("sparkle");
    sparks.colors = {kit::kGold, kit::kCard};

    const auto visuals = root.AddComponent<MagnetVisualsBehavior>();
    visuals->magnetParticleSystem = AddParticles(place, sparks);

    // The shaking fades in a straight line: its swing is 14 degrees at the start, 7 at 0.375 s and
    // 0 at the end, so the magnet stops upright. The rays turn clockwise by 45 degrees in that
    // time.
    const auto appear = [&body, &magnet, rays](float time, float) {
        body.SetLocalScale(Between(0, 0.2f, time, Ease::Type::BackOut));
        magnet.SetLocalEulerAngles({0, 0, 14 * std::sin(40 * time) * (1 - time / kMagnetSeconds)});
        rays->Object().SetLocalEulerAngles({0, 0, -60 * time});
    };
    // BackIn first dips below 0, so the body swells a little before it shrinks to nothing. The
    // clip's marker reports the end at the moment the scale reaches 0.
    const auto disappear = [&body](float time, float) {
        body.SetLocalScale(1 - Between(0, kMagnetLeaveSeconds, time, Ease::Type::BackIn));
    };
    const auto animator = root.AddComponent<Animator>();
    animator->AddClip({.name = "Default"});
    // The sparks start at 0.1 s, while the body is still popping in, which takes 0.2 s.
    animator->AddClip({"Appear", kMagnetSeconds, appear, false, {{0.1f, [visuals] { visuals->ActivateParticle(); }}}});
    animator->AddClip({"Disappear", kMagnetLeaveSeconds, disappear, false, {{kMagnetLeaveSeconds, [visuals] {
                                                                                 visuals->OnDisappeared();
                                                                             }}}});
    animator->AddTrigger("Disappear", "Disappear");
    return visuals;
}

Ref<PUFreezeAnimationBehavior> BuildSnowflake(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Snowflake");
    SceneObject& stage = AddStage(root);
    const auto flake = AddPicture(stage, "power_ups/freeze", 3.4f);

    ParticleSettings flurry = Burst(22, {8, 18}, {0.35f, 0.7f});
    // Nothing is handed back that could play the flurry, so it has to start by itself when its
    // object is enabled.
    flurry.playOnEnable = true;
    flurry.lifetime = {0.6f, 0.9f};
    flurry.sprite = Sprite("icons/freeze");
    flurry.colors = {kIce, Color::White};
    AddParticles(stage, flurry);

    // In the last 0.35 s the flake grows to one and a half times its size and fades. At 0.825 s
    // `melted` is 0.5, the scale 1.25 and the alpha 0.5. The half turn slows down as it goes:
    // 157.5 of its 180 degrees are done by 0.5 s.
    const auto spin = [flake](float time, float) {
        const float melted = Between(0.65f, kSnowflakeSeconds, time);
        flake->Object().SetLocalScale(Between(0, 0.3f, time, Ease::Type::BackOut) + melted / 2);
        flake->Object().SetLocalEulerAngles({0, 0, -180 * Between(0, kSnowflakeSeconds, time, Ease::Type::CubicOut)});
        flake->SetColor(Color::White.WithAlpha(1 - melted));
    };
    const auto animation = root.AddComponent<PUFreezeAnimationBehavior>();
    root.AddComponent<Animator>()->AddClip({
        .name = "Rotate",
        .length = kSnowflakeSeconds,
        .pose = spin,
        .markers = {{kSnowflakeSeconds, [animation] { animation->OnRotateAnimationEnded(); }}},
    });
    return animation;
}

}  // namespace Varnholt
