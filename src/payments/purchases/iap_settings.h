// The product list: the settings' section "products".
#pragma once

#include <vector>

#include "economy/rewards/rewards_set.h"
#include "payments/purchases/iap_item.h"

namespace Varnholt::Framework::Core {

enum class FakeStoreMode { Default = 0, StandardUser = 1, DeveloperUser = 2 };
BOOST_DESCRIBE_ENUM(FakeStoreMode, Default, StandardUser, DeveloperUser)

class IAPSettings {
public:
    bool useFakeStore = false;  // leave the device's store out, and answer from this list
    Core::FakeStoreMode fakeStoreMode = Core::FakeStoreMode::Default;
    std::vector<IAPItem> storeItems;

    bool UseFakeStore() const { return useFakeStore; }
    Core::FakeStoreMode FakeStoreMode() const { return fakeStoreMode; }
    std::vector<IAPItem>& StoreItems() { return storeItems; }
};
BOOST_DESCRIBE_STRUCT(IAPSettings, (), (useFakeStore, fakeStoreMode, storeItems))

}  // namespace Varnholt::Framework::Core
