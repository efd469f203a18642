/*
 * Turns each analytics call into a JSON object, prints it on one line and hands that to the
 * journal callback. The first key tells the kind of event, and ordered_json keeps the keys as
 * written here. Firebase events go straight to the journal; those of the other service pass
 * through Write, which drops them until Initialize has run.
 */
#include "platform/services/analytics_journal.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// These tables are indexed by enumerator value, so their order must match the enums in
// analytics.h. A new enumerator needs its name at the same position, since NameIn checks no
// bounds.
constexpr const char* kFlowNames[] = {"Source", "Sink"};
constexpr const char* kAdActionNames[] = {"Clicked", "Show", "FailedShow", "Loaded"};
constexpr const char* kAdKindNames[] = {"RewardedVideo", "Interstitial", "Banner"};
constexpr const char* kProgressionNames[] = {"Start", "Complete", "Fail"};

template <class Enum>
const char* NameIn(const char* const names[], Enum value) {
    return names[static_cast<int>(value)];
}

// Visitor for a parameter's variant. A missing value becomes null; the generic overload keeps
// integers, fractions and strings as distinct JSON types.
struct ValueToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

Json ToJson(const AnalyticsParameters& parameters) {
    // Starting from an object makes an empty list print as {} and not null. A repeated name keeps
    // its first position but takes the last value.
    Json object = Json::object();
    for (const auto& [name, value] : parameters) object[name] = std::visit(ValueToJson(), value);
    return object;
}

std::string Line(const Json& event) {
    // Indent -1 prints without line breaks, and those inside strings are escaped, so an event
    // can't spill onto a second line. Invalid UTF-8 is replaced, where the default handler would
    // throw.
    return event.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void JournalFirebase::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    journal(Line({{"event", name}, {"parameters", ToJson(parameters)}}));
}

void JournalGameAnalytics::NewResourceEvent(Flow flow, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
    // JSON numbers are held as double, so a float shows its rounding: 0.1f is written as
    // 0.10000000149011612.
    Write(Line({{"resource", NameIn(kFlowNames, flow)},
                {"currency", currency},
                {"amount", amount},
                {"itemType", itemType},
                {"itemId", itemId}}));
}

void JournalGameAnalytics::NewDesignEvent(const std::string& eventId) {
    // With a single pair, bare braces could be read as an array, so the object is asked for by
    // name.
    Write(Line(Json::object({{"design", eventId}})));
}

void JournalGameAnalytics::NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType) {
    Write(Line({{"business", currency},
                {"amount", amount},
                {"itemType", itemType},
                {"itemId", itemId},
                {"cartType", cartType}}));
}

void JournalGameAnalytics::NewAdEvent(AdAction action, AdKind kind, const std::string& network,
                                      const std::string& placement) {
    Write(Line({{"ad", NameIn(kAdActionNames, action)},
                {"type", NameIn(kAdKindNames, kind)},
                {"network", network},
                {"placement", placement}}));
}

void JournalGameAnalytics::NewProgressionEvent(Progression status, const std::string& progression,
                                               const AnalyticsParameters& customFields) {
    Write(Line({{"progression", NameIn(kProgressionNames, status)},
                {"level", progression},
                {"fields", ToJson(customFields)}}));
}

void JournalGameAnalytics::Write(const std::string& line) const {
    // Early events are dropped, not queued: Initialize doesn't bring them back.
    if (isInitialized) journal(line);
}

}  // namespace platform
