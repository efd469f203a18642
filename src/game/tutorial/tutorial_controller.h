// The registry of the scene's tutorials.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt {

class ITutorial;
class TutorialCanvasController;
enum class TutorialID;

class TutorialController final : public Component {
public:
    Ref<TutorialCanvasController> tutorialCanvasController;

    void Init();

    // A tutorial must be Tracked, as components are.
    static void RegisterTutorial(ITutorial& tutorial);
    static void RemoveTutorial(ITutorial& tutorial);
    // The first with that id, activated; empty when there is none.
    static Ref<ITutorial> GetTutorial(TutorialID tutorialID);
    // Initialises it if need be, and finishes it when tutorials are skipped.
    static void ActivateTutorial(ITutorial& tutorial);

private:
    void OnDestroy() override;
};

}  // namespace Varnholt
