// One attempt to pay, and how it ends. Every reply is handled with the attempt that asked for it, never with whatever
// a screen shows by the time it arrives.
#pragma once

#include <string_view>

#include "payments/module/commodity.h"
#include "payments/pay_center/pay_center_request.h"
#include "payments/pay_center/pay_center_response.h"

struct PaymentAttempt : NetWork::DepositChargeData {
    NetWork::Commodity commodity;
    std::string order_no;  // the server's name for the order, once it has one

    // With a new order id of the client's own.
    static PaymentAttempt Begin(std::string_view channel, const NetWork::Commodity& commodity, std::string callbackUrl);

    // What every launch at the pay centre starts with.
    void AddLaunchParams(NetWorkPayC::PayCenterRequest& request) const;

    // These raise one of the two charge events, and tell whether it was the success. An order counts as paid only
    // when the reply is about this one and it was not granted before.
    bool Settle(const NetWorkPayC::QueryOrderResponse& reply) const;
    bool Settle(bool isPaid, std::string_view namedOrder) const;
    void Fail(int errorCode = 0, std::string_view errorMsg = {}) const;

    // The "Failed" line of the log, which also marks the failures that raise no event.
    static void NoticeFailure();
};

// Opens a server's payment page in the device's browser. An address that is not secure is refused with an error.
bool OpenPaymentPage(const std::string& url);
