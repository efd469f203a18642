#include "scenes/economy/claim_popup.h"

#include "economy/claim/reward_handle.h"
#include "economy/flow/ui_currency_effects.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "scenes/economy/reward_previews.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kSortingOrder = 800;
constexpr float kSecondsPerTurnOfRays = 30;

// Turns the rays only while they are seen, so that a hidden popup costs nothing.
class TurningRays final : public Component, public IUIPageElement {
    void Init(UIPage&) override {}
    void OnPageStateChanged(bool state) override {
        motion::Kill(Object());
        if (state) UICurrencyEffects::Spin(Object(), kSecondsPerTurnOfRays);
    }
};

Ref<GridLayoutGroup> BuildGrid(SceneObject& parent) {
    const auto grid = Node(parent, "Rewards", Sized({1000, 900})).AddComponent<GridLayoutGroup>();
    grid->SetCellSize({300, 300});
    grid->SetSpacing({36, 48});
    return grid;
}

}  // namespace

Ref<UIRewardsConfirmation> BuildClaimPopup(SceneObject& canvas) {
    const BuildScope scope;
    canvas.GetOrAddComponent<RewardHandle>();
    const auto page = Page<UIRewardsConfirmation>(canvas, "UIRewardsConfirmation", kSortingOrder);
    page->backgroundImage = Dimmer(page->Object());
    page->backgroundImage->SetAlpha(1);  // it opens over other popups, whose texts would show through
    SceneObject& sheet = page->backgroundImage->Object();
    sheet.SetName("Claim");
    sheet.AddComponent<Button>();  // makes it a control; the page listens for the release itself

    Picture(sheet, "rays", Sized({1300, 1300}), kGold.WithAlpha(0.3f))->Object().AddComponent<TurningRays>();
    Text(sheet, "Your reward", Center({0, 600}, {900, 140}), 104, kGold);
    page->rewardsGridLayoutGroup = BuildGrid(sheet);
    page->rewardsContainerTransform = page->rewardsGridLayoutGroup->Object();
    page->tapToClaimText = Text(sheet, "Tap to claim", Center({0, -620}, {900, 90}), kHeadingSize, kMist);
    page->rewardUITemplate = BuildRewardPreview;
    page->defaultRewardSprite = Sprite("gift_box");
    return page;
}

}  // namespace Varnholt
