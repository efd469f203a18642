/*
 * Converts the remote price list between JSON and a vector of id and price pairs, and looks up the
 * price for a store id. Each pair is an object of its own whose member name is the id.
 */
#include "payments/purchases/iap_remote_config_data.h"

#include <algorithm>

#include "engine/serial/json.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr std::string_view kListName = "price";

}  // namespace

const IAPRemoteConfigData::IAP* IAPRemoteConfigData::GetOverride(std::string_view iapID) const {
    // Ids are compared exactly, case included, and of two entries with one id the earlier wins.
    const auto found = std::ranges::find(entries, iapID, &IAP::id);
    return found == entries.end() ? nullptr : &*found;
}

std::vector<std::map<std::string, float>> IAPRemoteConfigData::SerializedList() const {
    std::vector<std::map<std::string, float>> list;
    for (const IAP& entry : entries) list.push_back({{entry.id, entry.price}});
    return list;
}

Json IAPRemoteConfigData::IAPContainerConverter::Write(const IAPRemoteConfigData& section) {
    return Json::Object().Set(kListName, ToJsonValue(section.SerializedList()));
}

void IAPRemoteConfigData::IAPContainerConverter::Read(const JsonReader& in, IAPRemoteConfigData& section) {
    in.ExpectObject();
    // This removes the built-in default entry too, so after a read only the listed prices remain.
    section.entries.clear();
    const JsonReader list = in.Member(kListName);
    for (size_t i = 0; i < list.Value().Items().size(); ++i) {
        const JsonReader item = list.Item(i);
        const auto& members = item.Value().Members();
        // An empty object has no first member to take the id from.
        if (members.empty()) continue;
        IAP& entry = section.entries.emplace_back(IAP{members.front().name});
        item.Member(members.front()).Read(entry.price);
    }
}

Json WriteJson(const IAPRemoteConfigData& section) {
    return IAPRemoteConfigData::IAPContainerConverter::Write(section);
}

void ReadJson(const JsonReader& in, IAPRemoteConfigData& section) {
    IAPRemoteConfigData::IAPContainerConverter::Read(in, section);
}

}  // namespace Varnholt::Framework::Core
