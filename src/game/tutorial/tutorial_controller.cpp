// Keeping and finding tutorials.
#include "game/tutorial/tutorial_controller.h"

#include <algorithm>

#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_canvas_controller.h"

namespace Varnholt {
namespace {

struct State {
    std::vector<Ref<ITutorial>> registeredTutorials;
    bool isTutorialSkipped = false;
};
Static<State> state;

}  // namespace

void TutorialController::Init() {
    state->isTutorialSkipped = TutorialHelper::IsTutorialSkipped();
    tutorialCanvasController->Init();
}

void TutorialController::RegisterTutorial(ITutorial& tutorial) {
    // Enabling a tutorial again must not list it twice.
    if (std::ranges::count(state->registeredTutorials, Ref(tutorial)) > 0) return;
    state->registeredTutorials.emplace_back(tutorial);
}

void TutorialController::RemoveTutorial(ITutorial& tutorial) {
    std::erase(state->registeredTutorials, Ref(tutorial));
}

// More than a lookup: the tutorial found is initialised, and finished too when tutorials are
// skipped.
Ref<ITutorial> TutorialController::GetTutorial(TutorialID tutorialID) {
    // A copy of the reference, so the result stays valid even if activating the tutorial changes
    // the list.
    for (const Ref<ITutorial> tutorial : state->registeredTutorials) {
        if (!tutorial || tutorial->TutorialID() != tutorialID) continue;
        ActivateTutorial(*tutorial);
        return tutorial;
    }
    return {};
}

void TutorialController::ActivateTutorial(ITutorial& tutorial) {
    // Comes first, so that a skipped tutorial is initialised before it is finished.
    if (!tutorial.IsInitialised()) tutorial.Init();
    if (state->isTutorialSkipped) tutorial.FinishTutorial();
}

void TutorialController::OnDestroy() {
    // The list is emptied before the loop, so an Unload that unregisters its tutorial cannot
    // disturb the iteration.
    for (const Ref<ITutorial>& tutorial : std::exchange(state->registeredTutorials, {})) {
        if (tutorial) tutorial->Unload();
    }
}

}  // namespace Varnholt
