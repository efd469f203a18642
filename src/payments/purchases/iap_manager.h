// The purchase facade. It holds the product list, sends every purchase to the deposit screen, and grants the product
// when the deposit module reports it paid.
#pragma once

#include <functional>
#include <optional>

#include "core/save/save_object.h"
#include "engine/base/event.h"
#include "payments/purchases/product_data.h"
#include "presentation/values/callbacks.h"

namespace NetWork {
struct Commodity;
}

namespace Varnholt::Framework {
class RewardsSet;
}

namespace Varnholt::Framework::Core {

class IAPItem;
class MonetizationSettings;
enum class PurchaseFailureReason;

class IAPManager {
public:
    struct Save final : ISaveObject {
        bool FirstPurchase = false;
    };

    static constexpr std::string_view kPendingText = "payment pending: it arrives once confirmed";
    // Where the disk refuses the save that holds a grant. It is written once there is room, while the game runs.
    static constexpr std::string_view kUnsavedGrantText =
        "Your purchase has arrived, but it can't be saved on this device yet. Free some space before you quit the "
        "game.";

    using ProductCallback = StaticEvent<ProductKeyType>;
    using ProductFailCallback = StaticEvent<ProductKeyType, PurchaseFailureReason>;

    static inline StaticEvent<> Initialized;
    static inline ProductCallback PurchaseCompleted;  // after the grant
    static inline ProductFailCallback PurchaseFailed;
    // Whenever what is on sale may have changed: an order opened, found pending, settled or dropped, or a grant.
    static inline StaticEvent<> SaleChanged;

    // Loads the products. The facade is ready later, once the store connection has answered.
    static void Init(const MonetizationSettings* monetizationSettings);
    static bool IsInitialized();
    // Calls back at once when the facade is ready; otherwise when it becomes so, if the owner is still there.
    static void SubscribeOnPurchaseModuleInitted(const Tracked* owner, SimpleCallback callback);
    static void UnloadStatic();

    // Null when the list has no such product, as before Init.
    static IAPItem* GetIAPItem(ProductKeyType productKeyType);
    static IAPItem* GetIAPItem(std::string_view productID);

    // Both open the deposit screen, unless the product is not on sale.
    static void BuyProduct(ProductKeyType productKeyType) { CustomBuyProduct(productKeyType); }
    static void CustomBuyProduct(ProductKeyType productKeyType);
    // The coins of the set's first currency reward.
    static int GetGoldRewardCount(const RewardsSet* rewardsSet);

    // A default record until the facade is ready; after that, empty for a product that the store doesn't know.
    static std::optional<ProductData> GetProductData(ProductKeyType productKeyType);
    static std::string GetProductLocalPriceString(ProductKeyType productKeyType);
    static bool IsSubscribed(ProductKeyType productKeyType);
    static bool IsPurchased(ProductKeyType productKeyType);
    static bool IsPayableUser();
    // An order for it that a server has called pending is open.
    static bool IsPaymentPending(ProductKeyType productKeyType);
    // A second sale of it would wrong the player: it is owned once bought, or its order pays what it was quoted.
    // Before such a product is paid for again, its earlier open orders are asked about.
    static bool IsOnceOnly(ProductKeyType productKeyType);
    // Not sold until its pending payment is settled, since paying twice would be paying for nothing. A coin pack
    // paid for twice grants twice, so it is sold as usual.
    static bool IsHeldBack(ProductKeyType productKeyType);
    // A product that is had once, and is had now, however it was granted.
    static bool IsOwned(ProductKeyType productKeyType);
    // In the list, not owned, and not held back.
    static bool IsOnSale(ProductKeyType productKeyType);

    // For a product whose worth may change before its order is paid, as the piggy bank's coins do. `quote` says what
    // an order opened now pays, and is kept with the order; `payOut` is called at the grant with what the order was
    // quoted: nothing for a grant by the store, or for an order kept by a build that took no quotes. Such a product
    // is once-only.
    struct Quoted {
        std::function<int()> quote;
        std::function<void(std::optional<int> quoted)> payOut;
    };
    static void SetQuoted(ProductKeyType productKeyType, Quoted quoted);
    static void ClearQuoted(ProductKeyType productKeyType);
    static void RestorePurchases();

    // From the deposit module.
    // With what its order was quoted, which goes to the product's payer.
    static void OnChargeSuccess(const NetWork::Commodity& commodity, std::optional<int> quoted = std::nullopt);
    static void OnChargeFailed(const NetWork::Commodity& commodity);
    static void OnChargePending(const NetWork::Commodity& commodity);

    // From the store connection.
    static void OnModuleInitialized();
    static void OnPurchaseCompleted(IAPItem& item);
    static void OnPurchaseFailed(ProductKeyType productKeyType, PurchaseFailureReason failureReason);
};
BOOST_DESCRIBE_STRUCT(IAPManager::Save, (), (FirstPurchase))

}  // namespace Varnholt::Framework::Core
