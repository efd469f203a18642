// One element of the claim popup: a picture and a text.
#pragma once

#include "economy/claim/reward_item.h"
#include "economy/rewards/reward_preview.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class UIRewardPreviewBehavior : public Component {
public:
    // Both are optional.
    Ref<Image> image;
    Ref<Label> text;

    void Init(std::shared_ptr<const IRewardPreview> preview, const Sprite& defaultSprite);
    void Init(const RewardItem& item, const Sprite& defaultSprite);

    Ref<engine::CanvasGroup> CanvasGroup() const { return canvasGroup; }

protected:
    // For elements that show more.
    virtual void OnInitialized() {}

    std::shared_ptr<const IRewardPreview> rewardPreview;
    RewardItem rewardPreviewCustom;

private:
    void Show(const Sprite& icon, std::string_view caption);

    Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace Varnholt::Framework
