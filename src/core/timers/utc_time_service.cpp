/*
 * Keeps CurrentUtc going from a web time service or, failing that, from the device clock. RunClock
 * begins with a fetch, then adds a second at a time and synchronises again at set minutes.
 * FetchAndSetUtc bridges the callback of GetCurrentUtc to a routine by waiting on a Task frame by
 * frame. A failed request or an unreadable answer still yields a time, so that wait does not hang
 * on either.
 */
#include "core/timers/utc_time_service.h"

#include "core/async/task.h"
#include "core/utils/unicode.h"
#include "engine/app/web_request.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr double kTimeoutSeconds = 5;

struct ResponseData {
    std::string dateTime;
};
BOOST_DESCRIBE_STRUCT(ResponseData, (), (dateTime))

std::optional<DateTime> ParseAnswer(const std::string& body) {
    try {
        const auto answer = FromJson<ResponseData>(body);
        Log::Info("UTC Time: {}", ShownForLog(answer.dateTime));
        return DateTime::Parse(answer.dateTime);
    } catch (const JsonError&) {
        // Ends up like a date that does not parse: empty, for TimeOf to log and replace with
        // device time.
        return std::nullopt;
    }
}

DateTime TimeOf(const HttpResponse& response) {
    if (!response.Succeeded()) return DateTime::UtcNow();
    const std::optional<DateTime> time = ParseAnswer(response.body);
    if (!time) {
        Log::Error("UTC JSON Parse Error");
        return DateTime::UtcNow();
    }
    // We asked for UTC, so that is what a time without a zone is.
    return time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : time->WithKind(DateTimeKind::Utc);
}

}  // namespace

void UtcTimeService::GetCurrentUtc(std::function<void(DateTime)> callback) {
    if (IsOffline || serviceUrl.empty()) {
        callback(DateTime::UtcNow());
        return;
    }
    WebRequest::Send({.url = serviceUrl + std::string(Url), .timeoutSeconds = kTimeoutSeconds}, this,
                     [callback](const HttpResponse& response) { callback(TimeOf(response)); });
}

Routine UtcTimeService::FetchAndSetUtc() {
    const Task<DateTime> answer;
    // Offline the callback runs before this call returns, and the loop below is then passed
    // without waiting a frame.
    GetCurrentUtc([answer](DateTime time) { answer.Complete(time); });
    while (!answer.IsCompleted()) co_await NextFrame();
    CurrentUtc = answer.Result();
}

void UtcTimeService::OnStart() {
    StartRoutine(RunClock());
}

Routine UtcTimeService::RunClock() {
    co_await FetchAndSetUtc();
    while (true) {
        co_await Seconds(1);
        // The waits are not exactly a second long, so CurrentUtc drifts a little until the next
        // synchronisation replaces it.
        CurrentUtc = CurrentUtc.AddSeconds(1);
        const DateTime deviceTime = DateTime::UtcNow();
        // With an interval of 10, 12:20:00 on the device clock synchronises, while 12:20:01 and
        // 12:25:00 only add their second.
        if (deviceTime.Second() != 0 || deviceTime.Minute() % SyncIntervalMinutes != 0) continue;
        // Without a service the device answers at once: a routine and its task would only cost allocations.
        if (IsOffline || serviceUrl.empty()) {
            CurrentUtc = deviceTime;
        } else {
            co_await FetchAndSetUtc();
        }
    }
}

}  // namespace Varnholt::Framework::Core
