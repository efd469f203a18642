// The preview line: an on/off power-up that draws every arrow's way off the board.
#pragma once

#include "game/powerups/pu_behavior.h"

namespace Varnholt {

class Arrow;

class PUPreviewBehavior final : public PUBehavior {
public:
    static void ShowPreviewLine(Arrow& arrow);
    static void HidePreviewLine(Arrow& arrow);

    void Init() override {}
    bool Activate() override { return false; }
    bool IsEnableDisable() override;
    // Hides the lines but leaves the switch on, so the next press of the button switches it off, for nothing.
    void DisablePowerUp() override;

private:
    void OnPreviewClicked();

    bool previewEnabled = false;
};

}  // namespace Varnholt
