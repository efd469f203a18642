/*
 * Serves the pages a payer clicks through. The pay page links each choice to the settle page,
 * which records it on the order and redirects to the end page, where the outcome is shown. Nothing
 * is carried between them but the order number in the query; the state itself lives in the site's
 * OrderBook.
 */
#include <fmt/core.h>

#include "sandbox_server/endpoints.h"

namespace sandbox {
namespace {

constexpr int kSeeOther = 303;
constexpr int kNotFound = 404;

constexpr const char* kStyle =
    "body{font:20px sans-serif;max-width:26em;margin:3em auto;padding:0 1em;background:#FFF8EA;color:#232A52}"
    "a{display:block;margin:.6em 0;padding:.8em;border-radius:1em;background:#3D4785;color:#fff;text-align:center}";

// Only the server's own texts and checked amounts go into a page, so nothing needs escaping.
Answer Page(std::string_view content, int status = 200) {
    // The style is passed as an argument because its braces would count as placeholders in the
    // format string.
    return {fmt::format("<!doctype html><html><head><meta charset=\"utf-8\"><title>Sandbox payment</title>"
                        "<style>{}</style></head><body><h1>Sandbox payment</h1>"
                        "<p>This is a test server. No real money is paid.</p>{}</body></html>",
                        kStyle, content),
            status, "text/html; charset=utf-8"};
}

Answer NoSuchOrder() {
    return Page("<p>There is no such order.</p>", kNotFound);
}

// A 303 makes the browser fetch the end page with a GET, which brings kEndPath into its address.
Answer ToEndPage(const Site& site, const Order& order) {
    return {.status = kSeeOther, .location = PageUrl(site, kEndPath, order)};
}

std::string Summary(const Order& order) {
    const char* channel = order.channel == "paypal" ? "PayPal" : order.channel == "cash_app" ? "Cash App" : "card";
    // Orders from CreateCharge have no amount, so they read like "Product 7 by PayPal" instead of
    // "$4.99 by card".
    if (order.amount.empty()) return fmt::format("Product {} by {}", order.chargeId, channel);
    return fmt::format("${} by {}", order.amount, channel);
}

const char* Verdict(OrderState state) {
    switch (state) {
        case OrderState::Paid: return "Paid.";
        case OrderState::Failed: return "Declined.";
        case OrderState::Cancelled: return "Cancelled.";
        default: return "Still pending.";
    }
}

}  // namespace

std::string PageUrl(const Site& site, const char* path, const Order& order) {
    return site.url + path + "?order=" + order.number;
}

Answer PayPage(Site& site, const Call& call) {
    Order* order = site.orders.Find(ValueOf(call.fields, "order"));
    if (!order) return NoSuchOrder();
    // An order that has moved on is not offered again, for example when the payer goes back to
    // this page.
    if (order->state != OrderState::Created) return ToEndPage(site, *order);

    std::string content = "<h2>" + Summary(*order) + "</h2>";
    // Each word is both the link's label and the value it sends, so it must match a key of
    // kChoices exactly.
    for (const char* choice : {"Pay", "Decline", "Cancel"}) {
        content += fmt::format("<a href=\"{0}?order={1}&amp;choice={2}\">{2}</a>", kSettlePath, order->number, choice);
    }
    return Page(content);
}

Answer SettlePage(Site& site, const Call& call) {
    static const std::map<std::string, OrderState> kChoices{
        {"Pay", OrderState::Paid}, {"Decline", OrderState::Failed}, {"Cancel", OrderState::Cancelled}};
    Order* order = site.orders.Find(ValueOf(call.fields, "order"));
    const auto choice = kChoices.find(ValueOf(call.fields, "choice"));
    if (!order || choice == kChoices.end()) return NoSuchOrder();
    // The first choice stands: a reload or a second click changes nothing and still leads to the
    // end page. A Paying order counts as open and can be settled here.
    if (order->IsOpen()) order->state = choice->second;
    return ToEndPage(site, *order);
}

// Viewing this page does not count as a query, so it never brings a pending order closer to
// settling.
Answer EndPage(Site& site, const Call& call) {
    const Order* order = site.orders.Find(ValueOf(call.fields, "order"));
    if (!order) return NoSuchOrder();
    return Page(fmt::format("<h2>{}</h2><p>You can return to the game.</p>", Verdict(order->state)));
}

// Gives nothing for the other scenarios, so a caller may dereference the result only for these
// two. NotJson goes out with status 200, which leaves the body as the only sign of trouble.
std::optional<Answer> Breakdown(Scenario scenario) {
    constexpr int kInternalError = 500;
    if (scenario == Scenario::ServerError) return Page("<p>The server has failed, as asked.</p>", kInternalError);
    if (scenario == Scenario::NotJson) return Page("<p>This is not the JSON that was expected.</p>");
    return std::nullopt;
}

}  // namespace sandbox
