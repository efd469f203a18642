/*
 * Turns a reply's text into the class registered for its endpoint. ToObject hands over to
 * ToObjectEx, which finds the reader in a map shared by all callers and runs it. A failure comes
 * back as a plain Response with an error text, so callers check the code before they use As.
 */
#include "payments/game_server/response_parser.h"

#include <fmt/core.h>

#include "engine/base/statics.h"
#include "payments/game_server/charge_messages.h"
#include "payments/http/http_helper.h"

namespace NetWork {
namespace {

template <class T>
std::unique_ptr<Response> ReadReply(const std::string& /*api*/, std::string_view text) {
    auto reply = std::make_unique<T>(Response::ToObject<T>(text));
    // Upholds the promise that code 0 comes with data. Other codes may lack it. The throw is
    // caught in ToObjectEx and becomes SerializeFail.
    if (reply->code == HttpRespCode::Succ && !reply->data) throw std::invalid_argument("a success without data");
    return reply;
}

struct State {
    // Keys must equal the request's api exactly, down to the closing slash of "charge/create/".
    std::map<std::string, CallbackDef::OnCallBackResp2> parsers{
        {"charge/create/", ReadReply<ChargeCreateResponse>},
        {"charge/webview/commit", ReadReply<ChargeWebviewCommitResponse>},
    };
};
engine::Static<State> state;

std::unique_ptr<Response> Unreadable(std::string_view api, std::string_view reason) {
    return std::make_unique<Response>(HttpRespCode::SerializeFail, fmt::format("[{}]: error={}", api, reason));
}

}  // namespace

std::map<std::string, CallbackDef::OnCallBackResp2>& ResponseParser::responseParsers() {
    // The live map, not a copy: a reader added here serves later replies.
    return state->parsers;
}

std::unique_ptr<Response> ResponseParser::ToObjectEx(const std::string& api, std::string_view text) {
    if (!state->parsers.contains(api)) return Unreadable(api, "未注册解析器");
    try {
        return state->parsers.at(api)(api, text);
    } catch (const std::exception& failure) {
        // The reply is masked before it enters the error text, which may be logged.
        return Unreadable(api, fmt::format("{}, json={}", failure.what(), HTTPHelper::Redacted(text)));
    }
}

std::unique_ptr<Response> ResponseParser::ToObject(const std::string& api, std::string_view text) {
    return ToObjectEx(api, text);
}

}  // namespace NetWork
