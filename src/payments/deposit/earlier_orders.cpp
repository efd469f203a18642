/*
 * Keeps a once-only product from being paid for twice. Ask gathers the product's open attempts,
 * AskNext queries them in turn until one gives a reason to stop, and MayPay turns the verdict into
 * a yes or no. Only None lets a new payment start.
 */
#include "payments/deposit/earlier_orders.h"

#include <utility>
#include <vector>

#include "payments/deposit/order_terms.h"
#include "payments/deposit/payment_attempt.h"
#include "payments/deposit/payment_orders.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "services/toast/toast_message.h"

using Settlement = PaymentAttempt::Settlement;
using Verdict = EarlierOrders::Verdict;

namespace {

using Then = std::function<void(Verdict)>;

// One at a time, since each endpoint takes one request at a time.
void AskNext(std::vector<PaymentAttempt> left, std::string waitName, Then then) {
    // Reached when there was no earlier order, or when each one came back disowned, unpaid or
    // failed.
    if (left.empty()) return then(Verdict::None);
    // Works from the back. With A, B and C open, C is asked first; if it is unpaid and B is paid,
    // the verdict is Paid and A isn't asked.
    const PaymentAttempt attempt = std::move(left.back());
    left.pop_back();
    const auto onSettled = [left, waitName, then](Settlement settlement) {
        switch (settlement) {
            case Settlement::Paid: return then(Verdict::Paid);
            case Settlement::Pending: return then(Verdict::Pending);
            case Settlement::Unanswered: return then(Verdict::Unknown);
            // A server that knows nothing of the order has not been paid for it.
            case Settlement::Disowned:
            case Settlement::Unpaid:
            case Settlement::Failed: return AskNext(left, waitName, then);
        }
    };
    // A query that can't start counts as no answer, which holds the new payment back.
    if (!attempt.Ask(waitName, onSettled)) then(Verdict::Unknown);
}

}  // namespace

void EarlierOrders::Ask(const NetWork::Commodity& commodity, std::string_view waitName,
                        std::function<void(Verdict)> then) {
    // A product that may be bought repeatedly skips the queries, whatever orders it has open.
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
        case Verdict::Pending: FunctionDefine::Instance->OnChargePending(commodity); return false;
        case Verdict::Unknown:
            DebugLog::LogWarning("An earlier order of the product got no answer, so no new payment starts");
            if (const auto toast = Varnholt::Framework::ToastMessage::Instance()) toast->Show(kUnknownText);
            return false;
    }
    return false;
}
