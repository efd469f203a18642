// The remote section that changes prices, by store id: {"price": [{"mirefell.gold_small": 2.99}]}.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/remote_config/remote_config_data.h"

namespace engine {
class Json;
class JsonReader;
}  // namespace engine

namespace Varnholt::Framework::Core {

struct IAPRemoteConfigData final : RemoteConfigData {
    struct IAP {
        std::string id;
        float price = 0;  // US dollars
    };

    struct IAPContainerConverter {
        static Json Write(const IAPRemoteConfigData& section);
        // Only the first member of each object in the list counts.
        static void Read(const JsonReader& in, IAPRemoteConfigData& section);
    };

    std::vector<IAP> entries{{"com.product.test.id", 1.99f}};

    std::string_view Key() const override { return "iaps"; }
    bool PrettyPrint() const override { return true; }

    // The first entry of exactly that id, or null.
    const IAP* GetOverride(std::string_view iapID) const;
    std::vector<std::map<std::string, float>> SerializedList() const;
};

Json WriteJson(const IAPRemoteConfigData& section);
void ReadJson(const JsonReader& in, IAPRemoteConfigData& section);

}  // namespace Varnholt::Framework::Core
