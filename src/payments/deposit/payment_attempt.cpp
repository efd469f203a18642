#include "payments/deposit/payment_attempt.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "payments/deposit/order_terms.h"
#include "payments/deposit/payment_orders.h"
#include "payments/game_server/charge_messages.h"
#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/module/waitting_ui.h"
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
    if (reply.IsServersError() && error->error_code == kPayCentreNoSuchOrder) return Disowned();
    if (reply.IsFailed()) return Unheard(error ? error->error_code : -1, error ? error->error_msg : "");
    if (IsAnother(reply.data->app_order_id, app_order_id)) {
        WarnOfAnotherOrder();
        return Unheard();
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
        return Unheard();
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

namespace {

using Answered = std::function<void(Settlement)>;

// One question about one order, and all who asked it.
struct Question {
    PaymentAttempt attempt;  // as the most pressing of those who asked
    std::optional<PaymentAttempt::PageEnd> page;
    std::vector<Answered> askers;
    std::vector<std::string> waits;  // shown until the answer
};
using Asked = std::shared_ptr<Question>;

// The questions to one endpoint: one on its way, the rest waiting their turn.
struct Line {
    Asked asking;
    std::deque<Asked> waiting;
};

struct Lines {
    Line payCentre;
    Line gameServer;
};
engine::Static<Lines> lines;

Line& LineOf(const PaymentAttempt& attempt) {
    return attempt.atGameServer ? lines->gameServer : lines->payCentre;
}

bool IsAbout(const Asked& question, const PaymentAttempt& attempt) {
    return question && question->attempt.order_no == attempt.order_no &&
           question->attempt.atGameServer == attempt.atGameServer;
}

void ShowWait(Question& question, const std::string& waitName) {
    if (waitName.empty() || std::ranges::find(question.waits, waitName) != question.waits.end()) return;
    question.waits.push_back(waitName);
    if (WaittingUI::Instance) WaittingUI::Instance->Show(waitName, nullptr, "");
}

void HideWaits(const Question& question) {
    if (!WaittingUI::Instance) return;
    for (const std::string& wait : question.waits) WaittingUI::Instance->Hide(wait);
}

// A checkout that joins a round's question is heard as a checkout; past the limit only where all who asked are.
void Join(Question& question, const PaymentAttempt& attempt, Answered onSettled,
          const std::optional<PaymentAttempt::PageEnd>& page, const std::string& waitName) {
    question.attempt.isInBackground = question.attempt.isInBackground && attempt.isInBackground;
    question.attempt.isPastLimit = question.attempt.isPastLimit && attempt.isPastLimit;
    question.attempt.isAfterPage = question.attempt.isAfterPage || attempt.isAfterPage;
    if (!question.page) question.page = page;
    question.askers.push_back(std::move(onSettled));
    ShowWait(question, waitName);
}

void SendNext(Line& line);

void OnAnswered(const Asked& question, Settlement settlement) {
    Line& line = LineOf(question->attempt);
    if (line.asking != question) return;  // a reply of an earlier launch, or a second one
    line.asking = nullptr;
    HideWaits(*question);
    for (const Answered& asker : question->askers) engine::Guarded([&] { asker(settlement); });
    SendNext(line);
}

bool Send(const Asked& question) {
    const PaymentAttempt& attempt = question->attempt;
    const auto answer = [question](auto settle) { OnAnswered(question, settle(question->attempt)); };
    if (attempt.atGameServer) {
        const PaymentAttempt::PageEnd end = question->page.value_or(PaymentAttempt::PageEnd{});
        NetWork::ChargeWebviewCommitRequest commit(
            attempt.order_no, end.endUrl, end.urlParams, [answer](const NetWork::Response& response) {
                answer([&response](const PaymentAttempt& asked) { return asked.Settle(response); });
            });
        // A code that the client keeps from its caller says nothing about the order.
        commit.OnWithheld = [answer](const NetWork::Response& reply) {
            answer([&reply](const PaymentAttempt& asked) { return asked.Unheard(reply.code, reply.message); });
        };
        return commit.Post();
    }
    NetWorkPayC::QueryOrderRequest query(attempt.order_no, [answer](const std::string& text) {
        const auto reply = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
        answer([&reply](const PaymentAttempt& asked) { return asked.Settle(reply); });
    });
    query.OnNoReply = [answer](const std::string& failure) {
        answer([&failure](const PaymentAttempt& asked) { return asked.Unheard(0, failure); });
    };
    if (question->page) query.AddParam("pay_status", question->page->payStatus);
    return query.Get();
}

// Where one can't be sent, its askers hear that nothing was answered, and the next is tried.
void SendNext(Line& line) {
    while (!line.asking && !line.waiting.empty()) {
        const Asked next = line.waiting.front();
        line.waiting.pop_front();
        line.asking = next;
        if (Send(next)) return;
        line.asking = nullptr;
        HideWaits(*next);
        DebugLog::LogWarning("A question about an order could not be sent");
        for (const Answered& asker : next->askers) engine::Guarded([&] { asker(Settlement::Unanswered); });
    }
}

}  // namespace

bool PaymentAttempt::Ask(const std::string& waitName, std::function<void(Settlement)> onSettled,
                         std::optional<PageEnd> page) const {
    PaymentAttempt asking = *this;
    asking.isAfterPage = isAfterPage || page.has_value();
    Line& line = LineOf(asking);
    if (IsAbout(line.asking, asking)) {
        Join(*line.asking, asking, std::move(onSettled), page, waitName);
        return true;
    }
    for (const Asked& waiting : line.waiting) {
        if (!IsAbout(waiting, asking)) continue;
        Join(*waiting, asking, std::move(onSettled), page, waitName);
        return true;
    }
    const auto question =
        std::make_shared<Question>(Question{std::move(asking), std::move(page), {std::move(onSettled)}, {}});
    ShowWait(*question, waitName);
    if (line.asking) {
        line.waiting.push_back(question);
        return true;
    }
    line.asking = question;
    if (Send(question)) return true;
    line.asking = nullptr;
    HideWaits(*question);
    return false;
}

Settlement PaymentAttempt::Settle(const NetWork::Response& response) const {
    if (response.code == NetWork::HttpRespCode::Succ) {
        const auto& data = *response.As<NetWork::ChargeWebviewCommitResponse>().data;
        return Settle(data.status, data.order_id);
    }
    if (response.code == kGameServerNoSuchOrder) return Disowned();
    return Unheard(response.code, response.message);
}

Settlement PaymentAttempt::Unheard(int errorCode, std::string_view errorMsg) const {
    if (isAfterPage) {
        DebugLog::Log("The answer after the payment page says nothing of the order: it is taken as being paid");
        PaymentOrders::MarkPending(*this);
        if (!isInBackground) FunctionDefine::Instance->OnChargePending(commodity);
        return Settlement::Pending;
    }
    if (!isInBackground) Fail(errorCode, errorMsg);
    return Settlement::Unanswered;
}

Settlement PaymentAttempt::Grant() const {
    if (PaymentOrders::IsGranted(*this)) {
        DebugLog::LogWarning("The order was granted before; nothing more is granted");
        PaymentOrders::Close(*this);
        if (!isInBackground) Fail();
        return Settlement::Failed;
    }
    // The quote goes with the grant. A quoted order is granted only where its payer is there to pay it out; until
    // then it is kept, as one being paid, and asked about again.
    const std::optional<int> quote = PaymentOrders::QuoteOf(*this);
    if (quote && !OrderTerms::HasPayer(commodity.id)) {
        DebugLog::LogWarning("A paid order has nobody to pay it out now; it is kept, and granted when it can be");
        PaymentOrders::MarkPending(*this);
        if (!isInBackground) FunctionDefine::Instance->OnChargePending(commodity);
        return Settlement::Pending;
    }
    PaymentOrders::MarkGranted(*this);
    FunctionDefine::Instance->OnChargeSucc(commodity, quote);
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
