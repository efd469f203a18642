/*
 * Builds the popup that sells the removal of ads: a dimmer, then a card with a title, a masked
 * cartoon stage, a close button and the offer. BuildStage prepares the backdrop and BuildCartoon
 * adds the actors to it, giving a NoAdsCollisionSequence its images, sounds and spark template.
 * BuildOffer looks the product up and copes with a missing one, in which case the card still has
 * its Buy button but no coin bonus and no RewardsHolder.
 */
#include "scenes/menu/no_ads_page.h"

#include "economy/rewards/rewards_holder.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/mask.h"
#include "payments/buttons/iap_custom_holder.h"
#include "payments/purchases/iap_item.h"
#include "payments/purchases/iap_manager.h"
#include "scenes/kit/controls.h"
#include "shell/animation/ui_effects_toolkit.h"
#include "shell/offers/no_ads_collision_sequence.h"
#include "shell/offers/ui_iap_offer.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kSortingOrder = 200;
constexpr Vec2 kCardSize{900, 1360};
constexpr Vec2 kStageSize{790, 600};
constexpr Vec2 kTvPosition{0, -62};

// A template, run whenever a burst is wanted. Sparks fan out between 15 and 165 degrees, and
// gravity pulls them back: shot straight up, one at speed 300 turns after about 0.23 seconds and
// one at 760 after about 0.58.
Ref<SceneObject> BuildSparks(SceneObject* parent) {
    ParticleSettings sparks;
    sparks.bursts = {{0, 18}};
    sparks.area = {160, 20};
    sparks.direction = {15, 165};
    sparks.speed = {300, 760};
    sparks.gravity = {0, -1300};
    sparks.lifetime = {0.4f, 0.7f};
    sparks.size = {14, 30};
    sparks.spin = {-400, 400};
    sparks.roundness = 0.4f;
    sparks.colors = {kGold, kCard, kAlert};
    sparks.onCanvas = true;

    SceneObject& burst = SceneObject::Create("Sparks", parent);
    // One above the page's own order, or the card would cover the sparks.
    burst.AddComponent<ParticleSystem>(sparks)->SetSortingOrder(kSortingOrder + 1);
    return burst;
}

SceneObject& BuildStage(SceneObject& card) {
    SceneObject& stage = Shape(card, "Stage", Top({0, -510}, kStageSize), kSkyTop, 48)->Object();
    stage.AddComponent<Mask>();
    // The rays turn about the television, not the stage's middle. The farthest stage corner is 395
    // across and 362 up from there, about 536 away, so a square with a half side of 550 covers the
    // stage at any angle. The mask cuts off the rest.
    const auto rays = Picture(stage, "rays", Center(kTvPosition, {1100, 1100}), kMist.WithAlpha(0.5f));
    rays->Object().AddComponent<UIEffectsToolkit>()->effectType = UIEffectType::RotateLoop;
    Shape(stage, "Floor", BottomBand(74), kSkyBottom, 0);
    return stage;
}

void BuildCartoon(SceneObject& stage) {
    const auto cartoon = stage.AddComponent<NoAdsCollisionSequence>();
    cartoon->tvImage = Picture(stage, {}, Center(kTvPosition, {400, 368}));
    cartoon->tvTransform = cartoon->tvImage->Object();
    cartoon->tvNormalSprite = Sprite("menu/tv");
    cartoon->tvBrokenSprite = Sprite("menu/tv_broken");
    // 0.8 of 600 is 480, beyond the stage's half height of 300, so the drop begins with the set's
    // centre above the top edge.
    cartoon->tvDropStartY = kStageSize.y * 0.8f;
    cartoon->noAdsIconImage = Picture(stage, "menu/no_ads_sign", Sized({164, 164}));
    cartoon->noAdsIconTransform = cartoon->noAdsIconImage->Object();
    // Drawn after the television and the sign, so it lies over both; the clear colour keeps it
    // unseen until the sequence changes it.
    cartoon->impactFlashImage = Shape(stage, "Flash", Center(kTvPosition, {360, 360}), Color::Clear);
    cartoon->impactFlashImage->SetSoftness(80);
    cartoon->impactParticlesTemplate = BuildSparks;

    cartoon->audioSource = stage.AddComponent<AudioSource>();
    cartoon->audioSource->playOnAwake = false;
    cartoon->tvLandSoundClip = AudioClip("land");
    cartoon->impactSoundClip = AudioClip("hammer");
    cartoon->tvBreakSoundClip = AudioClip("shatter");
}

void BuildOffer(SceneObject& card) {
    Paragraph(card, "Play without interruptions, for good.", Top({0, -876}, {780, 70}));
    const IAPItem* item = IAPManager::GetIAPItem(ProductKeyType::NoAds);
    // A missing item counts as 0 coins, and the bonus line is then left out altogether.
    if (const int coins = item ? IAPManager::GetGoldRewardCount(item->RewardsSet().get()) : 0; coins > 0) {
        SceneObject& bonus = Well(card, Top({0, -1000}, {kButtonSize.x, 124}));
        Picture(bonus, "coin", Left({84, 0}, {88, 88}));
        Text(bonus, "+" + std::to_string(coins) + " coins", Fill(140, 0, 50, 0), kHeadingSize, kInk);
    }

    const ButtonParts buy = TextButton(card, "Buy:NoAds", "Buy", Bottom({0, 164}, kButtonSize));
    GreyWhenSwitchedOff(buy);
    const auto holder = buy.Object().AddComponent<IAPCustomHolder>();
    holder->ProductKeyType = ProductKeyType::NoAds;
    holder->purchaseButton = buy;
    // The button's label doubles as the price text, so "Buy" is only what it says to begin with.
    holder->priceText = buy.label;
    if (!item || !item->RewardsSet()) return;

    // Answers the purchase with the claim popup.
    const auto receipt = buy.Object().AddComponent<RewardsHolder>();
    // The reward set goes in before InitializeComponents is called, so that the set is in place
    // when the holder prepares itself.
    receipt->rewardSet = item->RewardsSet();
    receipt->InitializeComponents();
}

}  // namespace

void BuildNoAdsPage(SceneObject& canvas) {
    const auto page = Page<UINoAdsPopUp>(canvas, "UINoAdsPopUp", kSortingOrder);
    page->backgroundImage = Dimmer(page->Object());
    SceneObject& card = Card(page->Object(), kCardSize);
    page->panelScalable = UIScaleAnimation(card);
    Title(card, "No more ads");
    BuildCartoon(BuildStage(card));
    page->smallCloseButton = CloseButton(card);
    BuildOffer(card);
}

}  // namespace Varnholt
