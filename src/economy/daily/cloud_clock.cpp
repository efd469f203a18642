/*
 * Asks a list of web services for the time, one after another, and keeps the outcome in a single
 * shared status. InitializeCloudClock runs AskService for each service, and AcceptAnswer turns the
 * body into a date and moves the state to Initialized. If the state is still Initializing after a
 * service, the next one is tried; with the list used up it becomes FailedToInitialize. Reward
 * clocks wait on that state, so it has to leave Initializing however the routine ends.
 */
#include "economy/daily/cloud_clock.h"

#include "core/utils/unicode.h"
#include "engine/app/web_request.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework {
namespace {

using State = CloudClockBuilder::State;

// This applies to each request: two services with 3 requests each can keep the waiting clocks for
// about 30 seconds.
constexpr double kTimeoutSeconds = 5;

Static<CloudClockBuilder::Status> status;

// Services differ in which of the first two members holds the time.
struct CloudClockResult {
    std::string datetime;
    std::string currentDateTime;
    std::string utcOffset;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    double currentFileTime = 0;
    std::string ordinalDate;
    std::string serviceResponse;
};
BOOST_DESCRIBE_STRUCT(CloudClockResult, (),
                      (datetime, currentDateTime, utcOffset, dayOfTheWeek, timeZoneName, currentFileTime, ordinalDate,
                       serviceResponse))

// The routine ends with the component that started it, and others may be waiting for the outcome.
struct ReleaseIfStopped {
    ~ReleaseIfStopped() {
        // After a normal end the state is already Initialized or FailedToInitialize and stays so.
        // Only a routine destroyed at a co_await is still Initializing here.
        if (!status.Exists() || status->currentState != State::Initializing) return;
        status->currentState = State::NotInitialized;
    }
};

DateTime ParseAnswer(const std::string& body, const CloudClock& clock) {
    const auto result = FromJson<CloudClockResult>(body, JsonMode::Lenient);
    const std::string& text = result.currentDateTime.empty() ? result.datetime : result.currentDateTime;
    const std::optional<DateTime> date = DateTime::ParseExact(text, clock.timeFormat);
    if (!date) throw std::runtime_error("The date is not in the form " + clock.timeFormat);
    // Reward clocks count in local time, so a UTC answer is converted; other kinds are taken as
    // they are.
    return date->Kind() == DateTimeKind::Utc ? date->ToLocalTime() : *date;
}

void AcceptAnswer(const std::string& body, const CloudClock& clock) {
    try {
        // Some services tell the time to the minute only.
        status->cloudClockDate = ParseAnswer(body, clock).AddSeconds(DateTime::Now().Second());
        Log::Info("Time Cloud Clock: {}", status->cloudClockDate.ToString("yyyy/MM/dd HH:mm:ss"));
        status->currentState = State::Initialized;
    } catch (const std::exception& failure) {
        // The state stays Initializing, which makes InitializeCloudClock go on to the next
        // service.
        status->errorMessage = failure.what();
        Log::Error("Error parsing Cloud Clock date: {}", failure.what());
    }
}

std::string ErrorText(const HttpResponse& response) {
    return response.error.empty() ? fmt::format("HTTP {} {}", response.status, response.statusText) : response.error;
}

// The clock is taken by value, so the coroutine holds its own copy across each co_await.
// maxRetries counts all requests, the first included: 3 means three in total, and 0 sends none.
Routine AskService(CloudClock clock, int maxRetries) {
    status->connectionRetries = 0;
    while (status->connectionRetries < maxRetries) {
        const WebRequest request = WebRequest::Send({.url = clock.url, .timeoutSeconds = kTimeoutSeconds});
        const HttpResponse response = co_await request;
        if (response.Succeeded()) {
            AcceptAnswer(response.body, clock);
            // An answer that arrived but couldn't be read ends the attempts too: only failed
            // requests are repeated.
            co_return;
        }
        ++status->connectionRetries;
        Log::Warning("Error Loading Cloud Clock {0}. Retrying connection {1}", clock.name, status->connectionRetries);
        status->errorMessage = ErrorText(response);
    }
    Log::Error("Error Loading Cloud Clock: {} Error: {}", clock.name, Core::ShownForLog(status->errorMessage));
}

}  // namespace

CloudClockBuilder::Status& CloudClockBuilder::Current() {
    return *status;
}

Routine CloudClockBuilder::InitializeCloudClock(std::vector<CloudClock> cloudClockList, int maxRetries) {
    const ReleaseIfStopped release;
    status->currentState = State::Initializing;
    // The loop below has nothing to run for an empty list, so this is the reason the caller gets
    // with the failure.
    if (cloudClockList.empty()) status->errorMessage = "No time service is listed";
    for (const CloudClock& clock : cloudClockList) {
        co_await AskService(clock, maxRetries);
        if (status->currentState == State::Initialized) co_return;
    }
    status->currentState = State::FailedToInitialize;
}

}  // namespace Varnholt::Framework
