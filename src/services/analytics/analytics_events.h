// The kinds of analytics event and the records that they carry.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "economy/currency/currency_type.h"
#include "services/ads/ad_provider.h"

namespace Varnholt::Framework::Core {

class IAPItem;

enum class AnalyticsEventType {
    LevelStatus = 0,
    LevelComplete = 1,
    LevelFailed = 2,
    LevelReplay = 3,
    CurrencySource = 10,
    CurrencySink = 11,
    IAPClicked = 20,
    IAPPurchased = 21,
    IAPFailed = 22,
    IAPFirstPurchase = 23,
    AdFreePeriodExpired = 25,
    RVClicked = 26,
    InterstitialDisplayed = 27,
    RVShow = 28,
    RVComplete = 29,
    RVFailed = 30,
};
BOOST_DESCRIBE_ENUM(AnalyticsEventType, LevelStatus, LevelComplete, LevelFailed, LevelReplay, CurrencySource,
                    CurrencySink, IAPClicked, IAPPurchased, IAPFailed, IAPFirstPurchase, AdFreePeriodExpired, RVClicked,
                    InterstitialDisplayed, RVShow, RVComplete, RVFailed)

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    ValidationFailure,
    StoreNotConnected,
    PurchaseMissing,
    Unknown,
};
BOOST_DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                    SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, ValidationFailure,
                    StoreNotConnected, PurchaseMissing, Unknown)

// A value of any type, or none. Texts and the values of described enumerations are held as std::string.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(const char* text) : value(std::string(text)) {}
    template <DescribedEnum E>
    AnalyticsValue(E enumerator) : value(EnumName(enumerator)) {}
    template <class T>
    AnalyticsValue(const std::optional<T>& optional) {
        if (optional) *this = *optional;
    }
    template <class T>
    AnalyticsValue(T other) : value(std::move(other)) {}

    bool IsNull() const { return !value.has_value(); }
    const std::type_info& Type() const { return value.type(); }
    // Null when the value is of another type.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&value);
    }

private:
    std::any value;
};

// In the order they are to be sent.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;
using CurrencyDeltas = std::map<CurrencyType, int>;

struct IAnalyticsEventData {
    virtual ~IAnalyticsEventData() = default;
};

struct AnalyticsLevelData final : IAnalyticsEventData {
    std::string Status;  // the event's name: "level_complete"
    AnalyticsFields LevelDelta;
};

struct AnalyticsCurrencyData final : IAnalyticsEventData {
    std::string Source;
    CurrencyDeltas CurrenciesDelta;
};

struct AnalyticsIAPData final : IAnalyticsEventData {
    const IAPItem* Item = nullptr;  // products last as long as the application
    std::string Source;
    std::string Receipt;
    float LocalizedPrice = 0;
    std::string StoreSpecificId;
    std::string IsoCurrencyCode;
};

struct AnalyticsIAPFailData final : IAnalyticsEventData {
    const IAPItem* Item = nullptr;
    std::string Source;
    PurchaseFailureReason FailureReason = PurchaseFailureReason::PurchasingUnavailable;
};

struct AnalyticsRVData final : IAnalyticsEventData {
    std::string Source;  // the placement
    AdProvider AdProv = AdProvider::Disable;
};

struct AnalyticsIntData final : IAnalyticsEventData {
    std::string Source;  // the placement
};

// A designer's list of event names.
struct AnalyticsEventList {
    std::vector<std::string> eventNames;
};
BOOST_DESCRIBE_STRUCT(AnalyticsEventList, (), (eventNames))

}  // namespace Varnholt::Framework::Core
