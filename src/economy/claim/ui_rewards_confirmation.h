// The claim popup: shows what was just granted until a tap anywhere, then sends it flying to the counters.
#pragma once

#include "economy/claim/reward_item.h"
#include "economy/rewards/reward_preview.h"
#include "engine/audio/audio_clip.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class GridLayoutGroup;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {
class TweenCase;
}

namespace Varnholt::Framework {

class UIRewardsConfirmation final : public UIPage, public IPopupWindow {
public:
    Ref<Image> backgroundImage;
    Ref<SceneObject> rewardsContainerTransform;
    Ref<GridLayoutGroup> rewardsGridLayoutGroup;
    RewardPreviewTemplate rewardUITemplate;
    Ref<Label> tapToClaimText;
    Sprite defaultRewardSprite;
    AudioClip displayAudioClip;  // optional

    // False, and no callback, when there is nothing to show or the scene has no popup. A later call replaces the
    // content and the callback.
    static bool Display(RewardPreviews previews, SimpleCallback closeCallback = {});
    static bool Display(const std::vector<RewardItem>& items, SimpleCallback closeCallback = {});

    bool IsOpened() const override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    struct RewardUIData {
        Ref<UIRewardPreviewBehavior> Behavior;
        std::shared_ptr<const IRewardPreview> Preview;
        std::shared_ptr<TweenCase> FadeTweenCase;
        std::shared_ptr<TweenCase> ScaleTweenCase;

        void KillTweens() const;
        void Destroy() const;
    };

    void OnDestroy() override;
    void BeginDisplay(SimpleCallback callback);
    Ref<UIRewardPreviewBehavior> AddElement(const RewardPreviewTemplate& elementTemplate);
    void Open();
    void UpdateDynamicSize();
    void PlayEntrance(size_t index);
    void PlayExit(size_t index);
    void OnCloseButtonClicked();
    void FinishClosing();

    SimpleCallback closeCallback;
    std::vector<RewardUIData> rewards;   // of a display of previews
    std::vector<RewardItem> reardItems;  // of a display of rows
    std::shared_ptr<TweenCase> fadeTweenCase;
    std::shared_ptr<TweenCase> closeTweenCase;
    float rewardItemScale = 1;
};

}  // namespace Varnholt::Framework
