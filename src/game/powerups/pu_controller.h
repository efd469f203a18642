// The registry of power-ups and the only way to them: it keeps the stock, selects, uses and sells.
// An operation on a type that the database lacks warns, and changes nothing.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/powerups/pu_settings.h"

namespace Varnholt {

class IClickableObject;
class PUUIController;

class PUController final : public Component {
public:
    using PowerUpCallback = Event<PUType>::Callback;

    // After every use, once the stock and the bar are up to date.
    static inline StaticEvent<PUType> Used;

    PUDatabase database;
    AudioClip activateSound;  // without one, no use makes a sound

    // Registers the database. This is all that the menu needs, to grant rewards.
    void Init();
    // Wakes the behaviours and builds the bar of the UIGame page.
    void InitBehaviors();
    static void UnloadStatic();

    // For developers; neither marks the save.
    void GiveDebugAmount();
    void ResetDebugAmount();

    static std::vector<Ref<PUBehavior>> ActivePowerUps();
    static Ref<PUUIController> PowerUpsUIController();
    static Ref<PUBehavior> SelectedPU();
    static Ref<PUBehavior> GetPowerUpBehavior(PUType type);
    // These two don't warn: they answer null and 0.
    static const PUSettings* FindSettings(PUType type);
    static int GetPUAmount(PUType type);

    static void OnLevelLoaded(int levelIndex);
    static void OnLevelEnded();
    static void ResetBehaviors();

    // Selecting the selected power-up deselects it, and answers false.
    static bool SelectPowerUp(PUType type);
    static void UnselectPowerUp();
    // Hands a board press to the selected power-up. The selection ends whether or not it takes the press.
    static void ApplyToElement(Ref<IClickableObject> clickable, Vec3 clickPosition);
    // An on/off power-up is charged when it goes on, and answers false either way.
    static bool UsePowerUp(PUType type);
    // Always answers false.
    static bool DisablePowerUp(PUType type);

    // Opens the store when the coins are short.
    static bool PurchasePowerUp(PUType type);
    static void AddPowerUp(PUType type, int amount);
    static void SetPowerUpAmount(PUType type, int amount);
    static void ResetPowerUp(PUType type) { SetPowerUpAmount(type, 0); }
    static void ResetPowerUps();

private:
    Ref<SceneObject> behaviorsContainer;
};

}  // namespace Varnholt
