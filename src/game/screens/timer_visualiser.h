// Shows a level's countdown, and how much of a freeze is left.
#pragma once

#include "engine/scene/component.h"
#include "engine/serial/time_span.h"
#include "varnholt.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {
class GameplayTimer;
}

namespace Varnholt {

class TimerVisualiser final : public Component {
public:
    Ref<Label> timerText;
    Ref<Image> fillImage;  // optional
    Ref<SceneObject> timeContainer;

    void Init();
    void Show(GameplayTimer& gameplayTimer);
    void Hide();

    void SetFreezeFillAmount(float amount);
    void SetTimeContainer(bool isShown) { timeContainer->SetActive(isShown); }

private:
    void OnTimerStart();
    void OnTimeChanged(TimeSpan timeSpan);

    Ref<GameplayTimer> timer;
};

}  // namespace Varnholt
