#include "payments/deposit/payment_attempt.h"

#include "engine/app/device.h"
#include "payments/deposit/payment_orders.h"
#include "payments/game_server/charge_messages.h"
#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/toolbox/helper_funcs.h"
#include "platform/web_view.h"

static_assert(PaymentAttempt::kGameServerNoSuchOrder == NetWork::HttpRespCode::CommonErrorCode);

namespace {

using Settlement = PaymentAttempt::Settlement;
using NetWorkPayC::QueryOrderState;

// A reply may leave an id out.
bool IsAnother(std::string_view named, std::string_view own) {
    return !named.empty() && named != own;
}

void WarnOfAnotherOrder() {
    DebugLog::LogWarning("The payment server's reply is about another order; nothing is granted");
}

}  // namespace

PaymentAttempt PaymentAttempt::Begin(std::string_view channel, const NetWork::Commodity& commodity,
                                     std::string callbackUrl) {
    PaymentAttempt attempt;
    attempt.name = channel;
    attempt.app_order_id = HelperFuncs::GenerateOrderId(HelperFuncs::GetUserId());
    attempt.amount = commodity.amount;
    attempt.call_back_url = std::move(callbackUrl);
    attempt.currency = "USD";
    attempt.charge_id = commodity.id;
    attempt.commodity = commodity;
    return attempt;
}

void PaymentAttempt::AddLaunchParams(NetWorkPayC::PayCenterRequest& request) const {
    request.AddParam("app_order_id", app_order_id);
    request.AddParam("amount", amount);
    request.AddParam("callback_url", call_back_url);
    request.AddParam("currency", currency);
}

bool PaymentAttempt::Opened(std::string orderNumber, bool isAtGameServer) {
    order_no = std::move(orderNumber);
    atGameServer = isAtGameServer;
    return order_no.empty() || PaymentOrders::Open(*this);
}

Settlement PaymentAttempt::Settle(const NetWorkPayC::QueryOrderResponse& reply) const {
    const auto& error = reply.error;
    if (reply.IsFailed()) {
        if (!isInBackground) Fail(error ? error->error_code : -1, error ? error->error_msg : "");
        return Settlement::Unanswered;
    }
    if (IsAnother(reply.data->app_order_id, app_order_id)) {
        WarnOfAnotherOrder();
        if (!isInBackground) Fail();
        return Settlement::Unanswered;
    }
    if (!reply.data->IsPaid()) {
        DebugLog::Log("{0}ConfirmResult: status={1} error_code={2} tips_msg={3}</color>", DebugLog::DepositError,
                      reply.data->status, error ? std::to_string(error->error_code) : "",
                      error ? HTTPHelper::Redacted(error->error_msg) : "");
    }
    return Settle(reply.data->status, reply.data->order_no);
}

Settlement PaymentAttempt::Settle(int orderStatus, std::string_view namedOrder) const {
    if (IsAnother(namedOrder, order_no)) {
        WarnOfAnotherOrder();
        if (!isInBackground) Fail();
        return Settlement::Unanswered;
    }
    switch (static_cast<QueryOrderState>(orderStatus)) {
        case QueryOrderState::PaySuccess: return Grant();
        case QueryOrderState::Paying:
            DebugLog::Log("The order is still pending, and will be asked about again");
            // Found in the background too, since the screens that sell its product then say that it is pending.
            PaymentOrders::MarkPending(*this);
            if (!isInBackground) FunctionDefine::Instance->OnChargePending(commodity);
            return Settlement::Pending;
        case QueryOrderState::Creat:
            if (isPastLimit) {
                DebugLog::LogWarning("An order is not paid yet past the time for which it is kept, and is dropped");
                return Drop();
            }
            DebugLog::Log("The order is not paid yet, and will be asked about again");
            PaymentOrders::MarkPending(*this, false);
            if (!isInBackground) Fail();
            return Settlement::Unpaid;
        case QueryOrderState::PayFailed:
        case QueryOrderState::PayBacking:
        case QueryOrderState::PayBacked:
        case QueryOrderState::PayCancel: return Drop();
    }
    DebugLog::LogWarning("The payment server gave an order a state that the game doesn't know: {}", orderStatus);
    // Whether it was paid can't be told from that, so a checkout that asks before it pays again hears nothing.
    const Settlement settlement = Disowned();
    return settlement == Settlement::Disowned ? Settlement::Unanswered : settlement;
}

Settlement PaymentAttempt::Disowned() const {
    if (isPastLimit) {
        DebugLog::LogWarning("An order that its server doesn't settle is past the time for which it is kept: dropped");
        return Drop();
    }
    PaymentOrders::MarkPending(*this, false);
    if (!isInBackground) Fail();
    return Settlement::Disowned;
}

bool PaymentAttempt::Ask(const std::string& waitName, std::function<void(Settlement)> onSettled) const {
    if (atGameServer) {
        NetWork::ChargeWebviewCommitRequest commit(
            order_no, "", "", [attempt = *this, onSettled](const NetWork::Response& response) {
                if (response.code == NetWork::HttpRespCode::Succ) {
                    const auto& data = *response.As<NetWork::ChargeWebviewCommitResponse>().data;
                    return onSettled(attempt.Settle(data.status, data.order_id));
                }
                onSettled(response.code == kGameServerNoSuchOrder ? attempt.Disowned() : Settlement::Unanswered);
            });
        // A code that the client keeps from its caller says nothing about the order.
        commit.OnWithheld = [onSettled](const NetWork::Response& /*reply*/) { onSettled(Settlement::Unanswered); };
        if (!waitName.empty()) commit.SetWaitName(waitName);
        return commit.Post();
    }
    NetWorkPayC::QueryOrderRequest query(order_no, [attempt = *this, onSettled](const std::string& text) {
        const auto reply = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
        const bool isNoSuchOrder = reply.IsServersError() && reply.error->error_code == kPayCentreNoSuchOrder;
        onSettled(isNoSuchOrder ? attempt.Disowned() : attempt.Settle(reply));
    });
    query.OnNoReply = [onSettled](const std::string& /*failure*/) { onSettled(Settlement::Unanswered); };
    if (!waitName.empty()) query.SetWaitName(waitName);
    return query.Get();
}

Settlement PaymentAttempt::Grant() const {
    if (PaymentOrders::IsGranted(*this)) {
        DebugLog::LogWarning("The order was granted before; nothing more is granted");
        PaymentOrders::Close(*this);
        if (!isInBackground) Fail();
        return Settlement::Failed;
    }
    PaymentOrders::MarkGranted(*this);
    FunctionDefine::Instance->OnChargeSucc(commodity);
    return Settlement::Paid;
}

PaymentAttempt::Settlement PaymentAttempt::Drop() const {
    const bool wasPending = PaymentOrders::IsPending(*this);
    PaymentOrders::Close(*this);
    // Told that it is pending, the player is told once that it has failed.
    if (!isInBackground || wasPending) {
        Fail();
    } else {
        NoticeFailure();
    }
    return Settlement::Failed;
}

void PaymentAttempt::Fail(int errorCode, std::string_view errorMsg) const {
    NoticeFailure();
    FunctionDefine::Instance->OnChargeFailed(commodity, errorCode, errorMsg);
}

void PaymentAttempt::NoticeFailure() {
    HelperFuncs::ShowNotification("<color=#00FFDFFF>Failed</color>");
}

bool OpenPaymentPage(const std::string& url) {
    if (platform::IsSecureUrl(url)) return engine::Device().urlOpener->Open(url);
    DebugLog::LogError("The payment page's address is not secure, and was not opened");
    return false;
}
