// A product that is had once must not be paid for twice. An earlier order of it may still be open, as one whose page
// was closed before the server knew that it was paid: before a new payment for such a product starts, each of those
// is asked about, and settled as any answer is.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/ref.h"
#include "payments/deposit/payment_attempt.h"
#include "payments/module/commodity.h"

class EarlierOrders {
public:
    enum class Verdict {
        None,     // none of them is paid or being paid: the new payment may start
        Paid,     // one is, and has been granted now
        Pending,  // one is being paid, and its product reads pending until it is settled
        Unknown,  // one got no usable answer: whether it was paid can't be told, so nothing more is paid for now
    };

    static constexpr std::string_view kUnknownText = "Your earlier payment can't be checked now. Try again soon.";

    // Calls back at once where there is nothing to ask; otherwise once the answers are in. The queries show the wait
    // of the screen that asks.
    static void Ask(const NetWork::Commodity& commodity, std::string_view waitName, std::function<void(Verdict)> then);
    // Tells the player what the verdict means for the payment that was asked for, and whether it may start.
    static bool MayPay(Verdict verdict, const NetWork::Commodity& commodity);

    // Asks, then starts the attempt with `pay` where it may, if the screen still shows its product. Where an earlier
    // order was paid or is being paid, the screen closes, as it does on that answer to its own order.
    template <class Screen>
    static void PayWhenClear(Screen& screen, std::string_view waitName, const PaymentAttempt& attempt,
                             void (Screen::*pay)(const PaymentAttempt&)) {
        Ask(attempt.commodity, waitName, [self = engine::Ref(&screen), attempt, pay](Verdict verdict) {
            if (!self) return;
            if (!MayPay(verdict, attempt.commodity)) {
                if (verdict != Verdict::Unknown) self->CloseAfterPayment(attempt.commodity);
                return;
            }
            // The player may have left the screen, or moved on to another product, while the answer came.
            if (self->Object().ActiveSelf() && self->commodity.id == attempt.commodity.id) ((*self).*pay)(attempt);
        });
    }
};
