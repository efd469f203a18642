#include "payments/http/http_helper.h"

#include <fmt/core.h>

#include "core/utils/unicode.h"
#include "payments/module/function_define.h"
#include "util/text/text.h"

using namespace Varnholt;

namespace {

constexpr int kLongestLogged = 2000;

// What each finds after its first group is masked. Servers echo what they were sent, and not always as JSON.
constexpr TextView kSecretPatterns[] = {
    // The value of a JSON member with a telling name, even in a reply that was cut short.
    uR"re((?is)("\w{0,40}(?:token|secret|key|signature|card_?number|script|content|js)"\s*+:\s*+"))re"
    uR"re((?:[^"\\]++|\\.)*+)re",
    // The same in a query, a form or a sentence.
    uR"re((?i)((?:token|secret|key|signature)\\?"?\s*+[=:]\s*+\\?"?)[^\s&"\\]++)re",
    uR"re((?i)(cv[cv]\D{1,20})\d{3,4})re",
    // A card number, whole or in groups.
    uR"re(()(?:\d(?:[ +]?\d){13,}+|\d{4}(?:-\d{4}){3}))re",
};

const char* NameOf(platform::HttpOutcome outcome) {
    constexpr const char* kNames[] = {"Finished", "Error", "Aborted", "ConnectionTimedOut", "TimedOut"};
    return kNames[static_cast<int>(outcome)];
}

std::string WithoutKeys(std::string text) {
    const Ref<FunctionDefine> settings = FunctionDefine::Instance;
    if (!settings) return text;
    for (const std::string& key :
         {settings->payCenterAppKey, settings->payCenterAppSecret, settings->authKey, settings->messageEncryptKey}) {
        if (key.empty()) continue;
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) {
            text.replace(at, key.size(), key.size(), '*');
        }
    }
    return text;
}

}  // namespace

std::string HTTPHelper::ToHTTPResponseErrorString(const platform::HttpResponse& response) {
    return fmt::format("Request Successfully, but server error. Status Code: {0}-{1}, Text: {2}", response.status,
                       Redacted(response.statusText), Redacted(response.body));
}

std::string HTTPHelper::ToRequestErrorString(const platform::HttpResponse& request) {
    return fmt::format("result={0}, error={1}", NameOf(request.outcome),
                       request.error.empty() ? "No Exception" : request.error);
}

platform::HttpResponse HTTPHelper::NotConfigured() {
    return {.outcome = platform::HttpOutcome::Error,
            .error = "payment.payCenterUrl is neither an HTTPS address nor one on this machine"};
}

std::string HTTPHelper::Redacted(std::string_view text) {
    // The patterns see more than is kept, so that the cut can't leave half a secret unrecognised.
    Text masked = ToUtf16(WithoutKeys(std::string(text.substr(0, 16 * kLongestLogged))));
    for (const TextView pattern : kSecretPatterns) masked = ReplaceMatches(masked, pattern, u"${1}***");
    return Framework::Core::ShownForLog(masked, kLongestLogged);
}
