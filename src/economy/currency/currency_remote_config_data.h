// The remote section that sets what a new player starts with: {"defaultCount": [{"Coins": 250}]}.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/remote_config/remote_config_data.h"
#include "economy/currency/currency_type.h"

namespace engine {
class Json;
class JsonReader;
}  // namespace engine

namespace Varnholt::Framework {

struct CurrencyRemoteConfigData final : RemoteConfigData {
    struct Currency {
        std::string name;
        int defaultCount = 0;
    };

    std::vector<Currency> array{{"Coins", 0}};

    std::string_view Key() const override { return "currencies"; }
    bool PrettyPrint() const override { return true; }

    // The first entry of exactly that name, or null.
    const Currency* GetCurrencyOverride(CurrencyType currencyType) const;
    std::vector<std::map<std::string, int>> SerializedList() const;
};

Json WriteJson(const CurrencyRemoteConfigData& section);
void ReadJson(const JsonReader& in, CurrencyRemoteConfigData& section);

}  // namespace Varnholt::Framework
