#include "payments/pay_center/pay_center_http_manager.h"

#include "engine/app/web_request.h"
#include "payments/http/http_helper.h"
#include "payments/module/debug_log.h"
#include "payments/module/function_define.h"
#include "payments/pay_center/pay_center_response.h"

using namespace engine;

namespace NetWorkPayC {
namespace {

void WarnOf(const PayCenterRequest& task, std::string_view failure) {
    DebugLog::LogWarning("【PayCenter Response {}】 {}", task.api, failure);
}

}  // namespace

bool PayCenterHttpManager::Post(PayCenterRequest task) {
    if (!Instance) return false;
    const std::optional<std::uint64_t> serial = Instance->uniqueAPIs.Take(task.api);
    if (!serial) return false;
    const std::string api = task.api;
    const RoutineHandle routine = Instance->StartRoutine(Instance->Send(std::move(task), *serial));
    if (NetWork::EndpointHolds::Hold* hold = Instance->uniqueAPIs.Own(api, *serial)) hold->routine = routine;
    return true;
}

bool PayCenterHttpManager::Get(PayCenterRequest task) {
    task.isGet = true;
    return Post(std::move(task));
}

bool PayCenterHttpManager::Abort(std::string_view api) {
    if (!Instance || !Instance->uniqueAPIs.Abort(api)) return false;
    DebugLog::Log("【PayCenter Request {}】 aborted", api);
    return true;
}

void PayCenterHttpManager::OnStart() {
    APIURL = FunctionDefine::Instance->payCenterUrl + "/api/" + APIVersion;
}

Routine PayCenterHttpManager::Send(PayCenterRequest task, std::uint64_t serial) {
    if (NetWork::EndpointHolds::Hold* own = uniqueAPIs.Own(task.api, serial)) own->task = &task;
    if (!FunctionDefine::Instance->IsConfigured()) {
        co_await NextFrame();
        OnRequestFinished(task, HTTPHelper::NotConfigured());
        co_return;
    }
    while (true) {
        if (task.delayRe > 0) co_await Seconds(task.delayRe);
        --task.repeat;
        const WebRequest request = WebRequest::Send(Build(task));
        if (NetWork::EndpointHolds::Hold* own = uniqueAPIs.Own(task.api, serial)) own->attempt = request;
        task.ShowWaiting();
        const HttpResponse answer = co_await request;
        if (NetWork::EndpointHolds::Hold* own = uniqueAPIs.Own(task.api, serial)) own->attempt.reset();
        if (answer.outcome == HttpOutcome::Finished || task.repeat < 1) {
            OnRequestFinished(task, answer);
            co_return;
        }
        WarnOf(task, HTTPHelper::ToRequestErrorString(answer));
        // Real time: the store may be open above a popup that pauses the game.
        if (task.repeatSpace > 0) co_await RealSeconds(task.repeatSpace);
    }
}

HttpRequest PayCenterHttpManager::Build(PayCenterRequest& task) const {
    HttpRequest request{APIURL + "/" + task.api};
    if (task.isGet) {
        request.url += "?" + task.GenGetParams();
    } else if (task.useRawData) {
        request = WebRequest::JsonPost(request.url, task.GenPostJsonData());
    } else {
        task.SetHttpFields(request);
    }
    request.timeoutSeconds = task.timeout;
    request.maxReplyBytes = HTTPHelper::kMaxReplyBytes;
    // The API never redirects: a redirect is an answer that says nothing of the order, and the form stays here.
    request.maxRedirects = 0;
    return request;
}

void PayCenterHttpManager::OnRequestFinished(const PayCenterRequest& task, const HttpResponse& answer) {
    task.HideWaiting();
    uniqueAPIs.Free(task.api);
    if (answer.Succeeded()) {
        DebugLog::Log("<color=purple>【PayCenter Response {}】 </color>{}", task.api,
                      HTTPHelper::Redacted(answer.body));
        if (task.OnResult) task.OnResult(answer.body);
        return;
    }
    const bool isAnswered = answer.outcome == HttpOutcome::Finished;
    const std::string message =
        isAnswered ? HTTPHelper::ToHTTPResponseErrorString(answer) : HTTPHelper::ToRequestErrorString(answer);
    if (task.OnNoReply) {
        task.OnNoReply(message);
    } else if (task.OnResult) {
        task.OnResult(PayCenterResponse::Failure(message).ToJson());
    }
    WarnOf(task, message);
}

}  // namespace NetWorkPayC
