// A description of bundles that are sold for money. It is data only: the store reads the product list instead.
#pragma once

#include "economy/claim/reward_item.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "payments/purchases/product_key_type.h"

namespace Varnholt::Framework {

struct BundleData {
    std::string BundleName;
    Sprite BundleSprite;
    Core::ProductKeyType ProductKeyType = Core::ProductKeyType::NoAds;
    engine::Template<> Template;
    RewardItem CoinReward;
    std::vector<RewardItem> PowerupReward;
};
BOOST_DESCRIBE_STRUCT(BundleData, (), (BundleName, BundleSprite, ProductKeyType, CoinReward, PowerupReward))

struct ShopBundlesAsset {
    std::vector<BundleData> BundlesData;
};
BOOST_DESCRIBE_STRUCT(ShopBundlesAsset, (), (BundlesData))

class ShopGenerater final : public Component {
public:
    ShopBundlesAsset ShopBundles;
};

}  // namespace Varnholt::Framework
