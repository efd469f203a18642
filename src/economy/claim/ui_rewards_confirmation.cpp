/*
 * Fills the claim popup, animates it in and out, and sends the rewards to the counters after a
 * tap. Each Display overload finds the page, clears the last content with BeginDisplay, adds
 * elements and calls Open. Previews also get an entry in rewards, which drives the entrance and
 * exit animations; plain rows get none and appear at once. A tap hides the page and starts the
 * flights, while closeTweenCase marks a closing in progress until FinishClosing runs the callback.
 */
#include "economy/claim/ui_rewards_confirmation.h"

#include <algorithm>

#include "economy/claim/reward_base_handle.h"
#include "economy/claim/ui_reward_preview_behavior.h"
#include "economy/flow/reward_flow_controller.h"
#include "economy/shell_links.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/pointer/event_trigger.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt::Framework {
namespace {

// Six elements still use cells of 300 at full scale; a seventh switches all of them to cells of
// 200 at 0.8.
constexpr size_t kMostLargeElements = 6;
constexpr float kLargeCell = 300;
constexpr float kSmallCell = 200;
constexpr float kSmallElementScale = 0.8f;

// Seconds. All of the popup runs on unscaled time, since it may open above one that pauses the game.
constexpr float kStagger = 0.1f;
// The last of n elements starts at n * 0.1 s and fades for 0.45 s, so the hint follows just after:
// with three, the fade ends at 0.75 s and the hint starts at 0.8 s.
constexpr float kHintDelay = 0.5f;
// Matches the exit in PlayExit: 0.1 s of waiting, 0.05 s of stretching and 0.15 s of flattening. A
// longer exit needs a longer delay here, or the page closes before it ends.
constexpr float kCloseDelay = 0.3f;

constexpr auto Unscaled = TweenTiming::Unscaled;

Ref<UIRewardsConfirmation> FindPage() {
    // The page is asked for only once the controller is known to have it; otherwise the caller
    // gets an empty Ref.
    if (!UIController::Current() || !UIController::HasPage<UIRewardsConfirmation>()) return {};
    return UIController::GetPage<UIRewardsConfirmation>();
}

void FlyToCounters() {
    // The collection begun here must be ended on both paths below, when the flights finish or at
    // once if the scene has no flow controller.
    const Action endCollection = ShellLinks::BeginRewardCollection();
    ShellLinks::HideStore();
    ShellLinks::HideNoAdsOffer();

    const auto onComplete = [endCollection] {
        endCollection();
        // A popup that opened meanwhile has flights of its own in the list.
        if (!UIController::IsDisplayed<UIRewardsConfirmation>()) RewardBaseHandle::FlowRewards().clear();
    };
    if (const Ref<RewardFlowController> flow = RewardFlowController::Instance()) {
        flow->PlayPurchaseAnimation(RewardBaseHandle::FlowRewards(), onComplete);
    } else {
        endCollection();
        RewardBaseHandle::FlowRewards().clear();
    }
}

// The five power-ups share three types of flight, so each flies as its own picture.
FlowReward FlightOf(const IRewardPreview& preview) {
    // The test goes by enum order, so Power1 to Power3 must stay next to each other in RewardType.
    // Other types fly with an empty Sprite.
    const bool isPowerUp = preview.Type() >= RewardType::Power1 && preview.Type() <= RewardType::Power3;
    return {preview.Type(), isPowerUp ? preview.Icon() : Sprite()};
}

}  // namespace

void UIRewardsConfirmation::RewardUIData::KillTweens() const {
    TweenExtensions::KillActive(FadeTweenCase);
    TweenExtensions::KillActive(ScaleTweenCase);
}

void UIRewardsConfirmation::RewardUIData::Destroy() const {
    if (Behavior) Behavior->Object().Destroy();
    KillTweens();
}

bool UIRewardsConfirmation::Display(RewardPreviews previews, SimpleCallback closeCallback) {
    const Ref<UIRewardsConfirmation> page = previews.empty() ? nullptr : FindPage();
    if (!page) return false;
    page->BeginDisplay(std::move(closeCallback));

    // Previews of equal order keep the order in which the caller gave them.
    std::ranges::stable_sort(previews, {}, &IRewardPreview::SortingOrder);
    // The flights are rebuilt in step with the elements, one for each, in the sorted order.
    RewardBaseHandle::FlowRewards().clear();
    for (const auto& preview : previews) {
        const RewardPreviewTemplate custom = preview->GetCustomUITemplate();
        const Ref<UIRewardPreviewBehavior> element = page->AddElement(custom ? custom : page->rewardUITemplate);
        element->Init(preview, page->defaultRewardSprite);
        page->rewards.push_back({.Behavior = element, .Preview = preview});
        RewardBaseHandle::FlowRewards().push_back(FlightOf(*preview));
    }
    page->Open();
    return true;
}

bool UIRewardsConfirmation::Display(const std::vector<RewardItem>& items, SimpleCallback closeCallback) {
    if (items.empty()) return false;
    const Ref<UIRewardsConfirmation> page = FindPage();
    if (!page) {
        for (const RewardItem& item : items) RewardBaseHandle::FlowRewards().push_back({item.type});
        return false;
    }
    page->BeginDisplay(std::move(closeCallback));
    // No entry goes into rewards here, so these elements have no entrance or exit, the hint starts
    // without delay and closing waits 0 s. With a popup present the flight list is left alone;
    // RewardHandle::SetReward fills it beforehand.
    for (const RewardItem& item : items) {
        page->AddElement(page->rewardUITemplate)->Init(item, page->defaultRewardSprite);
    }
    page->reardItems = items;
    page->Open();
    return true;
}

bool UIRewardsConfirmation::IsOpened() const {
    return canvas && canvas->Enabled();
}

void UIRewardsConfirmation::Init() {
    const auto trigger = backgroundImage->Object().GetOrAddComponent<EventTrigger>();
    trigger->On(PointerEventType::Up).Add(this, [this](const PointerEvent&) { OnCloseButtonClicked(); });
}

void UIRewardsConfirmation::PlayShowAnimation() {
    // Sizes are set before the entrances start, since it writes the scale of every element.
    UpdateDynamicSize();
    for (size_t i = 0; i < rewards.size(); ++i) PlayEntrance(i);

    const float hintDelay = rewards.empty() ? 0 : static_cast<float>(rewards.size()) * kStagger + kHintDelay;
    TweenExtensions::KillActive(fadeTweenCase);
    tapToClaimText->SetAlpha(0);
    fadeTweenCase =
        GraphicTweenCases::DOFade(*tapToClaimText, 1, Unscaled(0.2f, hintDelay))->SetEasing(Ease::Type::CubicInOut);

    if (displayAudioClip) AudioController::PlaySound(displayAudioClip);
    // The page counts as opened at once, while the entrances are still playing.
    UIController::OnPageOpened(this);
}

void UIRewardsConfirmation::PlayHideAnimation() {
    for (size_t i = 0; i < rewards.size(); ++i) PlayExit(i);
    TweenExtensions::KillActive(closeTweenCase);
    // While this call is pending, further taps are ignored and a new display finishes the closing
    // early.
    closeTweenCase = Tween::DelayedCall(
        this, rewards.empty() ? 0 : kCloseDelay, [this] { FinishClosing(); }, true);
}

void UIRewardsConfirmation::OnDestroy() {
    TweenExtensions::KillActive(fadeTweenCase);
    for (const RewardUIData& data : rewards) data.Destroy();
}

// Finishing a pending close first also runs the callback of the last display, before the new one
// overwrites it.
void UIRewardsConfirmation::BeginDisplay(SimpleCallback callback) {
    // Left to run, the hide animation of the last display would close this one.
    if (TweenExtensions::KillActive(closeTweenCase)) FinishClosing();
    closeCallback = std::move(callback);
    // The entries go first, because only they can reach the elements' tweens. The container is
    // then emptied with DestroyNow, as UpdateDynamicSize counts its children and old ones would
    // make the popup look crowded.
    for (const RewardUIData& data : rewards) data.Destroy();
    rewards.clear();
    reardItems.clear();
    while (rewardsContainerTransform->ChildCount() > 0) rewardsContainerTransform->Child(0).DestroyNow();
}

Ref<UIRewardPreviewBehavior> UIRewardsConfirmation::AddElement(const RewardPreviewTemplate& elementTemplate) {
    const Ref<UIRewardPreviewBehavior> element = Instantiate(elementTemplate, &*rewardsContainerTransform);
    // Whatever placement the template carries is reset; UpdateDynamicSize sets the final scale
    // later.
    element->Object().SetLocalPosition(Vec3(0));
    element->Object().SetLocalEulerAngles(Vec3(0));
    element->Object().SetLocalScale(1);
    return element;
}

void UIRewardsConfirmation::Open() {
    // When the page is already up, only its show animation is played again for the new content.
    if (IsPageDisplayed()) {
        PlayShowAnimation();
    } else {
        UIController::ShowPage(this);
    }
    AudioController::PlaySound(AudioController::AudioClips().ClaimSound);
}

void UIRewardsConfirmation::UpdateDynamicSize() {
    // Counts the container's children and not rewards, which stays empty for a display of plain
    // rows.
    const bool isCrowded = rewardsContainerTransform->Children().size() > kMostLargeElements;
    rewardsGridLayoutGroup->SetCellSize(Vec2(isCrowded ? kSmallCell : kLargeCell));
    rewardItemScale = isCrowded ? kSmallElementScale : 1;
    for (SceneObject* element : rewardsContainerTransform->Children()) element->SetLocalScale(rewardItemScale);
}

void UIRewardsConfirmation::PlayEntrance(size_t index) {
    RewardUIData& data = rewards[index];
    // The first element starts after 0.1 s, the second after 0.2 s, and so on.
    const float delay = static_cast<float>(index + 1) * kStagger;
    data.Behavior->CanvasGroup()->SetAlpha(0);
    data.FadeTweenCase = UITweenCases::DOFade(*data.Behavior->CanvasGroup(), 1, Unscaled(0.45f, delay));

    const Ref<Image> image = data.Behavior->image;
    if (!image) return;
    // Grows to 1.1, dips to 0.95 and settles at 1. The second tween replaces the first in the
    // entry, so KillTweens reaches whichever is running. The lambda looks the entry up by index
    // when it runs, and BeginDisplay kills the tweens before it clears the list.
    const auto settle = [this, index, image] {
        rewards[index].ScaleTweenCase = TransformTweenCases::DOPushScale(
            image->Object(), 0.95f, 1.f, 0.2f, 0.1f, Ease::Type::Linear, Ease::Type::SineOut, 0, true);
    };
    data.ScaleTweenCase = TransformTweenCases::DOScale(image->Object(), 1.1f, Unscaled(0.15f, delay))
                              ->SetEasing(Ease::Type::SineOut)
                              ->OnComplete(this, settle);
}

void UIRewardsConfirmation::PlayExit(size_t index) {
    RewardUIData& data = rewards[index];
    // A quick tap can land during the entrance, whose tweens would then work against the exit.
    // Setting alpha to 1 makes every element fade from full, even one that had not appeared yet.
    data.KillTweens();
    data.Behavior->CanvasGroup()->SetAlpha(1);
    data.FadeTweenCase = UITweenCases::DOFade(*data.Behavior->CanvasGroup(), 0, Unscaled(0.28f, 0));

    const Ref<Image> image = data.Behavior->image;
    if (!image) return;
    const auto flatten = [this, index, image] {
        rewards[index].ScaleTweenCase =
            TransformTweenCases::DOScaleY(image->Object(), 0, Unscaled(0.15f, 0))->SetEasing(Ease::Type::SineOut);
    };
    data.ScaleTweenCase = TransformTweenCases::DOScaleY(image->Object(), 1.1f, Unscaled(0.05f, 0.1f))
                              ->SetEasing(Ease::Type::SineIn)
                              ->OnComplete(this, flatten);
}

void UIRewardsConfirmation::OnCloseButtonClicked() {
    // Without this test a second tap during the closing would start the flights again.
    if (!IsPageDisplayed() || TweenExtensions::ExistsAndActive(closeTweenCase)) return;
    AudioController::PlayButtonSound();
    UIController::HidePage(this);
    FlyToCounters();
}

void UIRewardsConfirmation::FinishClosing() {
    closeTweenCase = nullptr;
    // The callback is taken out before it is called, so it runs once per display, and it runs
    // before the page is reported closed.
    if (const SimpleCallback callback = std::exchange(closeCallback, {})) callback();
    UIController::OnPageClosed(this);
}

}  // namespace Varnholt::Framework
