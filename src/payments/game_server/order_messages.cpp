/*
 * Fills in the order and query requests and reshapes what two of the replies bring.
 * ToChargeChannels turns the channel list into ChargeChannel values, and GetExtraParamJson merges
 * a description of the device into the order's extra_params before writing them as text. The merge
 * changes the reply's own data.
 */
#include "payments/game_server/order_messages.h"

#include "engine/app/application.h"
#include "engine/app/device.h"
#include "payments/toolbox/helper_funcs.h"

using engine::Json;

namespace NetWork {

std::vector<ChargeChannel> ChargeChannelPayCResponse::ToChargeChannels() const {
    std::vector<ChargeChannel> channels;
    // A reply without data, such as one with an error code, gives an empty list.
    if (!data) return channels;
    // Only the member names are used, in the order in which Members yields them; their values are
    // ignored.
    for (const Json::Member& channel : data->channel_list.Members()) channels.push_back({channel.name});
    return channels;
}

CraeteOrderPayCRequest::CraeteOrderPayCRequest(std::string name, int charge_id, int use_channel_recommend,
                                               delegate_OnResult onResult)
    : HttpRequest("payment/order", std::move(onResult)) {
    constexpr int kSessionIdLength = 32;
    AddParam("name", std::move(name));
    AddParam("charge_id", charge_id);
    AddParam("use_channel_recommend", use_channel_recommend);
    // Drawn once, when the request is built, so a copy of the request carries the same id.
    AddParam("session_id", HelperFuncs::CreateRandomIds(kSessionIdLength));
}

std::string CraeteOrderPayCData::GetExtraParamJson() {
    const platform::DeviceInfo& device = engine::Device().info;
    const Json::Member additions[] = {
        {"user_agent", device.operatingSystem},
        {"platform", "Android"},
        {"app_vesion", engine::Application::Version()},
        {"device_model", device.model},
        {"mobile_uid", 0},
        {"language", device.language},
        {"client_ips", 0},
    };
    // Anything but an object, null included, is replaced by an empty one, since the loop needs
    // something that holds members.
    if (!extra_params.IsObject()) extra_params = Json::Object();
    for (const auto& [name, value] : additions) {
        // Keys set before the clash stay. A second call on the same data finds the user_agent that
        // the first one added, and returns an empty text.
        if (extra_params.Find(name)) return {};
        extra_params.Set(name, value);
    }
    return JsonHelper::ToJson(extra_params);
}

QueryOrderPayCRequest::QueryOrderPayCRequest(std::string app_order_id, delegate_OnResult onResult)
    : HttpRequest("payment/query", std::move(onResult)) {
    // Up to three attempts with no pause between them, each with a timeout of 60 seconds.
    repeat = 3;
    repeatSpace = 0;
    timeout = 60;
    CallOnceWhenError = true;
    AddParam("app_order_id", std::move(app_order_id));
}

}  // namespace NetWork
