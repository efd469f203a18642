// What one power-up does. It acts when its button is pressed (Activate), on the next board press once it has been
// selected (ApplyToElement), or as a switch (IsEnableDisable).
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt {

class IClickableObject;
class PUSettings;
class PUTimer;

class PUBehavior : public Component {
public:
    Event<bool> SelectStateChanged;

    void InitialiseSettings(std::shared_ptr<PUSettings> value) { settings = std::move(value); }
    PUSettings& Settings() const { return *settings; }

    // Only the game scene calls this.
    virtual void Init() = 0;
    // These two answer whether the power-up was spent.
    virtual bool Activate() = 0;
    virtual bool ApplyToElement(Ref<IClickableObject> /*clickable*/, Vec3 /*clickPosition*/) { return false; }
    virtual void OnLevelLoaded() {}
    virtual void OnLevelEnded() {}
    virtual void OnSelected() { SetIsSelected(true); }
    virtual void OnDeselected() { SetIsSelected(false); }
    // Whether it has a button on the bar.
    virtual bool IsActive() const { return true; }
    virtual bool IsSelectable() const { return false; }
    // Not a query: an on/off power-up switches over here, and answers true.
    virtual bool IsEnableDisable() { return false; }
    virtual void DisablePowerUp() {}
    virtual std::string GetFloatingMessage() const;
    virtual void OnTimerTick() {}
    virtual void ResetBehavior() {}
    // Null unless a timed effect is running.
    virtual std::shared_ptr<PUTimer> GetTimer() const { return nullptr; }

    // While its effect runs it can be neither selected nor used.
    bool IsBusy() const { return isBusy; }
    void SetIsBusy(bool value);
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    bool IsActivated() const { return isActivated; }
    void SetIsActivated(bool value);

    // Its button is out of date.
    bool IsDirty() const { return isDirty; }
    void SetDirty() { isDirty = true; }
    void OnRedrawn() { isDirty = false; }

protected:
    // An effect is busy between these two, and holds the level's countdown, if there is one, under that reason.
    void BeginEffect(const std::string& pauseReason);
    void EndEffect(const std::string& pauseReason);

private:
    std::shared_ptr<PUSettings> settings;
    bool isBusy = false;
    bool isSelected = false;
    bool isActivated = false;
    bool isDirty = true;
};

}  // namespace Varnholt
