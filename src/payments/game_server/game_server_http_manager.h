// Sends the game server's requests, one at a time for each endpoint, and decides by each reply's code whether the
// caller hears of it and whether the request is repeated.
#pragma once

#include "engine/app/web_request.h"
#include "payments/game_server/http_request.h"
#include "payments/http/endpoint_holds.h"
#include "payments/module/instance_component_base.h"

namespace NetWork {

class GameServerHttpManager final : public InstanceComponentBase<GameServerHttpManager> {
public:
    static constexpr std::array<std::string_view, 2> ignorePopupNoticeAPIs{"rank/info", "history/match"};
    static constexpr std::array<std::string_view, 1> callbackPopupNoticeAPIs{"game/start"};
    static constexpr std::array<std::string_view, 1> noHandleResponseAPIs{"client/report"};

    // False when the request is dropped.
    static bool Post(HttpRequest task);
    static bool Get(HttpRequest task);
    // Ends the request to `api`, whether on its way or waiting to be sent again: it is not sent again, its caller
    // hears nothing of it, and the endpoint takes another request at once. False where there was none.
    static bool Abort(std::string_view api);

    static void _SendClientLogError(std::string_view info, bool flag = false);

private:
    void OnInstanceCreated() override;
    void OnStart() override;
    engine::Routine DoRequest(HttpRequest task, std::uint64_t serial);
    // When the settings don't allow it to be sent, `refusal` says why.
    std::optional<engine::WebRequest> Send(HttpRequest& task, platform::HttpResponse& refusal) const;
    platform::HttpRequest Build(HttpRequest& task) const;
    // True when the request is to be sent again.
    bool OnRequestFinished(const HttpRequest& task, const platform::HttpResponse& answer);

    EndpointHolds uniqueAPIs;  // sending, or waiting to send again
    std::string GSAPIURL;
    platform::HttpFields headers;
};

}  // namespace NetWork
