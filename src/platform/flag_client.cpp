/*
 * Answers flag questions from a map of booleans that one download fills. A question that comes
 * while the map is fresh is answered before `GetValueAsync` returns. Any other joins a waiting
 * list, and the first on that list sends the download that answers them all, from the new map or
 * from whatever was known before. The map, the list and the time of the last good download live in
 * a state that the download's callback shares, while the Http and the Clock are held by reference
 * and must outlive it.
 */
#include "platform/flag_client.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::int64_t kCacheMicroseconds = 60 * kMicrosecondsPerSecond;
constexpr double kTimeoutSeconds = 5;  // start-up may be waiting for the answer

constexpr int kFlagMissingEvent = 1001;
constexpr int kDownloadFailedEvent = 1103;
constexpr int kDownloadUnreadableEvent = 1105;

// The key becomes part of a path, so it may hold nothing that could change the path's meaning.
bool IsWellFormed(std::string_view key) {
    // Takes unsigned char because std::isalnum is undefined for the negative values that a plain
    // char may hold. Dots, question marks and percent signs are refused, so "a/../b" fails while
    // "a-1/b_2" passes.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '/'; };
    return !key.empty() && std::ranges::all_of(key, isAllowed);
}

// {"f": {NAME: {"v": {"b": true}}}}; settings of other types are left out.
std::map<std::string, bool> ParseFlags(const std::string& body) {
    // A body that is not JSON, one without "f", or a "b" that is not a boolean throws a nlohmann
    // exception, which `Store` catches. One bad setting therefore rejects the whole download.
    const auto document = nlohmann::json::parse(body);
    const nlohmann::json::json_pointer booleanValue("/v/b");
    std::map<std::string, bool> flags;
    for (const auto& [name, setting] : document.at("f").items()) {
        if (setting.contains(booleanValue)) flags[name] = setting.at(booleanValue).get<bool>();
    }
    return flags;
}

}  // namespace

struct FlagClient::State {
    struct Read {
        std::string flag;
        bool defaultValue;
        std::function<void(bool)> answer;
    };

    Http& http;
    const Clock& clock;
    Options options;
    std::map<std::string, bool> flags;
    std::optional<std::int64_t> downloadedAt;
    std::vector<Read> waiting;

    bool IsFresh() const {
        // The distance counts in both directions, so a clock set far back can't keep old flags
        // alive. After a download at 100 s, 130 s is fresh, and both 160 s and 30 s are stale.
        return downloadedAt && std::abs(clock.UnixMicroseconds() - *downloadedAt) < kCacheMicroseconds;
    }

    void Warn(int eventId, const std::string& message, const std::exception* exception = nullptr) const {
        if (options.logger && options.logger->LogLevel() >= FlagLogLevel::Warning) {
            options.logger->Log(FlagLogLevel::Warning, eventId, message, exception);
        }
    }

    void Answer(const Read& read) const {
        const auto found = flags.find(read.flag);
        if (found == flags.end()) Warn(kFlagMissingEvent, "No flag '" + read.flag + "' is known; using the default.");
        read.answer(found == flags.end() ? read.defaultValue : found->second);
    }

    // After a failure the flags of an earlier download stay in use.
    void Store(const HttpResponse& response) {
        if (!response.Succeeded()) {
            Warn(kDownloadFailedEvent,
                 "The flags could not be downloaded (status " + std::to_string(response.status) + ").");
            return;
        }
        try {
            // Parsing finishes before the assignment, so a throw leaves both the flags and their
            // time untouched. The time stays old, and the next question tries another download.
            flags = ParseFlags(response.body);
            downloadedAt = clock.UnixMicroseconds();
        } catch (const nlohmann::json::exception& error) {
            Warn(kDownloadUnreadableEvent, "The downloaded flags are unreadable.", &error);
        }
    }
};

FlagClient::FlagClient(Http& http, const Clock& clock, Options options)
    : state(std::make_shared<State>(State{http, clock, std::move(options)})) {
    // Reads the key from the state because `options` has been moved from by now.
    if (!IsWellFormed(state->options.key)) throw std::invalid_argument("the service key is empty or malformed");
}

void FlagClient::GetValueAsync(std::string flag, bool defaultValue, std::function<void(bool)> answer) {
    State::Read read{std::move(flag), defaultValue, std::move(answer)};
    if (state->IsFresh()) {
        state->Answer(read);
        return;
    }
    state->waiting.push_back(std::move(read));
    // More than one waiting means that a download is already under way, and its callback will
    // answer this question too.
    if (state->waiting.size() > 1) return;

    const std::string url =
        state->options.serviceUrl + "/configuration-files/" + state->options.key + "/config_v6.json";
    state->http.Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, [state = state](const HttpResponse& response) {
        state->Store(response);
        // The list is emptied before anyone is answered. An answer that asks for another flag then
        // starts a new list, and a new download if the last one failed, instead of growing the
        // vector under this loop.
        for (const State::Read& waiting : std::exchange(state->waiting, {})) state->Answer(waiting);
    });
}

}  // namespace platform
