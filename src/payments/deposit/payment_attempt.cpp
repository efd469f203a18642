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
#include "payments/game_server/game_server_http_manager.h"
#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/module/waitting_ui.h"
#include "payments/pay_center/pay_center_http_manager.h"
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
    attempt.app_user_id = HelperFuncs::GetUserId();
    attempt.app_order_id = HelperFuncs::GenerateOrderId(*attempt.app_user_id);
    attempt.amount = commodity.amount;
    attempt.call_back_url = std::move(callbackUrl);
    attempt.currency = "USD";
    attempt.charge_id = commodity.id;
    attempt.commodity = commodity;
    return attempt;
}

int PaymentAttempt::UserId() const {
    return app_user_id.value_or(HelperFuncs::GetUserId());
}

void PaymentAttempt::AddLaunchParams(NetWorkPayC::PayCenterRequest& request) const {
    request.SetAppUserId(UserId());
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
    // Whether it was paid can't be told from that: it says nothing of the order, which stays as it was.
    return Unheard();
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

constexpr int kRoundSeconds = NetWork::HttpRequest::defTimeOut;

// One question about one order, and all who asked it.
struct Question {
    PaymentAttempt attempt;  // as the most pressing of those who asked
    std::optional<PaymentAttempt::PageEnd> page;
    std::vector<Answered> askers;
    std::vector<std::string> waits;  // shown until the answer
    bool isRounds = false;           // only a background round waits for it
};
using Asked = std::shared_ptr<Question>;

// The questions to one endpoint: one on its way, the rest waiting their turn, those that the player waits for ahead
// of the rounds'.
struct Line {
    Asked asking;
    std::deque<Asked> players;
    std::deque<Asked> rounds;
    int telling = 0;  // while askers hear an answer, what they ask waits until the next question is chosen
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

// A checkout that joins a round's question is heard as a checkout; past the limit only where all who asked are. A
// page's end goes with the question, which has not been sent yet.
void Join(Question& question, const PaymentAttempt& attempt, Answered onSettled,
          const std::optional<PaymentAttempt::PageEnd>& page, const std::string& waitName, bool isRounds) {
    question.attempt.isInBackground = question.attempt.isInBackground && attempt.isInBackground;
    question.attempt.isPastLimit = question.attempt.isPastLimit && attempt.isPastLimit;
    question.attempt.isAfterPage = question.attempt.isAfterPage || attempt.isAfterPage;
    question.isRounds = question.isRounds && isRounds;
    if (!question.page) question.page = page;
    question.askers.push_back(std::move(onSettled));
    ShowWait(question, waitName);
}

// With the line taken meanwhile, so that what the askers ask now waits for its turn behind what waits already.
void Tell(Line& line, const Question& question, Settlement settlement) {
    HideWaits(question);
    ++line.telling;
    for (const Answered& asker : question.askers) engine::Guarded([&] { asker(settlement); });
    --line.telling;
}

void SendNext(Line& line);

void OnAnswered(const Asked& question, Settlement settlement) {
    Line& line = LineOf(question->attempt);
    if (line.asking != question) return;  // a reply of an earlier launch, or a second one
    line.asking = nullptr;
    Tell(line, *question, settlement);
    SendNext(line);
}

// Nobody waits for a round's question, and each endpoint takes one at a time: one try, no longer than the game
// server's usual wait, so that a server that never answers about one order holds back the others, a paid one among
// them, by no more than that. What it doesn't hear counts as no answer, and a later round asks again.
void AskOnceIfRounds(const Question& question, NetWork::SignedRequest& request) {
    if (!question.isRounds) return;
    request.repeat = 1;
    request.timeout = kRoundSeconds;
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
        AskOnceIfRounds(*question, commit);
        return commit.Post();
    }
    NetWorkPayC::QueryOrderRequest query(attempt.order_no, [answer](const std::string& text) {
        const auto reply = NetWorkPayC::PayCenterResponse::ToObject<NetWorkPayC::QueryOrderResponse>(text);
        answer([&reply](const PaymentAttempt& asked) { return asked.Settle(reply); });
    });
    query.OnNoReply = [answer](const std::string& failure) {
        answer([&failure](const PaymentAttempt& asked) { return asked.Unheard(0, failure); });
    };
    // The pay centre files an order under the player who opened it.
    query.SetAppUserId(attempt.UserId());
    if (question->page) query.AddParam("pay_status", question->page->payStatus);
    AskOnceIfRounds(*question, query);
    return query.Get();
}

// The player's questions first, then the rounds', each in the order asked.
Asked TakeNext(Line& line) {
    std::deque<Asked>& queue = line.players.empty() ? line.rounds : line.players;
    if (queue.empty()) return nullptr;
    Asked next = std::move(queue.front());
    queue.pop_front();
    return next;
}

// While the line is free. Where one can't be sent, its askers hear that nothing was answered, and the next is tried;
// all but `own`'s, which hears it from the false returned.
bool SendNext(Line& line, const Asked& own) {
    bool isOwnSent = true;
    while (!line.asking && line.telling == 0) {
        const Asked next = TakeNext(line);
        if (!next) break;
        line.asking = next;
        if (Send(next)) break;
        line.asking = nullptr;
        DebugLog::LogWarning("A question about an order could not be sent");
        if (next == own) {
            HideWaits(*next);
            isOwnSent = false;
        } else {
            Tell(line, *next, Settlement::Unanswered);
        }
    }
    return isOwnSent;
}

void SendNext(Line& line) {
    SendNext(line, nullptr);
}

// A round's question on its way, or waiting to be sent again, gives way to one that the player waits for: what it
// asked counts as no answer, which leaves the order as it was, and a later round asks again.
void GiveWay(Line& line) {
    const Asked given = std::exchange(line.asking, nullptr);
    DebugLog::Log("A background question about an order gives way to one that the player waits for");
    if (given->attempt.atGameServer) {
        NetWork::GameServerHttpManager::Abort(NetWork::ChargeWebviewCommitRequest::kEndpoint);
    } else {
        NetWorkPayC::PayCenterHttpManager::Abort(NetWorkPayC::QueryOrderRequest::kEndpoint);
    }
    Tell(line, *given, Settlement::Unanswered);
}

bool Enqueue(PaymentAttempt asking, bool isRounds, const std::string& waitName, Answered onSettled,
             std::optional<PaymentAttempt::PageEnd> page) {
    asking.isAfterPage = asking.isAfterPage || page.has_value();
    Line& line = LineOf(asking);
    // The one on its way answers this one too, unless this one has a page's end that it was sent without, or unless
    // only a round waits for it and the player for this one, which goes first.
    const Asked& sent = line.asking;
    if (IsAbout(sent, asking) && (!page || sent->page) && (isRounds || !sent->isRounds)) {
        Join(*sent, asking, std::move(onSettled), page, waitName, isRounds);
        return true;
    }
    Asked own;
    const auto waiting = std::ranges::find_if(line.players, [&](const Asked& each) { return IsAbout(each, asking); });
    const auto roundsWaiting =
        std::ranges::find_if(line.rounds, [&](const Asked& each) { return IsAbout(each, asking); });
    if (waiting != line.players.end()) {
        Join(**waiting, asking, std::move(onSettled), page, waitName, isRounds);
    } else if (roundsWaiting != line.rounds.end()) {
        const Asked joined = *roundsWaiting;
        Join(*joined, asking, std::move(onSettled), page, waitName, isRounds);
        if (!isRounds) {  // now the player waits for it too, behind the player's others
            line.rounds.erase(roundsWaiting);
            line.players.push_back(joined);
        }
    } else {
        own = std::make_shared<Question>(
            Question{std::move(asking), std::move(page), {std::move(onSettled)}, {}, isRounds});
        ShowWait(*own, waitName);
        (isRounds ? line.rounds : line.players).push_back(own);
    }
    if (!isRounds && line.asking && line.asking->isRounds) GiveWay(line);
    return SendNext(line, own);
}

}  // namespace

bool PaymentAttempt::Ask(const std::string& waitName, std::function<void(Settlement)> onSettled,
                         std::optional<PageEnd> page) const {
    return Enqueue(*this, false, waitName, std::move(onSettled), std::move(page));
}

bool PaymentAttempt::AskInRound(std::function<void(Settlement)> onSettled) const {
    return Enqueue(*this, true, {}, std::move(onSettled), std::nullopt);
}

Settlement PaymentAttempt::Settle(const NetWork::Response& response) const {
    if (response.code == NetWork::HttpRespCode::Succ) {
        const auto& data = *response.As<NetWork::ChargeWebviewCommitResponse>().data;
        return Settle(data.status, data.order_id);
    }
    if (response.code == kGameServerNoSuchOrder && response.message == kGameServerNoSuchOrderText) return Disowned();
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
