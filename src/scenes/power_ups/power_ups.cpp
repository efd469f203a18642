// Each power-up's behaviour, wired to its effects and sounds.
#include "scenes/power_ups/power_ups.h"

#include "engine/app/settings.h"
#include "game/powerups/behaviors/pu_freeze_timer_behavior.h"
#include "game/powerups/behaviors/pu_hammer_behavior.h"
#include "game/powerups/behaviors/pu_hint_behavior.h"
#include "game/powerups/behaviors/pu_magnet_behavior.h"
#include "game/powerups/behaviors/pu_preview_behavior.h"
#include "game/powerups/pu_controller.h"
#include "scenes/power_ups/board_effects.h"

namespace Varnholt {
namespace {

// Takes one argument more than a behaviour template passes, so BuildPowerUps wraps it in a lambda
// that supplies `isOnBar`.
Ref<PUBehavior> BuildFreeze(SceneObject* parent, bool isOnBar) {
    const auto freeze = SceneObject::Create("Freeze", parent).AddComponent<PUFreezeTimerBehavior>();
    freeze->freezeAnimation = BuildSnowflake(freeze->Object());
    freeze->isOnBar = isOnBar;
    return freeze;
}

Ref<PUBehavior> BuildHint(SceneObject* parent) {
    return SceneObject::Create("Hint", parent).AddComponent<PUHintBehavior>();
}

// The swing and the sparks are both children of the hammer's object, so moving that object moves
// them together and the sparks stay at the point of the blow.
Ref<PUBehavior> BuildHammer(SceneObject* parent) {
    const auto hammer = SceneObject::Create("Hammer", parent).AddComponent<PUHammerBehavior>();
    hammer->hammerAnimation = BuildHammerSwing(hammer->Object());
    hammer->hitParticle = BuildHammerSparks(hammer->Object());
    hammer->hammerHitSound = AudioClip("hammer");
    return hammer;
}

Ref<PUBehavior> BuildMagnet(SceneObject* parent) {
    const auto magnet = SceneObject::Create("Magnet", parent).AddComponent<PUMagnetBehavior>();
    magnet->magnetVisuals = BuildMagnetPull(magnet->Object());
    magnet->magnetEffectSound = AudioClip("magnet");
    return magnet;
}

Ref<PUBehavior> BuildPreview(SceneObject* parent) {
    return SceneObject::Create("Preview Line", parent).AddComponent<PUPreviewBehavior>();
}

// Makes the settings for one power-up and fills them from the entry named after its type, such as
// "powerUps.Hammer". `Kind` must derive from PUSettings and be constructible from the type and the
// template.
template <class Kind = PUSettings>
std::shared_ptr<PUSettings> ReadSettings(PUType type, Template<PUBehavior> behavior) {
    const auto settings = std::make_shared<Kind>(type, std::move(behavior));
    // Here `settings` still has the type `Kind`, so the reader is given the derived object. It
    // becomes a pointer to the base only on return, and the shared pointer still destroys it as a
    // `Kind`.
    Settings::ReadInto("powerUps." + EnumName(type), *settings);
    return settings;
}

}  // namespace

void BuildPowerUps(SceneObject& services, bool hasCountdown) {
    // Holds the flag by value, because the template is stored in the settings and is used after
    // this function has returned.
    const auto buildFreeze = [hasCountdown](SceneObject* parent) { return BuildFreeze(parent, hasCountdown); };
    const auto controller = services.AddComponent<PUController>();
    Settings::ReadInto("powerUps.activateSound", controller->activateSound);
    // Nothing is built for the board at this point. Each entry carries its function as a template,
    // and a behaviour with its effects comes into being when that template is called with a
    // parent. A new power-up needs a builder above and an entry here.
    controller->database.powerUps = {
        ReadSettings<PUFreezeTimerSettings>(PUType::FreezeTimer, buildFreeze),
        ReadSettings(PUType::Hint, BuildHint),
        ReadSettings<PUHammerSettings>(PUType::Hammer, BuildHammer),
        ReadSettings<PUMagnetSettings>(PUType::Magnet, BuildMagnet),
        ReadSettings(PUType::PreviewLine, BuildPreview),
    };
}

}  // namespace Varnholt
