// The looks of the rating popup and of the update's progress strip and prompt. All start hidden.
#pragma once

#include "services/store_listing/google_play_in_app_update.h"
#include "services/store_listing/in_app_review.h"

namespace Varnholt {

Ref<InAppReview> BuildRatingPrompt(SceneObject& parent);
Ref<GooglePlayInAppUpdate> BuildUpdatePrompts(SceneObject& parent);

}  // namespace Varnholt
