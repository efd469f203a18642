// Asks the payment servers again about the orders that they have not settled: at launch, when the player comes back
// to the game, and on a back-off while it runs. Each answer is settled as the checkout's own would be, so an order
// paid late is granted then; one that fails is reported only if it had been found pending. The orders age here, by
// the real time that the running game sees pass; only one that is not paid yet, or that its server no longer knows,
// is dropped past the time limit, and only on the server's word. No answer at all keeps every order. Its questions go
// after every one that the player waits for, and one on its way gives way to such a question (PaymentAttempt::Ask).
// Each is tried once, briefly (PaymentAttempt::AskInRound): one that hears nothing leaves its order for the next
// round, and the round goes on to the next order, so that a silent server holds back no paid order for long.
#pragma once

#include <deque>

#include "payments/deposit/payment_attempt.h"
#include "payments/module/instance_component_base.h"

class PendingPayments final : public InstanceComponentBase<PendingPayments> {
public:
    // Real seconds from a checkout's pending answer to the first round; each round that asks doubles the wait to the
    // next, up to the longest.
    static constexpr double kFirstDelay = 15;
    static constexpr double kLongestDelay = 180;

    // From the purchase facade, once a paid order can be granted: the launch's round starts in the next frame.
    void Resume();
    bool IsAsking() const { return !round.empty(); }

private:
    void OnInstanceCreated() override;
    void OnUpdate() override;
    void OnFocusChanged(bool isForeground);
    void OnPending(const NetWork::Commodity& commodity);

    void StartRound();
    void AskNext();
    bool Ask(const PaymentAttempt& attempt);
    void OnAnswered();

    bool isResumed = false;
    std::deque<PaymentAttempt> round;  // the first is being asked about
    double nextRoundAt = 0;
    double delay = kFirstDelay;
    bool hasAsked = false;  // in this round
};
