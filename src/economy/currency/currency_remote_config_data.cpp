/*
 * Converts the starting amounts between JSON and a flat list, and finds the entry for a currency.
 * In JSON each entry is an object of its own, with the currency's name as the member name.
 */
#include "economy/currency/currency_remote_config_data.h"

#include <algorithm>

#include "engine/serial/json.h"

namespace Varnholt::Framework {
namespace {

constexpr std::string_view kListName = "defaultCount";

}  // namespace

const CurrencyRemoteConfigData::Currency* CurrencyRemoteConfigData::GetCurrencyOverride(
    CurrencyType currencyType) const {
    // The pointer returned leads into array and holds only until that list changes.
    const auto found = std::ranges::find(array, EnumName(currencyType), &Currency::name);
    return found == array.end() ? nullptr : &*found;
}

std::vector<std::map<std::string, int>> CurrencyRemoteConfigData::SerializedList() const {
    std::vector<std::map<std::string, int>> list;
    for (const Currency& entry : array) list.push_back({{entry.name, entry.defaultCount}});
    return list;
}

Json WriteJson(const CurrencyRemoteConfigData& section) {
    return Json::Object().Set(kListName, ToJsonValue(section.SerializedList()));
}

void ReadJson(const JsonReader& in, CurrencyRemoteConfigData& section) {
    in.ExpectObject();
    // The list starts with a default Coins entry, which would otherwise come first and win over
    // the one read.
    section.array.clear();
    const JsonReader list = in.Member(kListName);
    for (size_t i = 0; i < list.Value().Items().size(); ++i) {
        const JsonReader item = list.Item(i);
        if (item.Value().Members().empty()) continue;
        // Only the first member counts: {"Coins": 250} becomes the name Coins with 250.
        const Json::Member& first = item.Value().Members().front();
        section.array.push_back({first.name});
        item.Member(first).Read(section.array.back().defaultCount);
    }
}

}  // namespace Varnholt::Framework
