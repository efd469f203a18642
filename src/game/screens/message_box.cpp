// Showing the message box.
#include "game/screens/message_box.h"

#include "engine/ui/label.h"
#include "game/tutorial/tutorial_canvas_controller.h"

namespace Varnholt {

// Binds the bounce to the box and starts it hidden; Init must therefore come before the first
// Activate, which sets the text, shows the box and then bounces it.
void MessageBox::Init() {
    bounceEffect.Init(*rectTransform);
    Disable();
}

void MessageBox::Activate(std::string_view text, int fontSize) {
    messageText->SetText(text);
    messageText->SetFontSize(static_cast<float>(fontSize));
    rectTransform->SetActive(true);
    bounceEffect.Bounce();
}

void MessageBox::ActivateTutorial() {
    TutorialCanvasController::ActivateTutorialCanvas(*rectTransform, false, false);
}

}  // namespace Varnholt
