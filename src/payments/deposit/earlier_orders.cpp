#include "payments/deposit/earlier_orders.h"

#include <utility>
#include <vector>

#include "payments/deposit/order_terms.h"
#include "payments/deposit/payment_attempt.h"
#include "payments/deposit/payment_orders.h"
#include "payments/game_server/charge_messages.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "services/toast/toast_message.h"

using namespace NetWorkPayC;
using Settlement = PaymentAttempt::Settlement;
using Verdict = EarlierOrders::Verdict;

namespace {

using Then = std::function<void(Verdict)>;
using OnSettled = std::function<void(Settlement)>;

// False where the query could not be sent now, as while another one to the same endpoint is under way.
bool Query(const PaymentAttempt& attempt, const std::string& waitName, OnSettled onSettled) {
    if (attempt.atGameServer) {
        NetWork::ChargeWebviewCommitRequest commit(
            attempt.order_no, "", "", [attempt, onSettled](const NetWork::Response& response) {
                if (response.code != NetWork::HttpRespCode::Succ) return onSettled(Settlement::Unanswered);
                const auto& data = *response.As<NetWork::ChargeWebviewCommitResponse>().data;
                onSettled(attempt.Settle(data.status, data.order_id));
            });
        commit.SetWaitName(waitName);
        return commit.Post();
    }
    QueryOrderRequest query(attempt.order_no, [attempt, onSettled](const std::string& text) {
        onSettled(attempt.Settle(PayCenterResponse::ToObject<QueryOrderResponse>(text)));
    });
    query.SetWaitName(waitName);
    return query.Get();
}

// One at a time, since each endpoint takes one request at a time.
void AskNext(std::vector<PaymentAttempt> left, std::string waitName, Then then) {
    if (left.empty()) return then(Verdict::None);
    const PaymentAttempt attempt = std::move(left.back());
    left.pop_back();
    const auto onSettled = [left, waitName, then](Settlement settlement) {
        switch (settlement) {
            case Settlement::Paid: return then(Verdict::Paid);
            case Settlement::Pending: return then(Verdict::Pending);
            case Settlement::Unanswered: return then(Verdict::Unknown);
            case Settlement::Unpaid:
            case Settlement::Failed: return AskNext(left, waitName, then);
        }
    };
    if (!Query(attempt, waitName, onSettled)) then(Verdict::Unknown);
}

}  // namespace

void EarlierOrders::Ask(const NetWork::Commodity& commodity, std::string_view waitName,
                        std::function<void(Verdict)> then) {
    if (!OrderTerms::IsOnceOnly(commodity.id)) return then(Verdict::None);
    std::vector<PaymentAttempt> open = PaymentOrders::OpenAttempts(FunctionDefine::Instance->pendingOrderHours);
    std::erase_if(open, [&commodity](const PaymentAttempt& attempt) { return attempt.charge_id != commodity.id; });
    if (!open.empty()) DebugLog::Log("Asking about an earlier order of the product before it is paid for again");
    AskNext(std::move(open), std::string(waitName), std::move(then));
}

bool EarlierOrders::MayPay(Verdict verdict, const NetWork::Commodity& commodity) {
    switch (verdict) {
        case Verdict::None: return true;
        case Verdict::Paid: return false;
        case Verdict::Pending:
            FunctionDefine::Instance->OnChargePending(commodity);
            return false;
        case Verdict::Unknown:
            DebugLog::LogWarning("An earlier order of the product got no answer, so no new payment starts");
            if (const auto toast = Varnholt::Framework::ToastMessage::Instance()) toast->Show(kUnknownText);
            return false;
    }
    return false;
}
