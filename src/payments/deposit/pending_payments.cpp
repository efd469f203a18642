/*
 * Runs rounds of questions about open orders. OnUpdate ages the orders each frame and starts a
 * round once Resume has been called, the wait is over and no round is under way. A round is a
 * queue of copied attempts whose front is the one being asked about; each answer removes it and
 * asks about the next. When the queue runs out, AskNext sets the time of the next round.
 */
#include "payments/deposit/pending_payments.h"

#include "engine/app/application.h"
#include "engine/base/time.h"
#include "payments/deposit/credit_card_ui.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/payment_orders.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/module/waitting_ui.h"
#include "payments/web_view/payment_web_view_canvas.h"

using namespace engine;
using namespace NetWorkPayC;

namespace {

constexpr double kCheckoutPause = 2;

template <class Screen>
bool IsShown() {
    return Screen::Instance && Screen::Instance->Object().ActiveSelf();
}

// A checkout asks about its own order: the round waits, so that none of its questions has to give way to the
// checkout's.
bool IsCheckoutBusy() {
    return IsShown<DepositInfoUI>() || IsShown<CreditCardUI>() || IsShown<PaymentWebViewCanvas>() ||
           (WaittingUI::Instance && WaittingUI::Instance->HasOpenedUI());
}

}  // namespace

void PendingPayments::OnInstanceCreated() {
    Application::OnFocusChanged.Add(this, &PendingPayments::OnFocusChanged);
    FunctionDefine::Instance->chargePendingCallBackParams1.Add(this, &PendingPayments::OnPending);
}

void PendingPayments::OnPending(const NetWork::Commodity& /*commodity*/) {
    // A fresh pending order brings the back-off down to its shortest wait. If a round is under
    // way, its end sets the time anew.
    delay = kFirstDelay;
    nextRoundAt = Time::UnscaledNow() + delay;
}

void PendingPayments::Resume() {
    isResumed = true;
    nextRoundAt = Time::UnscaledNow();
}

void PendingPayments::OnFocusChanged(bool isForeground) {
    // Only the time of the next round moves; the back-off keeps its length, and nothing starts
    // before Resume.
    if (isForeground) nextRoundAt = Time::UnscaledNow();
}

void PendingPayments::OnUpdate() {
    PaymentOrders::Age(Time::UnscaledDelta());
    if (isResumed && round.empty() && Time::UnscaledNow() >= nextRoundAt) StartRound();
}

void PendingPayments::StartRound() {
    if (IsCheckoutBusy()) {
        nextRoundAt = Time::UnscaledNow() + kCheckoutPause;
        return;
    }
    const int hours = FunctionDefine::Instance->pendingOrderHours;
    PaymentOrders::Expire(hours);
    // The round works on copies, so orders can be settled and leave the record while it runs.
    const std::vector<PaymentAttempt> open = PaymentOrders::OpenAttempts(hours);
    round.assign(open.begin(), open.end());
    hasAsked = false;
    AskNext();
}

// One at a time, since each endpoint takes one request at a time.
void PendingPayments::AskNext() {
    while (!round.empty()) {
        if (Ask(round.front())) return;
        round.pop_front();  // dropped: the next round asks again
    }
    if (hasAsked) {
        // Doubled before it is used: from 15 the waits run 30, 60, 120, then 180, where 240 is cut
        // to the longest.
        delay = std::min(delay * 2, kLongestDelay);
        nextRoundAt = Time::UnscaledNow() + delay;
    } else {
        // Nothing was left to ask about, so the back-off starts over.
        nextRoundAt = Time::UnscaledNow() + kFirstDelay;
        delay = kFirstDelay;
    }
}

bool PendingPayments::Ask(const PaymentAttempt& attempt) {
    if (!PaymentOrders::IsOpen(attempt)) return false;  // settled by a late reply in the meantime
    hasAsked = true;
    DebugLog::Log("Asking again about an order that is not settled");
    // True means that an answer is awaited, and the attempt must stay at the front until
    // OnAnswered removes it. The component may be gone by then, hence the check of self.
    return attempt.AskInRound([self = Ref(this)](PaymentAttempt::Settlement /*settlement*/) {
        if (self) self->OnAnswered();
    });
}

void PendingPayments::OnAnswered() {
    if (!round.empty()) round.pop_front();
    AskNext();
}
