// One attempt to pay, and how it ends. Every reply is handled with the attempt that asked for it, never with whatever
// a screen shows by the time it arrives.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "payments/module/commodity.h"
#include "payments/pay_center/pay_center_request.h"
#include "payments/pay_center/pay_center_response.h"

namespace NetWork {
struct Response;
}

struct PaymentAttempt : NetWork::DepositChargeData {
    // What a reply has made of the order.
    enum class Settlement {
        Paid,        // and granted, now
        Pending,     // being paid, the server says; it stays open, and its product is not sold meanwhile
        Unpaid,      // not paid yet, as when the page was closed first: reported as failed, but it stays open, since it
                     // may still be paid
        Failed,      // it will never be granted
        Unanswered,  // the reply said nothing about it, as any error but "no such order" does; it stays open
        Disowned,    // its server has answered that it has no such order, as about one that it has forgotten: it
                     // stays open for a while, in case the server knows it again, but holds nothing back
    };

    // The only errors that let go of an order: its server's word that it has no such order. Any other error of a
    // server's own (busy, log in again, ...) says nothing of whether the order was paid. The game server's code is
    // its common error code, which it gives for other errors too: only with this message does it speak of the order.
    static constexpr int kPayCentreNoSuchOrder = 404;  // "There is no such order"
    static constexpr int kGameServerNoSuchOrder = 20001;
    static constexpr std::string_view kGameServerNoSuchOrderText = "There is no such order";

    NetWork::Commodity commodity;
    std::string order_no;         // the server's name for the order, once it has one
    bool atGameServer = false;    // whose order it is
    bool isInBackground = false;  // asked about again, with no checkout on screen: only an ending is reported
    bool isPastLimit = false;     // kept longer than an order that is not paid yet is, since it was last being paid
    // The player's id at the pay centre as the order was opened, under which it is filed there: the id is kept only
    // with the preferences, and one lost with them is made anew. None, as for an order kept by an older build: the
    // player's id now.
    std::optional<int> app_user_id;
    // Asked about after its payment page, or after a launch that said the charge was complete, where the player may
    // well have paid: an answer that says nothing of the order reads as its being paid.
    bool isAfterPage = false;

    // With a new order id of the client's own.
    static PaymentAttempt Begin(std::string_view channel, const NetWork::Commodity& commodity, std::string callbackUrl);

    // The launch said that the charge is complete, with no page to pay on: the money may be gone, so the order is
    // asked about as after its page.
    PaymentAttempt Completed() const {
        PaymentAttempt completed = *this;
        completed.isAfterPage = true;
        return completed;
    }

    // The id that its requests to the pay centre carry.
    int UserId() const;
    // What every launch at the pay centre starts with.
    void AddLaunchParams(NetWorkPayC::PayCenterRequest& request) const;
    // The server has named the order: from now on it is kept until that server settles it. Whether the save holds
    // it; where it doesn't, no payment page may be opened for it.
    bool Opened(std::string orderNumber, bool isAtGameServer);

    // The one place where an order counts as paid: when the reply is about this one, says so, and the order was not
    // granted before. Paid raises the success event. Pending marks the order so, which takes its product off sale,
    // and in a checkout raises the pending event; every other ending there raises the failure event. In the background
    // only an order marked pending raises the failure event when it fails; the rest is quiet. Only the server's word
    // ends an order: failed, cancelled or refunded, it is dropped; being paid, it is kept however old it is; not paid
    // yet, it is kept, with its product on sale, until it is past the limit. A state that the game doesn't know says
    // nothing of the order, as Unheard reads it.
    Settlement Settle(const NetWorkPayC::QueryOrderResponse& reply) const;
    Settlement Settle(int orderStatus, std::string_view namedOrder) const;
    // The game server's answer to the commit that asks about an order.
    Settlement Settle(const NetWork::Response& response) const;
    // The server has answered that it has no such order, as it does about one that it has forgotten. The order
    // holds its product back no more, and is kept, in case the server knows it again, until it is past the limit. A
    // checkout reports it as a failure.
    Settlement Disowned() const;
    // How a payment page ended, which the question after it tells the server: 1 where its address said that the
    // payment had ended, 0 where the player closed it; and that address.
    struct PageEnd {
        int payStatus = 0;
        std::string endUrl;
        std::string urlParams;
    };
    // Every question about an order goes through here or AskInRound: the checkout's, the card form's, the payment
    // page's and `EarlierOrders`' here, since the player waits for their answers; the background rounds' there. It
    // asks the order's server about it and settles what it answers. Only "no such order" disowns it; any other error,
    // a state that the game doesn't know, no answer, and one that the client keeps to itself say nothing of it (see
    // Unheard).
    // Each endpoint takes one question at a time. The rest wait: every one that the player waits for ahead of every
    // round's, and those of one kind in the order asked; what an asker asks as it hears its answer waits behind them. A
    // round's question on its way, or waiting to be sent again, gives way to one that the player waits for, which is
    // then sent at once: it is ended at its endpoint, and its askers hear Unanswered, with the order left as it was,
    // for a later round to ask again; so does one about the same order. Otherwise one about an order already being
    // asked about hears the same answer, settled once, as the most pressing of those who asked (a checkout's over a
    // round's, the page's over the rest); but one with `page`, the question after the payment page, is sent with that
    // page's end: it joins a question that is waiting, which then carries the end, and never one already sent without
    // it. So each is answered. The wait named `waitName` shows from now until the answer; an empty one shows none.
    // False only where the question can't be sent at all: `onSettled` then never runs.
    bool Ask(const std::string& waitName, std::function<void(Settlement)> onSettled,
             std::optional<PageEnd> page = std::nullopt) const;
    // A background round's question, which nobody waits for on screen: it shows no wait, goes after every question
    // that the player waits for (see Ask), and is tried once, for as long as the game server's usual wait: one that
    // hears nothing by then is Unanswered, so that the round goes on to the next order.
    bool AskInRound(std::function<void(Settlement)> onSettled) const;
    void Fail(int errorCode = 0, std::string_view errorMsg = {}) const;
    // It will never be granted: it is closed and the failure reported.
    Settlement Drop() const;
    // Paid, or pending: either way paying again would pay twice, so the checkout closes.
    static bool ClosesCheckout(Settlement settlement) {
        return settlement == Settlement::Paid || settlement == Settlement::Pending;
    }

    // The "Failed" line of the log, which also marks the failures that raise no event.
    static void NoticeFailure();

    // The reply said nothing of the order. After its payment page the order is taken as being paid: it reads as
    // pending, and a checkout closes with the pending toast. Otherwise a checkout reports a failure.
    Settlement Unheard(int errorCode = 0, std::string_view errorMsg = {}) const;

private:
    Settlement Grant() const;
};

// Opens a server's payment page in the device's browser. An address that is not secure is refused with an error.
bool OpenPaymentPage(const std::string& url);
