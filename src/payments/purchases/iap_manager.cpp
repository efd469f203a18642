/*
 * Keeps the purchase state of the running game in one static record and decides from it what may
 * be sold. CustomBuyProduct checks a product and opens the deposit screen. A paid order comes back
 * through OnChargeSuccess and a purchase restored from the store through OnPurchaseCompleted, and
 * both end in Grant. Init has to load the products before it starts the store connection or
 * resumes old orders, since both look products up in the list.
 */
#include "payments/purchases/iap_manager.h"

#include <map>

#include "core/remote_config/remote_config_controller.h"
#include "core/save/save_controller.h"
#include "economy/currency/currency_reward.h"
#include "engine/base/log.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/order_terms.h"
#include "payments/deposit/payment_orders.h"
#include "payments/deposit/pending_payments.h"
#include "payments/module/function_define.h"
#include "payments/purchases/iap_settings.h"
#include "payments/purchases/store_connection.h"
#include "services/analytics/analytics_controller.h"
#include "services/monetization/monetization.h"
#include "services/toast/toast_message.h"

namespace Varnholt::Framework::Core {
namespace {

struct State {
    // Growing, sorting or replacing that vector after LoadProducts would leave these pointers
    // dangling.
    std::map<ProductKeyType, IAPItem*> productsTypeToProductLink;  // into the settings' list
    // Set when the store connection's first fetch is answered, not at the end of Init.
    bool isInitialized = false;
    std::unique_ptr<StoreConnection> connection;
    std::shared_ptr<IAPSettings> settings;
    Ref<IAPManager::Save> save;
    // Independent of the product list, so a screen may register its product before Init has run.
    std::map<ProductKeyType, IAPManager::Quoted> quoted;
};
Static<State> state;

// The flag is raised from the connection's own first fetch, so a caller that gets true here can
// use state->connection without a null check.
bool IsReady() {
    return Monetization::IsActive() && state->isInitialized;
}

void WarnNotFound(ProductKeyType key) {
    Log::Warning(
        "[IAP Manager]: Product of type '{0}' was not found in Monetization Settings. Please ensure it is added to the "
        "products list.",
        EnumName(key));
}

void LoadProducts() {
    state->productsTypeToProductLink.clear();
    const auto prices = RemoteConfigController::TryGetConfig<IAPRemoteConfigData>("iaps");
    for (IAPItem& item : state->settings->StoreItems()) {
        item.Init();
        // The override is looked up by store id and has to be in place before the connection
        // starts, because the connection sends each item's charged amount to the store.
        if (prices) item.OverrideDefaultPrice(prices->GetOverride(item.ID()));
        // emplace keeps the first item of a key. A later duplicate stays in the settings' list,
        // but lookups by key don't reach it.
        if (!state->productsTypeToProductLink.emplace(item.ProductKeyType(), &item).second) {
            Log::Error("[IAP Manager]: Product with the type {0} has duplicates in the list!",
                       EnumName(item.ProductKeyType()));
        }
    }
}

const IAPManager::Quoted* QuotedOf(ProductKeyType key) {
    const auto found = state->quoted.find(key);
    return found == state->quoted.end() ? nullptr : &found->second;
}

// The money is gone by now, so the grant is written to disk even if one of its listeners fails. What the order was
// quoted goes to the one who pays it out, before the product's screens hear of the grant.
void Grant(IAPItem& item, std::optional<int> quoted = std::nullopt) {
    // The count goes up first, so that the payer and the listeners below already find a
    // non-consumable owned.
    Guarded([&] { item.OnProductPurchased(); });
    if (const IAPManager::Quoted* product = QuotedOf(item.ProductKeyType()); product && product->payOut) {
        Guarded([&] { product->payOut(quoted); });
    }
    Guarded([&] { IAPManager::PurchaseCompleted(item.ProductKeyType()); });
    // Saving comes after the payer and the listeners, so that whatever they add to the save
    // objects is part of the same write.
    if (SaveController::IsSaveLoaded() && !SaveController::SaveAndWait()) {
        if (const auto toasts = ToastMessage::Instance()) toasts->Show(IAPManager::kUnsavedGrantText);
    }
    Guarded([] { IAPManager::SaleChanged(); });
}

void OnOrdersChanged() {
    IAPManager::SaleChanged();
}

// Commodity ids are the numbers of ProductKeyType. Empty means that the order carries no quote,
// which is the case for a product without a registration or without a quote function.
std::optional<int> QuoteOf(int commodityId) {
    const IAPManager::Quoted* product = QuotedOf(static_cast<ProductKeyType>(commodityId));
    if (!product || !product->quote) return std::nullopt;
    return product->quote();
}

bool HasPayer(int commodityId) {
    const IAPManager::Quoted* product = QuotedOf(static_cast<ProductKeyType>(commodityId));
    return product && product->payOut;
}

bool IsOnceOnlyCommodity(int commodityId) {
    return IAPManager::IsOnceOnly(static_cast<ProductKeyType>(commodityId));
}

void UnbindDepositEvents() {
    if (!FunctionDefine::Instance) return;
    FunctionDefine::Instance->chargeSuccessCallBackParams1.Remove(&IAPManager::OnChargeSuccess);
    FunctionDefine::Instance->chargeFailCallBackParams1.Remove(&IAPManager::OnChargeFailed);
    FunctionDefine::Instance->chargePendingCallBackParams1.Remove(&IAPManager::OnChargePending);
}

void BindDepositEvents() {
    if (!FunctionDefine::Instance) return;
    // Removing first keeps a repeated Init from adding the handlers twice; a doubled
    // OnChargeSuccess would grant one payment two times.
    UnbindDepositEvents();
    FunctionDefine::Instance->chargeSuccessCallBackParams1.Add(&IAPManager::OnChargeSuccess);
    FunctionDefine::Instance->chargeFailCallBackParams1.Add(&IAPManager::OnChargeFailed);
    FunctionDefine::Instance->chargePendingCallBackParams1.Add(&IAPManager::OnChargePending);
}

}  // namespace

void IAPManager::Init(const MonetizationSettings* monetizationSettings) {
    // These bindings are renewed on each call, even one that stops at a check below.
    BindDepositEvents();
    OrderTerms::Set(&IsOnceOnlyCommodity, &QuoteOf, &HasPayer);
    PaymentOrders::Changed.Remove(&OnOrdersChanged);
    PaymentOrders::Changed.Add(&OnOrdersChanged);
    if (state->isInitialized) return Log::Error("[IAP Manager]: Module is already initialized!");
    if (!monetizationSettings || !monetizationSettings->iapSettings) {
        return Log::Error("[IAP Manager]: IAPSettings is null!");
    }
    state->settings = monetizationSettings->iapSettings;
    state->save = SaveController::GetSaveObject<Save>("iapGlobalSave");
    // Needs the settings and must precede the connection's Init, which reads the items and their
    // prices. The save object is set before as well, since OnPurchaseCompleted reads it without a
    // check.
    LoadProducts();
    state->connection = std::make_unique<StoreConnection>();
    state->connection->Init(state->settings);
    // Orders left open by an earlier run can be granted from now on.
    if (PendingPayments::Instance) PendingPayments::Instance->Resume();
    Guarded([] { SaleChanged(); });  // a button made before the list was loaded sold nothing
}

bool IAPManager::IsInitialized() {
    return state->isInitialized;
}

void IAPManager::SubscribeOnPurchaseModuleInitted(const Tracked* owner, SimpleCallback callback) {
    if (!callback) return;
    // A late subscriber is called directly and unguarded, so a failure in its callback reaches the
    // caller.
    if (state->isInitialized) return callback();
    const auto guarded = [callback] { Guarded(callback); };  // one that fails doesn't hold up the others
    if (owner) {
        Initialized.Add(owner, guarded);
    } else {
        // Without an owner the subscription lasts until UnloadStatic clears the event.
        Initialized.Add(guarded);
    }
}

// Undoes Init and drops the listeners of the facade's events. Only the save object is carried over
// into the fresh state, so IsPayableUser keeps its answer. Registrations made with SetQuoted are
// lost and have to be made again.
void IAPManager::UnloadStatic() {
    UnbindDepositEvents();
    OrderTerms::Set({}, {}, {});
    PaymentOrders::Changed.Remove(&OnOrdersChanged);
    *state = State{.save = state->save};
    Initialized.Clear();
    PurchaseCompleted.Clear();
    PurchaseFailed.Clear();
    SaleChanged.Clear();
}

IAPItem* IAPManager::GetIAPItem(ProductKeyType productKeyType) {
    const auto found = state->productsTypeToProductLink.find(productKeyType);
    return found == state->productsTypeToProductLink.end() ? nullptr : found->second;
}

IAPItem* IAPManager::GetIAPItem(std::string_view productID) {
    if (productID.empty() || !state->settings) return nullptr;
    for (IAPItem& item : state->settings->StoreItems()) {
        // The second test leaves out duplicates. If two items share the key GoldSmall, the id of
        // the second matches here, but the key leads to the first item, so the search goes on and
        // ends in null.
        if (item.ID() == productID && GetIAPItem(item.ProductKeyType()) == &item) return &item;
    }
    return nullptr;
}

void IAPManager::CustomBuyProduct(ProductKeyType productKeyType) {
    const IAPItem* item = GetIAPItem(productKeyType);
    if (!item) return WarnNotFound(productKeyType);
    if (IsOwned(productKeyType)) {
        return Log::Warning("[IAP Manager]: {0} is owned already, and is not sold again", EnumName(productKeyType));
    }
    if (IsHeldBack(productKeyType)) {
        return Log::Warning("[IAP Manager]: A payment for {0} is pending, and it is not sold again until it is settled",
                            EnumName(productKeyType));
    }

    // Zero for a product that has no rewards set or no currency reward.
    const int gold = GetGoldRewardCount(item->RewardsSet().get());
    // The id is the key's number, 2 for GoldSmall. OnChargeSuccess and the order terms cast
    // commodity ids back to keys in the same way, so the two numberings must stay equal.
    DepositInfoUI::Instance->Show({.id = static_cast<int>(productKeyType),
                                   .amount = item->ChargedAmount(),
                                   .extra_items = {{"2", gold}},
                                   .posision = gold,
                                   .productId = item->ID()});
}

void IAPManager::OnChargeSuccess(const NetWork::Commodity& commodity, std::optional<int> quoted) {
    Log::Info("OnChargeSuccess commodity id : {}", commodity.id);
    // A commodity id that matches no listed product grants nothing.
    if (IAPItem* item = GetIAPItem(static_cast<ProductKeyType>(commodity.id))) Grant(*item, quoted);
}

void IAPManager::OnChargeFailed(const NetWork::Commodity& commodity) {
    Log::Info("OnChargeFailed commodity id : {}", commodity.id);
    if (const auto toast = ToastMessage::Instance()) toast->Show("charge failed!");
}

void IAPManager::OnChargePending(const NetWork::Commodity& commodity) {
    Log::Info("OnChargePending commodity id : {}", commodity.id);
    if (const auto toast = ToastMessage::Instance()) toast->Show(kPendingText);
}

int IAPManager::GetGoldRewardCount(const RewardsSet* rewardsSet) {
    if (!rewardsSet) return 0;
    for (const auto& entry : rewardsSet->Rewards()) {
        const Core::Reward* reward = entry.get();
        // Only the exact type counts, which also makes the static_cast valid; a class derived from
        // CurrencyReward is passed over. The first match ends the search, so the coins of a second
        // currency reward are not added.
        if (reward && typeid(*reward) == typeid(CurrencyReward)) {
            return static_cast<const CurrencyReward*>(reward)->GetAmount(CurrencyType::Coins);
        }
    }
    return 0;
}

std::optional<ProductData> IAPManager::GetProductData(ProductKeyType productKeyType) {
    if (!IsReady()) return ProductData();
    std::optional<ProductData> product = state->connection->GetProductData(productKeyType);
    if (!product) WarnNotFound(productKeyType);
    return product;
}

std::string IAPManager::GetProductLocalPriceString(ProductKeyType productKeyType) {
    // Until the facade is ready, the default record is formatted, which gives "USD 0.00".
    if (const auto product = GetProductData(productKeyType)) return product->GetLocalPrice();
    WarnNotFound(productKeyType);
    return {};
}

bool IAPManager::IsSubscribed(ProductKeyType productKeyType) {
    return IsReady() && state->connection->IsSubscribed(productKeyType);
}

bool IAPManager::IsPurchased(ProductKeyType productKeyType) {
    const IAPItem* item = GetIAPItem(productKeyType);
    // No IsReady check is needed, since items are listed only once Init has run, and Init creates
    // the connection right after loading them. A saved purchase therefore counts even before the
    // store has answered.
    return item && state->connection->IsPurchased(item->ID());
}

bool IAPManager::IsPayableUser() {
    return state->save && state->save->FirstPurchase;
}

bool IAPManager::IsPaymentPending(ProductKeyType productKeyType) {
    return PaymentOrders::IsPendingFor(static_cast<int>(productKeyType));
}

bool IAPManager::IsOnceOnly(ProductKeyType productKeyType) {
    const IAPItem* item = GetIAPItem(productKeyType);
    // A registration is enough, whatever the product type. If PiggyBank is listed as a consumable,
    // it is once-only from SetQuoted until ClearQuoted.
    return item && (item->ProductType() == ProductType::NonConsumable || QuotedOf(productKeyType));
}

bool IAPManager::IsHeldBack(ProductKeyType productKeyType) {
    return IsOnceOnly(productKeyType) && IsPaymentPending(productKeyType);
}

bool IAPManager::IsOwned(ProductKeyType productKeyType) {
    const IAPItem* item = GetIAPItem(productKeyType);
    // Subscriptions are not owned in this sense, even while the store reports them as active, so
    // ownership doesn't take them off sale.
    return item && item->ProductType() == ProductType::NonConsumable && IsPurchased(productKeyType);
}

bool IAPManager::IsOnSale(ProductKeyType productKeyType) {
    return GetIAPItem(productKeyType) && !IsOwned(productKeyType) && !IsHeldBack(productKeyType);
}

void IAPManager::SetQuoted(ProductKeyType productKeyType, Quoted quoted) {
    // Replaces an earlier registration of the same product. Listeners are told because the product
    // is now once-only, and a pending order may hold it back from this moment.
    state->quoted[productKeyType] = std::move(quoted);
    Guarded([] { SaleChanged(); });
}

void IAPManager::ClearQuoted(ProductKeyType productKeyType) {
    // Clearing a product that was not registered stays silent.
    if (state->quoted.erase(productKeyType) > 0) Guarded([] { SaleChanged(); });
}

void IAPManager::RestorePurchases() {
    if (IsReady()) state->connection->RestorePurchases();
}

void IAPManager::OnModuleInitialized() {
    // Raised before the event, so that listeners can already ask for prices, and one that
    // subscribes during the event is called at once.
    state->isInitialized = true;
    Guarded([] { Initialized(); });
    if (Monetization::VerboseLogging()) Log::Info("[IAPManager]: Module is initialized!");
}

void IAPManager::OnPurchaseCompleted(IAPItem& item) {
    if (!state->save->FirstPurchase) {
        AnalyticsController::TrackEvent(AnalyticsEventType::IAPFirstPurchase);
        // Set before Grant, because Grant writes the save to disk and the flag should be in that
        // write. It also keeps the analytics event to the first such purchase.
        state->save->FirstPurchase = true;
    }
    Grant(item);
}

void IAPManager::OnPurchaseFailed(ProductKeyType productKeyType, PurchaseFailureReason failureReason) {
    PurchaseFailed(productKeyType, failureReason);
}

}  // namespace Varnholt::Framework::Core
