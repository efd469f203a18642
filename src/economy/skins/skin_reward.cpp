// Granting and showing a skin.
#include "economy/skins/skin_reward.h"

#include "economy/skins/skin_controller.h"
#include "engine/ui/image.h"

namespace Varnholt::Framework {
namespace {

// Null has two causes: there is no controller, or no collection holds the id. Only the second logs
// an error.
const ISkinData* SkinOf(const SkinReward& reward) {
    const Ref<SkinController> controller = SkinController::Instance();
    return controller ? controller->GetSkinData(reward.SkinID()) : nullptr;
}

}  // namespace

void SkinReward::ApplyReward() {
    if (const Ref<SkinController> controller = SkinController::Instance()) controller->UnlockSkin(skinID, autoSelect);
}

// The list holds one preview even when the skin can't be found; its sprite is then a default one.
RewardPreviews SkinReward::GetRewardPreviews() const {
    const ISkinData* skin = SkinOf(*this);
    return {std::make_shared<RewardPreview>(skin ? skin->PreviewSprite() : Sprite(), "NEW SKIN!", PREVIEW_SORTING_ORDER,
                                            nullptr, RewardType::Coins)};
}

// Asks through IsSkinUnlocked, whose lookup logs nothing, so an unknown id can be checked
// repeatedly without filling the log.
bool SkinReward::CheckDisableState() const {
    const Ref<SkinController> controller = SkinController::Instance();
    return controller && controller->IsSkinUnlocked(skinID);
}

void SkinRewardView::OnInitialized() {
    const auto* skinReward = RewardAs<SkinReward>();
    const ISkinData* skin = skinReward ? SkinOf(*skinReward) : nullptr;
    // In all other cases the image keeps the sprite it had.
    if (skin && previewImage) previewImage->SetSprite(skin->PreviewSprite());
}

}  // namespace Varnholt::Framework
