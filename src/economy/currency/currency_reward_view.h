// Shows the amounts of a currency reward on an offer, and sends a cloud of icons to the counter once it is granted.
#pragma once

#include <string>
#include <vector>

#include "economy/currency/currency_type.h"
#include "economy/rewards/reward_view.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace Varnholt::Framework {

class CurrencyRewardView final : public RewardView {
public:
    struct CurrencyData {
        CurrencyType currencyType = CurrencyType::Coins;
        Ref<Image> currencyImage;
        Ref<Label> amountText;
        std::string textFormating = "x{0}";
        bool formatTheNumber = false;
    };

    std::vector<CurrencyData> currencies;
    bool spawnCurrencyCloud = false;
    CurrencyType currencyCloudType = CurrencyType::Coins;
    int cloudElementsAmount = 10;
    Ref<SceneObject> currencyCloudSpawnPoint;
    Ref<SceneObject> currencyCloudTargetPoint;

    CurrencyRewardView() = default;
    CurrencyRewardView(std::vector<CurrencyData> currencies, bool spawnCurrencyCloud, CurrencyType currencyCloudType,
                       int cloudElementsAmount, Ref<SceneObject> currencyCloudSpawnPoint,
                       Ref<SceneObject> currencyCloudTargetPoint);

    void OnInitialized() override;
    void OnPurchased() override;
    void Fill(const Core::Reward* source) override;
};

}  // namespace Varnholt::Framework
