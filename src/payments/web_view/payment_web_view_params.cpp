/*
 * Prepares and answers lookups on one payment's page data: which address ends it and which script
 * belongs to a page. DeBase64JS has to run before the script lookups, which return the stored text
 * as it is; the canvas does this when it shows the payment.
 */
#include "payments/web_view/payment_web_view_params.h"

#include "payments/deposit/payment_attempt.h"
#include "payments/game_server/charge_messages.h"
#include "payments/module/debug_log.h"
#include "payments/toolbox/helper_funcs.h"
#include "payments/web_view/payment_web_view_canvas.h"

PaymentWebViewParams PaymentWebViewParams::ForPayCenter(const PaymentAttempt& attempt, std::string pageUrl,
                                                        const NetWork::PageMonitor& monitor) {
    // Scripts and channel stay empty here, so such a page gets no script and ChannelName works the
    // channel out when first asked.
    return {.deposite_type = attempt.name,
            .charge_id = attempt.charge_id,
            .order_id = attempt.app_order_id,
            .order_no = attempt.order_no,
            .url = std::move(pageUrl),
            .currency = attempt.currency,
            .sub_string = monitor.sub_string};
}

const std::string& PaymentWebViewParams::ChannelName() {
    // The answer is kept until `channel` is cleared, as the canvas does when a payment settles.
    if (channel.empty()) channel = NetWork::ChannelOfOrderId(order_id);
    return channel;
}

bool PaymentWebViewParams::CheckChargeEnd(std::string_view target) const {
    // An empty address means that no page is known yet, so it never ends a payment.
    return !target.empty() && PaymentWebViewCanvas::CheckChargeEnd(sub_string, target);
}

void PaymentWebViewParams::PrintSubStrings() const {
    std::string line = "sub_string:";
    for (const std::string& marker : sub_string) line += marker + " ";
    DebugLog::Log(line);
}

// To be run once, since a second run would try to decode plain text. The remaining entries keep
// their order, on which CheckEvaluateJavaScript depends.
void PaymentWebViewParams::DeBase64JS() {
    std::vector<NetWork::JavaScript> decoded;
    for (const NetWork::JavaScript& entry : javascripts) {
        try {
            decoded.push_back({entry.sub_string, HelperFuncs::Base64StringToString(entry.script)});
        } catch (const std::invalid_argument&) {
            DebugLog::LogError("A payment page's script is not Base64, and was skipped");
        }
    }
    javascripts = std::move(decoded);
}

std::string PaymentWebViewParams::CheckEvaluateJavaScript(std::string_view target) const {
    for (const NetWork::JavaScript& entry : javascripts) {
        // The first match wins: with entries for "pay" and then "paypal", an address holding
        // "paypal" gets the script for "pay".
        if (target.find(entry.sub_string) != target.npos) return entry.script;
    }
    return {};
}

std::string PaymentWebViewParams::JavaScriptsToString() const {
    std::string text;
    for (const NetWork::JavaScript& entry : javascripts) {
        text += " <size=36><color=#ff0000ff>sub_string=" + entry.sub_string +
                "</color></size>\nscript=" + entry.script + "\n";
    }
    return text;
}
