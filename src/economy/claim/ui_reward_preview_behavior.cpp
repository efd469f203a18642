/*
 * Fills one popup element from either a reward preview or a plain row, falling back to the default
 * picture when there is no icon. Both Init overloads store their source before Show runs, so
 * OnInitialized can read it.
 */
#include "economy/claim/ui_reward_preview_behavior.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {

void UIRewardPreviewBehavior::Init(std::shared_ptr<const IRewardPreview> preview, const Sprite& defaultSprite) {
    rewardPreview = std::move(preview);
    const Sprite icon = rewardPreview->Icon();
    Show(icon ? icon : defaultSprite, rewardPreview->Text());
}

void UIRewardPreviewBehavior::Init(const RewardItem& item, const Sprite& defaultSprite) {
    rewardPreviewCustom = item;
    Show(item.icon ? item.icon : defaultSprite, std::to_string(item.quantity));
}

void UIRewardPreviewBehavior::Show(const Sprite& icon, std::string_view caption) {
    // The popup fades elements through this group without testing it, so Init has to come before
    // any animation.
    canvasGroup = Object().GetOrAddComponent<engine::CanvasGroup>();
    if (image) image->SetSprite(icon);
    if (text) text->SetText(caption);
    OnInitialized();
}

}  // namespace Varnholt::Framework
