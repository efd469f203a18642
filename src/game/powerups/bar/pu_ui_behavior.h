// One button of the bar. It shows the stock, the lock, the busy and selected states and a running effect's countdown;
// a press uses the power-up, or offers more when none is left.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "presentation/tween/behaviors/bounce.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class PUBehavior;
class PUSettings;
class PUTimer;

// Its object has the Button.
class PUUIBehavior : public Component {
public:
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<SceneObject> defaultElementsObjects;  // all that a lock hides
    Ref<SceneObject> amountContainerObject;
    Ref<Label> amountText;
    Ref<SceneObject> amountPurchaseObject;
    Ref<SceneObject> busyStateVisualsObject;
    Ref<SceneObject> selectedOutlineObject;
    Ref<SceneObject> timerObject;
    Ref<Label> timerText;
    Ref<Image> timerBackground;
    Ref<SceneObject> lockStateObject;
    Ref<Label> lockText;
    SimpleBounce bounce;

    // Leaves the button switched off.
    void Initialise(PUBehavior& powerUp);
    void Activate();
    void Disable();
    void SetBlockState(int levelNumber);
    void Redraw();
    void OnLevelStarted(int levelNumber);
    void OnLevelFinished();
    void OnButtonClicked();

    PUBehavior& Behavior() const { return *behavior; }
    const PUSettings& Settings() const;
    bool IsActive() const { return isActive; }  // this level has the button
    bool IsLocked() const { return isLocked; }

protected:
    virtual void ApplyVisuals();
    virtual void RedrawBusyVisuals(bool state);

private:
    void OnCreate() override;
    void Use();
    Routine TimerRoutine(std::shared_ptr<PUTimer> timer);
    void ShowCountdown(bool isShown);

    Ref<PUBehavior> behavior;
    RoutineHandle timerRoutine;
    bool isTimerActive = false;
    bool isActive = false;
    bool isLocked = false;
};

}  // namespace Varnholt
