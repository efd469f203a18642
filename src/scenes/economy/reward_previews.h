// The elements of the claim popup: a picture on a cream tile, above its amount.
#pragma once

#include "economy/claim/ui_reward_preview_behavior.h"

namespace Varnholt {

Ref<UIRewardPreviewBehavior> BuildRewardPreview(SceneObject* parent);
// The same with a mark on the heart.
Ref<UIRewardPreviewBehavior> BuildMaxLivesPreview(SceneObject* parent);
Ref<UIRewardPreviewBehavior> BuildInfiniteLivesPreview(SceneObject* parent);

}  // namespace Varnholt
