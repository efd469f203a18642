// A tutorial's place in the registry.
#include "game/tutorial/tutorial.h"

#include "game/tutorial/tutorial_controller.h"

namespace Varnholt {

void BaseTutorial::OnEnable() {
    TutorialController::RegisterTutorial(*this);
}

void BaseTutorial::OnStart() {
    if (autoInitialise) Init();
}

void BaseTutorial::OnDisable() {
    TutorialController::RemoveTutorial(*this);
}

}  // namespace Varnholt
