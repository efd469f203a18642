/*
 * Keeps one record with a list of open orders and a list of granted ones, and moves an order from
 * the first to the second when it is granted. The functions reach both lists through Record() and
 * match an order by its number and its atGameServer flag together. Most changes mark the save as
 * needing a write; Open writes at once, because its caller must know whether the order was kept.
 * Age adds up the seconds that Expire and OpenAttempts later compare with a limit given in hours.
 */
#include "payments/deposit/payment_orders.h"

#include <algorithm>

#include "core/save/save_controller.h"
#include "engine/app/device.h"
#include "engine/base/statics.h"
#include "payments/deposit/order_terms.h"
#include "payments/deposit/payment_attempt.h"
#include "payments/module/debug_log.h"

using namespace Varnholt::Framework::Core;

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;

engine::Static<PaymentOrdersSave> unsaved;

// Picked anew on each call: the run's own record until a save is loaded, the save's object after
// that. The two are separate, so an order put in one is not found in the other.
PaymentOrdersSave& Record() {
    if (!SaveController::IsSaveLoaded()) return *unsaved;
    return *SaveController::GetSaveObject<PaymentOrdersSave>();
}

std::int64_t Now() {
    return engine::Device().clock->UnixMicroseconds() / platform::kMicrosecondsPerSecond;
}

// The predicate holds the attempt by reference, so it must be used while the attempt lives. Both
// fields have to agree: number 71 at the game server and number 71 elsewhere are two orders.
template <class Order>
auto Is(const PaymentAttempt& attempt) {
    return [&attempt](const Order& order) {
        return order.order_no == attempt.order_no && order.atGameServer == attempt.atGameServer;
    };
}

bool RemoveOpen(const PaymentAttempt& attempt) {
    return std::erase_if(Record().open, Is<PaymentOrdersSave::OpenOrder>(attempt)) > 0;
}

}  // namespace

bool PaymentOrders::CanRecord() {
    // With no save loaded there is nothing to write, so the answer is yes. Otherwise a real write
    // is tried and waited for, which makes this too heavy to ask every frame.
    if (!SaveController::IsSaveLoaded() || SaveController::SaveAndWait()) return true;
    DebugLog::LogWarning("The save can't be written now, so an order can't be kept");
    return false;
}

bool PaymentOrders::Open(const PaymentAttempt& attempt) {
    // A repeated call adds no second entry and returns true without writing. A granted order is
    // not opened again, since it could then be granted twice.
    if (IsOpen(attempt) || IsGranted(attempt)) return true;
    Record().open.push_back({.order_no = attempt.order_no,
                             .app_order_id = attempt.app_order_id,
                             .channel = attempt.name,
                             .atGameServer = attempt.atGameServer,
                             .commodity = attempt.commodity,
                             .openedAt = Now(),
                             .app_user_id = attempt.UserId()});
    Record().open.back().quote = OrderTerms::QuoteOf(attempt.commodity.id);
    Changed();
    // The write comes last, when the order and its quote are both in the record, so that it covers
    // both.
    return CanRecord();
}

bool PaymentOrders::IsOpen(const PaymentAttempt& attempt) {
    return std::ranges::any_of(Record().open, Is<PaymentOrdersSave::OpenOrder>(attempt));
}

bool PaymentOrders::IsGranted(const PaymentAttempt& attempt) {
    return std::ranges::any_of(Record().granted, Is<PaymentOrdersSave::GrantedOrder>(attempt));
}

bool PaymentOrders::IsPending(const PaymentAttempt& attempt) {
    return std::ranges::any_of(Record().open, [&attempt](const PaymentOrdersSave::OpenOrder& order) {
        return order.pending && Is<PaymentOrdersSave::OpenOrder>(attempt)(order);
    });
}

void PaymentOrders::MarkGranted(const PaymentAttempt& attempt) {
    // The order leaves the open list and joins the granted one before the save is marked and
    // before listeners run, so they never find it in both. It is listed as granted even if it was
    // not open.
    RemoveOpen(attempt);
    Record().granted.push_back(
        {.order_no = attempt.order_no, .atGameServer = attempt.atGameServer, .grantedAt = Now()});
    SaveController::MarkAsSaveIsRequired();
    Changed();
}

bool PaymentOrders::Close(const PaymentAttempt& attempt) {
    if (!RemoveOpen(attempt)) return false;
    SaveController::MarkAsSaveIsRequired();
    Changed();
    return true;
}

void PaymentOrders::MarkPending(const PaymentAttempt& attempt, bool isPending) {
    for (PaymentOrdersSave::OpenOrder& order : Record().open) {
        if (!Is<PaymentOrdersSave::OpenOrder>(attempt)(order)) continue;
        if (isPending) {
            // Each pending answer restarts the time limit, even for an order already pending. With
            // a limit of 24 hours, an order called pending at age 7200 is past it only beyond 7200
            // + 86400 = 93600 seconds.
            order.pendingSeenAt = order.seenSeconds;
            SaveController::MarkAsSaveIsRequired();
        }
        // Listeners hear of it only when the flag flips, not on every repeated answer.
        if (order.pending == isPending) continue;
        order.pending = isPending;
        SaveController::MarkAsSaveIsRequired();
        Changed();
    }
}

bool PaymentOrders::IsPendingFor(int commodityId) {
    return std::ranges::any_of(Record().open, [commodityId](const PaymentOrdersSave::OpenOrder& order) {
        return order.pending && order.commodity.id == commodityId;
    });
}

void PaymentOrders::Expire(int maxAgeHours) {
    // 48 hours give 172800 seconds, and an order aged exactly that is still kept.
    const double limit = static_cast<double>(std::int64_t{maxAgeHours} * kSecondsPerHour);
    // Nothing asks about a granted order, so only a late reply, or a server that names it again, can bring it back.
    if (std::erase_if(Record().granted, [limit](const auto& order) { return order.seenSeconds > limit; }) == 0) return;
    SaveController::MarkAsSaveIsRequired();
}

void PaymentOrders::Age(double seconds) {
    // A negative step counts as zero, so that no order grows younger.
    seconds = std::max(seconds, 0.0);
    for (PaymentOrdersSave::OpenOrder& order : Record().open) order.seenSeconds += seconds;
    for (PaymentOrdersSave::GrantedOrder& order : Record().granted) order.seenSeconds += seconds;
}

std::vector<PaymentAttempt> PaymentOrders::OpenAttempts(int maxAgeHours) {
    const double limit = static_cast<double>(std::int64_t{maxAgeHours} * kSecondsPerHour);
    std::vector<PaymentAttempt> attempts;
    // So that their ages are kept, if the game is killed, up to this round.
    if (!Record().open.empty()) SaveController::MarkAsSaveIsRequired();
    for (const PaymentOrdersSave::OpenOrder& order : Record().open) {
        PaymentAttempt& attempt = attempts.emplace_back();
        attempt.name = order.channel;
        attempt.app_order_id = order.app_order_id;
        attempt.amount = order.commodity.amount;
        attempt.currency = "USD";
        attempt.charge_id = order.commodity.id;
        attempt.commodity = order.commodity;
        attempt.order_no = order.order_no;
        attempt.atGameServer = order.atGameServer;
        attempt.app_user_id = order.app_user_id;
        attempt.isInBackground = true;
        // Measured from the last pending answer, or from the opening while pendingSeenAt is 0. The
        // order is only flagged here: it stays open until Close or MarkGranted takes it off.
        attempt.isPastLimit = order.seenSeconds - order.pendingSeenAt > limit;
    }
    return attempts;
}

std::optional<int> PaymentOrders::QuoteOf(const PaymentAttempt& attempt) {
    const auto open = std::ranges::find_if(Record().open, Is<PaymentOrdersSave::OpenOrder>(attempt));
    // No open order, and an open order without a quote, both give an empty result.
    return open == Record().open.end() ? std::nullopt : open->quote;
}
