/*
 * Builds the store's block of bundles sold for coins. The entries come from the "bundles"
 * settings; the block is sized for them in advance, and a DailyBundleGenerater gets the data, the
 * tile template and the grid as the place for its tiles.
 */
#include "scenes/offers/coin_bundles.h"

#include "economy/bundles/daily_bundles.h"
#include "engine/app/settings.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kColumns = 3;

Ref<DailyBundleUIController> BuildTile(SceneObject& grid, Vec2 size, const std::string& id) {
    SceneObject& tile = *Raised(grid, id, Sized(size), kCard, 56, 14).root;
    const auto row = tile.AddComponent<DailyBundleUIController>();
    Shape(tile, "Glow", Top({0, -122}, {200, 200}), kLilac.WithAlpha(0.18f));
    row->Icon = Picture(tile, {}, Top({0, -122}, {150, 150}));
    row->Quantity = Text(tile, {}, Top({0, -260}, {size.x - 40, 72}), kHeadingSize, kInk);

    const ButtonParts price = PictureButton(tile, "Bundle:" + id, "coin", {}, Bottom({0, 92}, {size.x - 40, 116}));
    row->PurchaseButton = price;
    row->CoinImage = price.icon;
    row->Price = price.label;
    return row;
}

}  // namespace

void BuildCoinBundles(SceneObject& list, Vec2 tileSize, float gap) {
    auto bundles = Settings::Read<DailyBundleAsset>("bundles");
    // The rows are made in the order of the entries.
    bundles.UITemplate = [tileSize, entries = bundles.DailyBundleData](SceneObject* grid) {
        return BuildTile(*grid, tileSize, entries.at(grid->ChildCount()).ID);
    };

    // Rounds up: 6 entries give 8 / 3 = 2 lines, 7 give 9 / 3 = 3.
    const auto lines = (bundles.DailyBundleData.size() + kColumns - 1) / kColumns;
    // Each tile brings a gap and the last one's is taken off again: tiles 200 wide with a gap of
    // 20 make 3 * 220 - 20 = 640. The cell size and spacing below must use the same values, or the
    // tiles will not fit the area.
    SceneObject& area = Node(list, "Bundles", Sized(Vec2(kColumns, lines) * (tileSize + gap) - gap));
    const auto grid = area.AddComponent<GridLayoutGroup>();
    grid->SetCellSize(tileSize);
    grid->SetSpacing(Vec2(gap));

    const auto generator = area.AddComponent<DailyBundleGenerater>();
    generator->DailyBundle = std::move(bundles);
    generator->Content = area;
}

}  // namespace Varnholt
