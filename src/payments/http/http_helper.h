// The texts with which both payment clients describe an exchange. All of them are fit for the log.
#pragma once

#include "platform/http.h"

class HTTPHelper {
public:
    static constexpr std::size_t kMaxReplyBytes = 1 << 20;

    // For an answer with an error status.
    static std::string ToHTTPResponseErrorString(const platform::HttpResponse& response);
    // For a request that got no answer.
    static std::string ToRequestErrorString(const platform::HttpResponse& request);
    // What stands in for the answer when the server's address is missing or unsafe, and nothing was sent.
    static platform::HttpResponse NotConfigured();

    // A reply, an address or a server's message without card data, keys, tokens and scripts, cut to a sane length,
    // with its line breaks and other control characters shown by their codes, so that it stays on one line.
    static std::string Redacted(std::string_view text);
};
