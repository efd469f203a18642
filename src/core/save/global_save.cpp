/*
 * Keeps the save entries in order, with a play-time total and the last exit time. Init sets the
 * clock's baseline, SetTime moves it on, and Flush folds the time between into the total. Fetch
 * finds an entry by a linear search on its hash, or adds one, and restores its object if that is
 * still to be done.
 */
#include "core/save/global_save.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Varnholt::Framework::Core {
namespace {

// The file keeps the clock's own reading below two bits of kind; a local time is not converted to UTC.
constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;

std::uint64_t Pack(DateTime time) {
    return static_cast<std::uint64_t>(time.Ticks()) | static_cast<std::uint64_t>(time.Kind()) << kKindShift;
}

// Kind 3 is a local time within the repeated hour at the end of summer time.
DateTime Unpack(std::uint64_t bits) {
    const auto kind = std::min(static_cast<DateTimeKind>(bits >> kKindShift), DateTimeKind::Local);
    return DateTime(static_cast<std::int64_t>(bits & kTicksMask), kind);
}

}  // namespace

GlobalSave::GlobalSave(const SaveSnapshot& stored)
    : gameTime(stored.gameTime), lastExitTime(Unpack(stored.lastExitTime)), damage(stored.damage) {
    for (const auto& entry : stored.entries) saveObjectsList.emplace_back(entry.hash, entry.json);
}

void GlobalSave::Init(float now) {
    lastFlushTime = now;
    time = now;
}

void GlobalSave::Flush(bool updateLastExitTime) {
    // Goes by index and reads the size anew, since an object's Flush may fetch another: growing a
    // deque invalidates its iterators, and the added entry gets its turn too.
    for (std::size_t i = 0; i < saveObjectsList.size(); ++i) saveObjectsList[i].Flush();
    // Must come before the baseline moves: a total of 100, a last flush at 20 and a clock at 50
    // give 130, and GameTime() still returns 130 afterwards.
    gameTime = GameTime();
    lastFlushTime = time;
    if (updateLastExitTime) lastExitTime = DateTime::Now();
}

SaveSnapshot GlobalSave::Snapshot() const {
    SaveSnapshot snapshot{{}, gameTime, Pack(lastExitTime), lastFlushTime, time};
    snapshot.entries.reserve(saveObjectsList.size());
    for (const auto& entry : saveObjectsList)
        snapshot.entries.push_back({entry.Hash(), entry.Text(), entry.Restored()});
    return snapshot;
}

void GlobalSave::Info() const {
    for (const auto& entry : saveObjectsList) {
        Log::Info("Hash: {}", entry.Hash());
        Log::Info("Save Object: {}", entry.LiveText());
    }
}

bool GlobalSave::Contains(std::int32_t hash) const {
    return std::ranges::find(saveObjectsList, hash, &SavedDataContainer::Hash) != saveObjectsList.end();
}

void GlobalSave::PutFirst(std::int32_t hash) {
    const auto found = std::ranges::find(saveObjectsList, hash, &SavedDataContainer::Hash);
    // Rotating keeps the order of the others: moving C in A B C D gives C A B D. An unknown hash
    // changes nothing.
    if (found != saveObjectsList.end()) std::rotate(saveObjectsList.begin(), found, found + 1);
}

ISaveObject& GlobalSave::Fetch(std::int32_t hash, const SaveObjectType& type) {
    const auto found = std::ranges::find(saveObjectsList, hash, &SavedDataContainer::Hash);
    SavedDataContainer& entry = found != saveObjectsList.end() ? *found : saveObjectsList.emplace_back(hash);
    if (!entry.Restored() && !entry.Restore(type)) {
        // Read before the damage is raised, so that later failures don't repeat the event; its
        // handlers already see the new state.
        const bool wasWhole = damage == SaveSnapshot::Damage::None;
        damage = std::max(damage, SaveSnapshot::Damage::PartRead);
        if (wasWhole) OnEntryDamaged();
    }
    return *entry.SaveObject();
}

}  // namespace Varnholt::Framework::Core
