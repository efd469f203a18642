// The payment module's settings (the section "payment"), the payer's id, and the two events by which the rest of the
// game learns how a payment ended.
#pragma once

#include <array>

#include "payments/module/callback_def.h"
#include "payments/module/commodity.h"
#include "payments/module/instance_component_base.h"

class FunctionDefine final : public InstanceComponentBase<FunctionDefine> {
public:
    static constexpr std::array<const char*, 2> permissionStr{"android.permission.READ_PHONE_STATE",
                                                              "android.permission.ACCESS_NETWORK_STATE"};

    std::string payCenterUrl;  // of both back ends
    std::string payCenterAppKey;
    std::string payCenterAppSecret;
    bool isOpenMessageEncrypt = false;
    std::string messageEncryptKey;  // 16, 24 or 32 bytes
    std::string authKey;
    std::string buildCode;
    bool isPayCenter = true;  // otherwise PayPal and Cash App go through the game server
    std::string serverEmail;
    std::string depositCallbackUrl;  // an address, or a path on the payment server
    std::string cardCallbackUrl;
    bool useDevelopmentHost = false;  // the system browser and the developer panel, in place of the web view
    int pendingOrderHours = 72;       // how long an order that is not settled is still asked about

    CallbackDef::OnChargeSucceeded chargeSuccessCallBackParams1;
    CallbackDef::OnCallBackParams1_Commodity chargeFailCallBackParams1;
    CallbackDef::OnCallBackParams1_Commodity chargePendingCallBackParams1;  // not paid yet; it may still be
    int userId = 0;

    // Whether there is a server that payments may be sent to: one on HTTPS or on this machine.
    bool IsConfigured() const;
    std::string DepositCallbackUrl() const { return OnServer(depositCallbackUrl); }
    std::string CardCallbackUrl() const { return OnServer(cardCallbackUrl); }

    void OnChargeSucc(const NetWork::Commodity& commodity, std::optional<int> quoted = std::nullopt) const {
        chargeSuccessCallBackParams1(commodity, quoted);
    }
    void OnChargePending(const NetWork::Commodity& commodity) const { chargePendingCallBackParams1(commodity); }
    // The last three are the caller's own record; they change nothing.
    void OnChargeFailed(const NetWork::Commodity& commodity, int errorCode = 0, std::string_view errorMsg = {},
                        bool isCallBack = true) const;

private:
    void OnInstanceCreated() override;
    std::string OnServer(const std::string& address) const;
};
BOOST_DESCRIBE_STRUCT(FunctionDefine, (),
                      (payCenterUrl, payCenterAppKey, payCenterAppSecret, isOpenMessageEncrypt, messageEncryptKey,
                       authKey, buildCode, isPayCenter, serverEmail, depositCallbackUrl, cardCallbackUrl,
                       useDevelopmentHost, pendingOrderHours))
