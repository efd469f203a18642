#include "scenes/economy/add_lives_panel.h"

#include "economy/lives/lives_system.h"
#include "engine/app/settings.h"
#include "engine/scene/template.h"
#include "scenes/economy/counters.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kSortingOrder = 400;
constexpr Vec2 kCardSize{860, 1080};

// The refill is offered only beside the countdown, so that nobody pays for lives that are full.
void AddCountdownAndOffers(UIAddLivesPanel& page, SceneObject& card) {
    SceneObject& waiting = Node(card, "Waiting");
    page.timerSceneObject = waiting;
    Text(waiting, "Next life in", Top({0, -600}, {600, 60}), kBodySize, kSoftInk);
    SceneObject& well = Well(waiting, Top({0, -710}, {420, 124}));
    Picture(well, "icons/clock", Left({76, 0}, {72, 72}), kIconInk);
    page.timeText = Text(well, {}, Fill(120, 0, 30, 0), 72, kInk);

    SceneObject& offers = Row(waiting, "Offers", Bottom({0, 170}, {800, 160}), 24);
    const ButtonParts refill = PictureButton(offers, "RefillLives", "coin", {}, Sized(kButtonSize));
    Text(*refill.icon->Object().Parent(), "Refill", Sized({190, 96}), refill.label->FontSize())
        ->Object()
        .SetAsFirstSibling();
    page.coinsButton = refill;
    page.currencyImage = refill.icon;
    page.coinsRefillPriceText = refill.label;
    page.rvButton = PictureButton(offers, "WatchForLife", "icons/video", {}, Sized({160, 160}), kGold);
}

SceneObject& BuildFullNotice(SceneObject& card) {
    SceneObject& full = Node(card, "Full");
    Text(full, LivesSystem::TEXT_FULL, Top({0, -700}, {600, 120}), kTitleSize, kGo);
    Paragraph(full, "You have all your lives back.", Top({0, -840}, {700, 130}));
    return full;
}

}  // namespace

Ref<UIAddLivesPanel> BuildAddLivesPanel(SceneObject& canvas) {
    const BuildScope scope;
    const auto page = Page<UIAddLivesPanel>(canvas, "UIAddLivesPanel", kSortingOrder);
    Settings::ReadInto("lives.refillPrice", page->refillPrice);
    page->lifeRecievedAudio = AudioClip("life");
    page->backgroundImage = Dimmer(page->Object());
    BuildCoinCounter(page->backgroundImage->Object());

    SceneObject& card = Card(page->Object(), kCardSize);
    page->panel = card;
    page->hidePos = {0, -2000};
    Title(card, "More lives");
    page->closeButton = CloseButton(card);
    SceneObject& heart = Picture(card, "heart", Top({0, -380}, {340, 340}))->Object();
    page->livesAmountText = Text(heart, {}, Center({-4, 14}, {220, 150}), 120);

    AddCountdownAndOffers(*page, card);
    page->fullSceneObject = BuildFullNotice(card);
    return page;
}

}  // namespace Varnholt
