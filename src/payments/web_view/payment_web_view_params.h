// What the payment web view is told about one payment.
#pragma once

#include <string_view>

#include "payments/http/page_monitor.h"

struct PaymentAttempt;

struct PaymentWebViewParams {
    std::string deposite_type;  // the channel's key
    int charge_id = 0;
    std::string order_id;  // the client's own id at the pay centre; the server's at the game server
    std::string order_no;  // the pay centre's; empty at the game server
    std::string channel;
    std::string url;
    std::string currency;
    std::vector<std::string> sub_string;           // an address that holds one of these ends the payment
    std::vector<NetWork::JavaScript> javascripts;  // in Base64 until DeBase64JS

    static PaymentWebViewParams ForPayCenter(const PaymentAttempt& attempt, std::string pageUrl,
                                             const NetWork::PageMonitor& monitor);

    std::string Currency() const { return currency.empty() ? "USD" : currency; }
    const std::string& ChannelName();
    bool CheckChargeEnd(std::string_view target) const;
    void PrintSubStrings() const;

    // A script that won't decode is dropped with an error.
    void DeBase64JS();
    // The script for a page; empty when it has none.
    std::string CheckEvaluateJavaScript(std::string_view target) const;
    std::string JavaScriptsToString() const;  // for the developer panel, not for the log
};
