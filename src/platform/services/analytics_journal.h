// Both analytics services without the network: each event becomes one line of JSON in a journal.
#pragma once

#include <functional>

#include "platform/services/analytics.h"

namespace platform {

using AnalyticsJournal = std::function<void(const std::string& line)>;

// Has no start-up state: events are written whether or not the dependencies were checked first.
class JournalFirebase : public FirebaseService {
public:
    // The journal must hold a callable, as it is called without a test and an empty std::function
    // throws. Inside the parentheses the name means the parameter, not the member.
    explicit JournalFirebase(AnalyticsJournal journal) : journal(std::move(journal)) {}

    // The reply is done from the start, so a caller that polls finds the answer at its first look.
    Reply<std::string> CheckAndFixDependencies() override { return Reply(std::string(kAvailable)); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    AnalyticsJournal journal;
};

// Like the service itself, it drops what comes before Initialize.
class JournalGameAnalytics : public GameAnalyticsService {
public:
    explicit JournalGameAnalytics(AnalyticsJournal journal) : journal(std::move(journal)) {}

    // Nothing sets the flag back, so a second call changes nothing.
    void Initialize() override { isInitialized = true; }
    void NewResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) override;
    void NewDesignEvent(const std::string& eventId) override;
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;
    void NewAdEvent(AdAction action, AdKind kind, const std::string& network, const std::string& placement) override;
    void NewProgressionEvent(Progression status, const std::string& progression,
                             const AnalyticsParameters& customFields) override;

private:
    // The one way to the journal for this class; a new kind of event must use it too, or it would
    // be written before Initialize.
    void Write(const std::string& line) const;

    AnalyticsJournal journal;
    bool isInitialized = false;
};

}  // namespace platform
