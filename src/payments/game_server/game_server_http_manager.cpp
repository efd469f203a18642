#include "payments/game_server/game_server_http_manager.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/app/web_request.h"
#include "payments/game_server/response.h"
#include "payments/game_server/response_parser.h"
#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/toolbox/helper_funcs.h"

using engine::WebRequest;
using platform::HttpOutcome;
using platform::HttpResponse;

namespace NetWork {
namespace {

using Code = HttpRespCode;

bool IsListed(const auto& apis, const std::string& api) {
    return std::ranges::find(apis, api) != apis.end();
}

std::string Framed(std::string_view text) {
    const std::string rule(64, '-');
    return fmt::format("\njson text start{0}\n{1}\njson text end{0}", rule, HTTPHelper::Redacted(text));
}

int CodeOf(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Aborted: return Code::Aborted;
        case HttpOutcome::ConnectionTimedOut: return Code::ConnectionTimedOut;
        case HttpOutcome::TimedOut: return Code::TimedOut;
        default: return Code::Error;
    }
}

struct Reading {
    std::unique_ptr<Response> reply;
    std::string text;
};

Reading Failed(int code, std::string error) {
    return {std::make_unique<Response>(code, std::move(error))};
}

Reading Read(const HttpRequest& task, const HttpResponse& answer) {
    const std::string prefix = "[" + task.api + "]";
    if (answer.outcome != HttpOutcome::Finished) {
        return Failed(CodeOf(answer.outcome), HTTPHelper::ToRequestErrorString(answer));
    }
    if (!answer.Succeeded()) {
        return Failed(Code::HttpClientError, prefix + ": error=" + HTTPHelper::ToHTTPResponseErrorString(answer));
    }
    const bool isPacked = task.zip && answer.body.find('{') == std::string::npos;
    const std::string text = isPacked ? HelperFuncs::ZipDecompress(answer.body) : answer.body;
    if (task.needLog > 0) DebugLog::Log("<color=#8D6DFFFF>【Response {}】</color>{}", task.api, Framed(text));
    if (text.empty()) return Failed(Code::UnZipFail, prefix + ": error=解压 http text 失败");
    std::unique_ptr<Response> reply = ResponseParser::ToObjectEx(task.api, text);
    return reply ? Reading{std::move(reply), text} : Failed(Code::SerializeFailEx, prefix);
}

enum class Handling { Deliver, Swallow, Fail };

// Also writes the log line that goes with the code.
Handling Classify(const std::string& api, const Response& reply, std::string_view text) {
    switch (reply.code) {
        case Code::Succ:
        case Code::ReLogin:
        case Code::Black:
        case Code::Frozen:
        case Code::CommonErrorCode: return Handling::Deliver;
        case Code::WithdrawCannotBeCancelled:
        case Code::ServerStopped:
        case Code::LimitLogin:
        case Code::NoAccount: return Handling::Swallow;
        case Code::WillStopServer:
            return IsListed(GameServerHttpManager::callbackPopupNoticeAPIs, api) ? Handling::Deliver
                                                                                 : Handling::Swallow;
        case Code::SerializeFail:
        case Code::UnZipFail:
        case Code::HttpClientError: GameServerHttpManager::_SendClientLogError(reply.error); return Handling::Fail;
        case Code::SerializeFailEx: return Handling::Fail;
        case Code::ServerError:
            DebugLog::LogWarning("服务器错误：code={0} api={1} json={2}", reply.code, api, HTTPHelper::Redacted(text));
            return Handling::Deliver;
        case Code::SignError:
            DebugLog::LogError("签名错误：code={0} api={1} json={2}", reply.code, api, HTTPHelper::Redacted(text));
            return Handling::Deliver;
        default:
            DebugLog::Log("api={} code={} message={} error={}{}", api, reply.code, HTTPHelper::Redacted(reply.message),
                          HTTPHelper::Redacted(reply.error), Framed(text));
            return Handling::Deliver;
    }
}

}  // namespace

bool GameServerHttpManager::Post(HttpRequest task) {
    if (!task.doWithNoToken || !Instance) return false;
    const std::optional<std::uint64_t> serial = Instance->uniqueAPIs.Take(task.api);
    if (!serial) return false;
    const std::string api = task.api;
    const engine::RoutineHandle routine = Instance->StartRoutine(Instance->DoRequest(std::move(task), *serial));
    if (EndpointHolds::Hold* hold = Instance->uniqueAPIs.Own(api, *serial)) hold->routine = routine;
    return true;
}

bool GameServerHttpManager::Abort(std::string_view api) {
    if (!Instance || !Instance->uniqueAPIs.Abort(api)) return false;
    DebugLog::Log("【Request {}】 aborted", api);
    return true;
}

bool GameServerHttpManager::Get(HttpRequest task) {
    task.isGet = true;
    return Post(std::move(task));
}

void GameServerHttpManager::_SendClientLogError(std::string_view info, bool) {
    DebugLog::LogWarning(HTTPHelper::Redacted(info));
}

void GameServerHttpManager::OnInstanceCreated() {
    // The engine is part of the game, so the two share a version.
    const std::string version = engine::Application::Version();
    headers = {{"UnityVer", version}, {"AppVer", version}, {"AppPlatform", "Linux"}};
}

void GameServerHttpManager::OnStart() {
    GSAPIURL = FunctionDefine::Instance->payCenterUrl + "/api";
}

engine::Routine GameServerHttpManager::DoRequest(HttpRequest task, std::uint64_t serial) {
    if (EndpointHolds::Hold* own = uniqueAPIs.Own(task.api, serial)) own->task = &task;
    while (true) {
        if (task.delayReq > 0) co_await engine::Seconds(task.delayReq);
        --task.repeat;
        HttpResponse answer;
        if (const std::optional<WebRequest> request = Send(task, answer)) {
            if (EndpointHolds::Hold* own = uniqueAPIs.Own(task.api, serial)) own->attempt = request;
            task.ShowWaiting();
            answer = co_await *request;
            if (EndpointHolds::Hold* own = uniqueAPIs.Own(task.api, serial)) own->attempt.reset();
        } else {
            task.repeat = 0;
            co_await engine::NextFrame();
        }
        if (!OnRequestFinished(task, answer)) co_return;
        task.ShowWaiting();
        // Real time: the store may be open above a popup that pauses the game.
        if (task.repeatSpace > 0) co_await engine::RealSeconds(task.repeatSpace);
    }
}

std::optional<WebRequest> GameServerHttpManager::Send(HttpRequest& task, HttpResponse& refusal) const {
    if (!FunctionDefine::Instance->IsConfigured()) {
        refusal = HTTPHelper::NotConfigured();
        return std::nullopt;
    }
    try {
        return WebRequest::Send(Build(task));
    } catch (const std::runtime_error& failure) {
        refusal = {.outcome = HttpOutcome::Error, .error = failure.what()};
        return std::nullopt;
    }
}

platform::HttpRequest GameServerHttpManager::Build(HttpRequest& task) const {
    platform::HttpRequest request{GSAPIURL + "/" + task.api};
    if (task.isGet) {
        request.url += "?" + task.GenGetParams();
    } else if (task.useRawData) {
        request = WebRequest::JsonPost(request.url, task.GenPostJsonData());
    } else {
        task.SetHttpFields(request);
    }
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    request.timeoutSeconds = task.timeout;
    request.maxReplyBytes = HTTPHelper::kMaxReplyBytes;
    // The API never redirects: a redirect is an answer that says nothing of the order, and the form stays here.
    request.maxRedirects = 0;
    return request;
}

bool GameServerHttpManager::OnRequestFinished(const HttpRequest& task, const HttpResponse& answer) {
    task.HideWaiting();
    if (IsListed(noHandleResponseAPIs, task.api)) {
        uniqueAPIs.Free(task.api);
        return false;
    }

    const Reading reading = Read(task, answer);
    const bool isAnswered = answer.outcome == HttpOutcome::Finished;
    if (!isAnswered) DebugLog::LogWarning("【Response {}】 {}", task.api, reading.reply->error);
    const Handling handling = isAnswered ? Classify(task.api, *reading.reply, reading.text) : Handling::Fail;
    const bool isRepeated = handling == Handling::Fail && task.repeat > 0;
    // Freed before the caller hears, so that it may ask again at once; one that is sent again keeps its endpoint.
    if (!isRepeated) uniqueAPIs.Free(task.api);
    const bool isWithheld = handling == Handling::Swallow || (isRepeated && task.CallOnceWhenError);
    if (!isWithheld && task.OnResult) engine::Guarded([&] { task.OnResult(*reading.reply); });
    if (handling == Handling::Swallow && task.OnWithheld) engine::Guarded([&] { task.OnWithheld(*reading.reply); });
    return isRepeated;
}

}  // namespace NetWork
