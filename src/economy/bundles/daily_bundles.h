// Small offers that are bought with coins, as often as the player likes: their list, and the rows that show it.
#pragma once

#include "economy/claim/reward_item.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class DailyBundleGenerater;
class DailyBundleUIController;

struct DailyBundleData {
    std::string ID;
    RewardItem Reward;
    int Price = 0;  // coins
};
BOOST_DESCRIBE_STRUCT(DailyBundleData, (), (ID, Reward, Price))

struct DailyBundleAsset {
    Sprite CoinIcon;
    Template<DailyBundleUIController> UITemplate;
    std::vector<Framework::DailyBundleData> DailyBundleData;
};
BOOST_DESCRIBE_STRUCT(DailyBundleAsset, (), (CoinIcon, DailyBundleData))

// One row.
class DailyBundleUIController final : public Component {
public:
    Ref<Image> CoinImage;
    Ref<Image> Icon;
    Ref<Label> Price;
    Ref<Label> Quantity;
    Ref<Button> PurchaseButton;  // optional

    void SetData(const DailyBundleData& entry, const Sprite& coinSprite, DailyBundleGenerater& generator);
    void OnPurchaseClicked();

private:
    Ref<DailyBundleGenerater> dailyBundleGenerater;
    DailyBundleData BundleData;
};

// Makes the rows as it starts, and sells what they show.
class DailyBundleGenerater final : public Component {
public:
    std::optional<DailyBundleAsset> DailyBundle;
    Ref<SceneObject> Content;  // the parent of the rows

    void GenerateBundle();
    void Purchase(const DailyBundleData& entry);

private:
    void OnStart() override;
};

}  // namespace Varnholt::Framework
