// The orders that a payment server has opened and not yet settled, and the orders already granted. Both live in the
// save, so that a paid order is granted once, whatever happens to the game between the payment and the server's word.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/save/save_object.h"
#include "engine/base/event.h"
#include "payments/module/commodity.h"

struct PaymentAttempt;

struct PaymentOrdersSave final : Varnholt::Framework::Core::ISaveObject {
    static constexpr std::string_view FullName = "Varnholt.Payments.PaymentOrdersSave";  // its key in save files

    struct OpenOrder {
        std::string order_no;  // the server's name for it
        std::string app_order_id;
        std::string channel;
        bool atGameServer = false;
        NetWork::Commodity commodity;
        std::int64_t openedAt = 0;  // Unix seconds, by the device's clock, which may be moved: nothing counts on it
        // A server has answered that it is being paid, and the screens that sell its product say so: until it is
        // settled, that product is not sold again.
        bool pending = false;
        // Its age: the real seconds that the running game has seen pass since it was opened. No moved clock and no
        // relaunch makes an order older, so none is dropped for the time that only a clock says has gone by.
        double seenSeconds = 0;
        // What it pays, quoted as it was opened, where that may change before it is paid (the piggy bank's coins).
        std::optional<int> quote;
        // Its age when its server last said that it was being paid: the time limit counts from there, so that one odd
        // answer drops no order that was being paid a moment ago. 0, from its opening, where it never said so, as in
        // a save that predates it.
        double pendingSeenAt = 0;
        // The player's id at the pay centre as it was opened, which its questions carry, since the one in the
        // preferences may be made anew. None in a save that predates it: the player's id now.
        std::optional<int> app_user_id;
        BOOST_DESCRIBE_CLASS(OpenOrder, (),
                             (order_no, app_order_id, channel, atGameServer, commodity, openedAt, pending, seenSeconds,
                              quote, pendingSeenAt, app_user_id),
                             (), ())
    };
    struct GrantedOrder {
        std::string order_no;
        bool atGameServer = false;
        std::int64_t grantedAt = 0;  // Unix seconds, by the device's clock: nothing counts on it
        double seenSeconds = 0;      // since it was granted, as an open order's age
        BOOST_DESCRIBE_CLASS(GrantedOrder, (), (order_no, atGameServer, grantedAt, seenSeconds), (), ())
    };

    std::vector<OpenOrder> open;
    std::vector<GrantedOrder> granted;
};
BOOST_DESCRIBE_STRUCT(PaymentOrdersSave, (), (open, granted))

// Before the save is loaded, as in a test of the payment module alone, the orders are kept for the run.
class PaymentOrders {
public:
    // What a checkout says when it can't start a payment because the order could not be kept.
    static constexpr std::string_view kCannotRecordText =
        "Your purchase can't be saved on this device right now, so no payment was started. Free some space, then "
        "try again.";

    // After any order is opened, marked pending, granted or dropped: what is on sale may have changed.
    static inline engine::StaticEvent<> Changed;

    // Whether an order opened now would be kept: the save takes a write at this moment. A payment starts only then.
    // A warning in the log says when it doesn't.
    static bool CanRecord();
    // Written at once, since the money may be taken in the next moment: whether it is on disk.
    static bool Open(const PaymentAttempt& attempt);
    static bool IsOpen(const PaymentAttempt& attempt);
    static bool IsGranted(const PaymentAttempt& attempt);
    // Whether a server has called this order pending, which the player has been shown.
    static bool IsPending(const PaymentAttempt& attempt);
    // Moves the order from the open to the granted, in the record that the grant's own save will write.
    static void MarkGranted(const PaymentAttempt& attempt);
    // What the open order was quoted as it was opened, if anything: its grant carries it.
    static std::optional<int> QuoteOf(const PaymentAttempt& attempt);
    // It will not be granted: the server has said that it will never be paid, or it is past the limit. Whether it
    // was open.
    static bool Close(const PaymentAttempt& attempt);
    // A server has said that it is being paid, in a checkout or in the background; or, with false, something that no
    // longer holds its product back.
    static void MarkPending(const PaymentAttempt& attempt, bool isPending = true);
    // Whether an order for this commodity (a product's key) is pending.
    static bool IsPendingFor(int commodityId);

    // Forgets the granted orders that no reply can name any more: those granted more than `maxAgeHours` ago, by the
    // time that the running game has seen pass.
    static void Expire(int maxAgeHours);
    // The running game has seen this much real time pass: every order, open or granted, is that much older. It is
    // saved with the next write of the save.
    static void Age(double seconds);
    // Each open order as an attempt that may ask about it, marked as past the limit where more than `maxAgeHours`
    // have passed since its server last said that it was being paid, or since it was opened where it never did.
    static std::vector<PaymentAttempt> OpenAttempts(int maxAgeHours);
};
