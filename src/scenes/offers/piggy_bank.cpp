/*
 * Sets up the piggy bank in two independent places. BuildLevelCompleteRewards creates the objects
 * that watch the bank and hand out coins, and BuildPiggyBankPanel builds the menu panel that shows
 * and sells it. Both read their offer from the same settings section. In the panel, the helpers
 * fill a UIPiggyBankView first, because the purchase holder then takes its button and price text
 * from that view.
 */
#include "scenes/offers/piggy_bank.h"

#include "economy/piggy_bank/level_complete_reward_distributer.h"
#include "economy/piggy_bank/piggy_bank_watcher.h"
#include "economy/piggy_bank/ui_piggy_bank_controller.h"
#include "engine/app/settings.h"
#include "payments/buttons/iap_custom_holder.h"
#include "scenes/menu/home_screen.h"
#include "scenes/panels/panel_frame.h"

namespace Varnholt {
namespace {

using namespace kit;

// Shared by the watcher and the panel's controller, so that both work from one offer.
constexpr std::string_view kSection = "piggyBank";
constexpr Vec2 kCardSize{920, 1380};

void BuildCountdown(SceneObject& card, PiggyBankTimer& timer) {
    SceneObject& pill = Shape(card, "Countdown", Top({0, -240}, {420, 80}), kWell)->Object();
    Picture(pill, "icons/clock", Left({52, 0}, {56, 56}), kSoftInk);
    timer.timerTexts = {Text(pill, {}, Fill(96, 0, 32, 0), kBodySize, kSoftInk)};
}

void BuildBank(SceneObject& card, UIPiggyBankView& view) {
    SceneObject& stage = Node(card, "Bank", Top({0, -540}, {460, 460}));
    Shape(stage, "Glow", Fill(), kGold.WithAlpha(0.22f));
    view.PiggyIcon = Picture(stage, "piggy_bank", Fill(40));

    // Built after the piggy and hung on the stage, so it lies tilted across the picture's corner.
    SceneObject& tag = Shape(stage, "Full", TopRight({-10, -70}, {210, 92}), kAlert)->Object();
    tag.SetLocalEulerAngles({0, 0, -12});
    Text(tag, "Full!", Fill(20, 0, 20, 0), kHeadingSize);
    view.FullIndicator = tag;

    view.PiggyBankFill = ProgressBar(card, Top({16, -860}, {700, 88}), kGold, kWell);
    // The kit returns the bar's fill, whose parent is the track. The text and coin hang on the
    // track, so they are placed against the whole bar and not its filled part. The coin is 116
    // high on a bar of 88 and sticks out 14 above and below.
    SceneObject& track = *view.PiggyBankFill->Object().Parent();
    view.PiggyCoinsText = Text(track, {}, Fill(80, 0, 80, 0), kBodySize, kInk);
    view.CoinIcon = Picture(track, "coin", Left({20, 0}, {116, 116}));
}

// The controller swaps the button's picture, so that is art rather than one of the kit's shapes.
void BuildPurchaseButton(SceneObject& card, UIPiggyBankView& view) {
    const ButtonParts buy = BareButton(card, "Buy:PiggyBank", Bottom({0, 164}, kButtonSize));
    // A white tint leaves colours as they are, so the picture the controller chose looks the same
    // while the button is disabled.
    buy.button->disabledTint = Color::White;
    view.ClaimButton = buy;
    view.claimBtnImage = Picture(*buy.body, {}, Fill());
    view.PriceText = Text(*buy.body, {}, Fill(28, 0, 28, 12), 64);
}

}  // namespace

void BuildLevelCompleteRewards(SceneObject& root) {
    SceneObject& object = root.AddChild("Level Complete Rewards");
    const auto watcher = object.AddComponent<PiggyBankWatcher>();
    Settings::ReadInto<PiggyBankOffer>(kSection, *watcher);
    const auto distributer = object.AddComponent<LevelCompleteRewardDistributer>();
    // Has to follow the ReadInto above, which loads the offer into the watcher.
    distributer->PiggyAsset = watcher->PiggyAsset;

    watcher->OnChecked.Add(distributer, &LevelCompleteRewardDistributer::OnPiggyBankActive);
    // OnPanelShowing belongs to the class and not to one controller, so this works before any
    // panel exists. The same handler answers both events.
    UIPiggyBankController::OnPanelShowing.Add(distributer, &LevelCompleteRewardDistributer::OnPiggyBankActive);
}

SceneObject& BuildPiggyBankPanel(SceneObject& panels, SceneObject& tiles) {
    const PanelFrame frame = BuildPanelFrame(panels, Panel::PIGGY_BANK_SCREEN, "Piggy bank", kCardSize);
    const auto view = frame.object->AddComponent<UIPiggyBankView>();
    BuildCountdown(*frame.card, *frame.object->AddComponent<PiggyBankTimer>());
    BuildBank(*frame.card, *view);
    Paragraph(*frame.card, "Every level you win adds coins. Once the bank is full, buy it to take them all.",
              Top({0, -1020}, {kCardSize.x - 130, 140}), 42);
    BuildPurchaseButton(*frame.card, *view);

    const auto holder = frame.object->AddComponent<IAPCustomHolder>();
    holder->ProductKeyType = ProductKeyType::PiggyBank;
    // Valid only after BuildPurchaseButton, which puts the button and the price text into the
    // view.
    holder->purchaseButton = view->ClaimButton;
    holder->priceText = view->PriceText;

    const auto controller = frame.AddController<UIPiggyBankController>();
    Settings::ReadInto<PiggyBankOffer>(kSection, *controller);
    controller->MainMenuButton = BuildHomeTile(tiles, "Piggy", "icons/piggy", "Piggy");
    // The No ads tile is already in this column; this moves the piggy above it.
    controller->MainMenuButton->Object().SetAsFirstSibling();
    // The target for flying coins is the art inside the tile's button, found by the name
    // "Picture". Renaming or removing that child would leave nothing to dereference here.
    return *controller->MainMenuButton->MainButton->GetImage()->Object().Find("Picture");
}

}  // namespace Varnholt
