// The claim popup, above every other page. The whole of it is the button "Claim".
#pragma once

#include "economy/claim/ui_rewards_confirmation.h"

namespace Varnholt {

// A page: the canvas is the UIController's object. The scene's reward granter comes with it.
Ref<UIRewardsConfirmation> BuildClaimPopup(SceneObject& canvas);

}  // namespace Varnholt
