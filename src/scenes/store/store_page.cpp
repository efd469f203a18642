/*
 * Builds the store page: a scrolling list of offers below a header with the coin counter and the
 * close button. BuildRows sets the order of the offers. Packs and coin tiles both go through
 * BuildOffer, which ties a sheet to its product, its price button and the purchase module. A
 * product missing from IAPManager's list gets no sheet, and the callers then skip the rest of its
 * drawing. The UIStore that comes back refers to the parts that were built for it.
 */
#include "scenes/store/store_page.h"

#include <span>

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "payments/buttons/iap_button.h"
#include "payments/buttons/iap_rewards_holder.h"
#include "payments/purchases/iap_manager.h"
#include "scenes/economy/counters.h"
#include "scenes/economy/reward_offers.h"
#include "scenes/kit/controls.h"
#include "scenes/offers/coin_bundles.h"
#include "scenes/store/product_looks.h"

namespace Varnholt {
namespace {

using namespace kit;
using enum ProductKeyType;

constexpr int kSortingOrder = 600;  // above every popup that sends the player here, below the deposit screens
constexpr float kHeaderHeight = 210;
constexpr float kRowWidth = 980;
constexpr float kGap = 28;
constexpr float kRadius = 56;
// Three tiles and two gaps fill the row: (980 - 2 * 28) / 3 = 308 wide.
constexpr Vec2 kCoinTileSize{(kRowWidth - 2 * kGap) / 3, 450};
constexpr Vec2 kPackSize{kRowWidth, 380};
constexpr float kBannerHeight = 112;

constexpr ProductKeyType kCoinRows[][3] = {{GoldSmall, GoldMedium, GoldBig}, {GoldBig1, GoldExtraBg, GoldMega}};

struct Pack {
    ProductKeyType key;
    std::string_view note;
    Color banner;
};
constexpr Pack kStarterPack{StarterPack, "Once only", kGold};
constexpr Pack kPacks[] = {
    {PUPack, "For tight spots", Color::Hex(0x8FDCFF)},
    {MiniPack, "Play without waiting", Color::Hex(0xD9B8FF)},
    {Privilege, "More lives, for good", Color::Hex(0xFFB3C9)},
};

Ref<IAPButton> BuildPriceButton(SceneObject& parent, ProductKeyType key, const Place& place) {
    // The label starts empty and is handed to IAPButton below as its priceText.
    const ButtonParts parts = TextButton(parent, "Buy:" + EnumName(key), {}, place);
    GreyWhenSwitchedOff(parts);
    const auto button = parts.Object().AddComponent<IAPButton>();
    button->key = key;
    button->button = parts;
    button->backImage = parts.shape.face;
    button->priceText = parts.label;
    button->loadingObject = Picture(parts.shape.face->Object(), "icons/clock", Sized({64, 64}))->Object();
    return button;
}

// The offer is a cream sheet with its holder; nothing for a product that the list lacks.
Ref<IAPRewardsHolder> BuildOffer(SceneObject& parent, ProductKeyType key, Vec2 size, const Place& pricePlace) {
    const IAPItem* item = IAPManager::GetIAPItem(key);
    // The empty result has no sheet to draw on, so callers must test it before they use the
    // holder.
    if (!item || !item->RewardsSet()) return {};
    SceneObject& sheet = *Raised(parent, EnumName(key), Sized(size), kCard, kRadius, 14).root;
    const auto holder = sheet.AddComponent<IAPRewardsHolder>();
    holder->productKey = key;
    holder->rewardSet = item->RewardsSet();
    holder->purchaseButton = BuildPriceButton(sheet, key, pricePlace);
    // Subscribed last, when the holder has its key, rewards and button, so OnIAPManagerLoaded
    // finds them set.
    IAPManager::SubscribeOnPurchaseModuleInitted(&*holder, [holder] { holder->OnIAPManagerLoaded(); });
    return holder;
}

void BuildCoinTile(SceneObject& row, ProductKeyType key) {
    const auto holder = BuildOffer(row, key, kCoinTileSize, Bottom({0, 92}, {kCoinTileSize.x - 40, 116}));
    if (!holder) return;
    SceneObject& tile = holder->Object();
    // The ProductLook is a temporary, but its art views a literal, so the view stays valid after
    // this line.
    const std::string_view art = LookOf(key).art;
    Shape(tile, "Glow", Top({0, -122}, {200, 200}), kGold.WithAlpha(0.22f));
    // The single coin is drawn at 124, smaller than the glow of 200 behind it; the other pictures
    // match the glow's size.
    Picture(tile, art, Top({0, -122}, Vec2(art == "coin" ? 124 : 200)));
    Text(tile, CoinsOf(key), Top({0, -260}, {kCoinTileSize.x - 40, 72}), kHeadingSize, kInk);
}

void BuildCoinRow(SceneObject& list, std::span<const ProductKeyType> keys) {
    SceneObject& row = Row(list, "Coins", Sized({kRowWidth, kCoinTileSize.y}), kGap);
    row.AddComponent<GroupStoreElement>();
    for (const ProductKeyType key : keys) BuildCoinTile(row, key);
}

void BuildPack(SceneObject& list, const Pack& pack) {
    const auto holder = BuildOffer(list, pack.key, kPackSize, BottomRight({-156, 142}, {252, 124}));
    if (!holder) return;
    SceneObject& sheet = holder->Object();
    SceneObject& banner = Shape(sheet, "Banner", TopBand(kBannerHeight), pack.banner, kRadius)->Object();
    // Squares off the banner's lower corners: the strip is 112 / 2 = 56 high, the same as kRadius,
    // so only the top corners stay round.
    Shape(banner, "Foot", BottomBand(kBannerHeight / 2), pack.banner, 0);
    // The title and the note split the banner at its middle, 980 / 2 = 490, each with a margin of
    // 48 at its outer edge.
    Text(banner, LookOf(pack.key).title, Fill(48, 0, kRowWidth / 2, 0), kHeadingSize, kInk)
        ->SetAlignment(TextAlignment::Left);
    Text(banner, pack.note, Fill(kRowWidth / 2, 0, 48, 0), kCaptionSize, kInk.WithAlpha(0.75f))
        ->SetAlignment(TextAlignment::Right);

    // The right inset of 290 keeps the rewards clear of the price button, which is 252 wide and
    // sits at the bottom right.
    SceneObject& rewards = BuildRewardViews(*holder, sheet, Fill(20, kBannerHeight, 290, 14));
    // Negative spacing lets neighbouring reward views overlap by 6.
    rewards.GetComponent<HorizontalLayoutGroup>()->SetSpacing(-6);
}

void BuildHeading(SceneObject& list, std::string_view text) {
    SceneObject& row = Node(list, "Heading", Sized({kRowWidth, 76}));
    Text(row, text, Center({0, -4}, {300, 76}), kHeadingSize);
    // Centred 320 to either side and 300 wide, each rule runs from 170 to 470. That leaves 20
    // beside the text box, which ends at 150, and 20 before the row's edge at 490.
    for (const float side : {-1.f, 1.f}) Shape(row, "Rule", Center({side * 320, -6}, {300, 6}), kLilac);
}

void BuildRows(SceneObject& list) {
    BuildPack(list, kStarterPack);
    BuildHeading(list, "Coins");
    for (const auto& keys : kCoinRows) BuildCoinRow(list, keys);
    BuildHeading(list, "Packs");
    for (const Pack& pack : kPacks) BuildPack(list, pack);
    BuildHeading(list, "For coins");
    BuildCoinBundles(list, kCoinTileSize, kGap);
}

void BuildList(UIStore& page, SceneObject& frame) {
    page.content = ScrollList(frame, "List", Fill(0, kHeaderHeight, 0, 0), kGap)->content;
    page.content->GetComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::Unconstrained);  // the page sizes it
    page.layout = page.content->GetComponent<VerticalLayoutGroup>();
    page.layout->SetAlignment(TextAlignment::Top);
    BuildRows(*page.content);
}

void BuildHeader(UIStore& page, SceneObject& frame) {
    constexpr float kAboveScreen = 200;  // the band goes on through a device's unsafe strip
    SceneObject& header = Node(frame, "Header", TopBand(kHeaderHeight));
    // The negative top inset stretches the band 200 beyond the header's upper edge.
    Shape(header, "Band", Fill(0, -kAboveScreen, 0, 0), kSkyBottom, 0);
    page.coinsUI = BuildCoinCounter(header);
    Text(header, "Store", Top({0, -108}, {380, 110}), kTitleSize);
    page.closeButton = RoundButton(header, "Close", "icons/close", TopRight({-108, -108}, {108, 108}));
}

}  // namespace

Ref<UIStore> BuildStorePage(SceneObject& canvas, EnumUtilsContainer::Scenes scene) {
    // Lives until the return, so the whole page is built within the scope.
    const BuildScope scope;
    const auto page = Page<UIStore>(canvas, "UIStore", kSortingOrder);
    page->CurrentScene = scene;
    Backdrop(page->Object());
    SceneObject& frame = Node(page->Object(), "Safe Area");
    page->safeAreaTransform = frame;
    BuildList(*page, frame);
    BuildHeader(*page, frame);
    return page;
}

}  // namespace Varnholt
