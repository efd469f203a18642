// The pay centre's replies. The fields carry its names.
#pragma once

#include <optional>

#include "payments/http/page_monitor.h"
#include "payments/module/json_helper.h"

namespace NetWorkPayC {

enum class QueryOrderState {
    Creat = 0,
    Paying = 1,
    PayFailed = 2,
    PaySuccess = 3,
    PayBacking = 4,
    PayBacked = 5,
    PayCancel = 9,
};

struct PayCenterResponse {
    struct Error {
        int error_code = 0;
        std::string error_msg;
    };

    std::string info;
    std::optional<int> status;  // 1 is success
    std::optional<Error> error;
    bool isUnreadable = false;  // the client's, not the server's: what came could not be read as this reply

    int Status() const { return status.value_or(-1); }
    bool IsFailed() const { return Status() != 1; }
    // Failed with an error that the server wrote, which a reply that can't be read has not. A request whose
    // OnNoReply is left unset has the client's failures for a missing answer in this form too.
    bool IsServersError() const { return IsFailed() && error && !isUnreadable; }
    std::string ErrorString() const;  // fit for the log
    std::string ErrorStringToUser() const;
    std::string ToJson() const;

    // A failure that the client reports in the server's stead.
    static PayCenterResponse Failure(std::string message) { return {"", 0, Error{0, std::move(message)}}; }

    // Never throws: what can't be read is a failed reply. One that is not IsFailed has its `data`.
    template <class T>
    static T ToObject(std::string_view text) {
        try {
            T reply = JsonHelper::ToObject<T>(text);
            if constexpr (requires { reply.data; }) {
                if (!reply.IsFailed() && !reply.data) return T{Unreadable("it has no data")};
            }
            return reply;
        } catch (const engine::JsonError&) {
            return T{Unreadable("it is not the expected JSON")};
        }
    }

private:
    static PayCenterResponse Unreadable(std::string_view reason);
};
BOOST_DESCRIBE_STRUCT(PayCenterResponse::Error, (), (error_code, error_msg))
BOOST_DESCRIBE_STRUCT(PayCenterResponse, (), (info, status, error))

template <class D>
struct PayCenterReply : PayCenterResponse {
    using Data = D;

    std::optional<Data> data;

    std::string ToJson() const { return JsonHelper::ToJson(*this); }

    BOOST_DESCRIBE_CLASS(PayCenterReply, (PayCenterResponse), (data), (), ())
};

struct LaunchPaypalData {
    std::string step;
    std::string order_no;
    std::string app_order_id;
    std::string url;
    int status = 0;
    NetWork::PageMonitor monitor;
};
BOOST_DESCRIBE_STRUCT(LaunchPaypalData, (), (step, order_no, app_order_id, url, status, monitor))
using LaunchPaypalResponse = PayCenterReply<LaunchPaypalData>;

struct LaunchCashAppData {
    std::string step;
    std::string order_no;
    std::string app_order_id;
    std::string url;
    NetWork::PageMonitor monitor;
};
BOOST_DESCRIBE_STRUCT(LaunchCashAppData, (), (step, order_no, app_order_id, url, monitor))
using LaunchCashAppResponse = PayCenterReply<LaunchCashAppData>;

struct LaunchCreditCardData {
    struct Helper {
        std::string sub_string;
        std::string content;  // "VECTOR#CIPHERTEXT"
    };

    std::string step;
    std::string order_no;
    std::string app_order_id;
    std::string url;
    int status = 0;
    NetWork::PageMonitor monitor;
    std::vector<NetWork::FormField> fields;
    std::string request_id;
    std::vector<Helper> helpers;

    // The helpers, decrypted. One that won't decrypt is skipped with an error.
    std::vector<NetWork::JavaScript> HelperToJavaScript() const;
};
BOOST_DESCRIBE_STRUCT(LaunchCreditCardData::Helper, (), (sub_string, content))
BOOST_DESCRIBE_STRUCT(LaunchCreditCardData, (),
                      (step, order_no, app_order_id, url, status, monitor, fields, request_id, helpers))
using LaunchCreditCardResponse = PayCenterReply<LaunchCreditCardData>;

struct QueryOrderData {
    std::string request_id;
    std::string order_no;
    std::string app_order_id;
    std::string currency;
    std::string amount;
    std::string fee;
    std::string net_amount;
    int status = 0;  // a QueryOrderState
    std::string created_at;
    std::string pay_at;

    bool IsPaid() const { return status == static_cast<int>(QueryOrderState::PaySuccess); }
};
BOOST_DESCRIBE_STRUCT(QueryOrderData, (),
                      (request_id, order_no, app_order_id, currency, amount, fee, net_amount, status, created_at,
                       pay_at))
using QueryOrderResponse = PayCenterReply<QueryOrderData>;

struct LaunchApplePayData {
    std::string step;
    std::string order_no;
    std::string app_order_id;
    int status = 0;
};
BOOST_DESCRIBE_STRUCT(LaunchApplePayData, (), (step, order_no, app_order_id, status))
using LaunchApplePayResponse = PayCenterReply<LaunchApplePayData>;

struct MerchantData {
    int id = 0;
    std::string merchant_id;
    std::string gateway;
    std::string group;
};
BOOST_DESCRIBE_STRUCT(MerchantData, (), (id, merchant_id, gateway, group))
using GetMerchantResponse = PayCenterReply<MerchantData>;

}  // namespace NetWorkPayC
